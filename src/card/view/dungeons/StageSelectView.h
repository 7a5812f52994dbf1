#pragma once
#include <memory>
#include <vector>

#include "card/vo/dungeons/UserDungeonInfo.h"
#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::dungeons {

class DungeonFightItem;

// The layer list: one row for every layer reached, with the fight, replay,
// revive, anger, deck and shop buttons and the held buff.
class StageSelectView : public ria::ViewComponent {
 public:
  static constexpr double ROW_HEIGHT = 119;

  StageSelectView();
  ~StageSelectView() override;
  const char* className() const override { return "StageSelectView"; }

  platform::Sprite* ui = nullptr;  // mc_dungeonFightMainView
  util::VerticalAchSlide* list = nullptr;
  std::shared_ptr<UserDungeonInfo> userDungeonsInfo;
  // The selected row's layer; 0 none.
  int currentLayer = 0;

  void setLevelInfos(std::shared_ptr<UserDungeonInfo> record);
  void updateResurrection();
  void setAnger(int buffId);
  void update();
  void fightOver() {}
  DungeonFightItem* getFirstItem() const;
  void setNull();
  // The row entries of the last filling.
  const std::vector<platform::Json>& entries() const { return entries_; }
  // The row entries of a record, as the list shows them.
  static std::vector<platform::Json> entriesOf(const UserDungeonInfo& record);
  // Taps a control by name, as the player does.
  void tapped(platform::DisplayObject* target);

 private:
  void select(DungeonFightItem* row);
  void askRevive();
  std::vector<platform::Json> entries_;
  platform::Sprite* buffHolder_ = nullptr;
  // The held-buff holder until the first buff puts it on the screen.
  std::unique_ptr<platform::Sprite> holder_;
};

}  // namespace card::dungeons
