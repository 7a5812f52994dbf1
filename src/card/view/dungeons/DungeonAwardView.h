#pragma once
#include <memory>

#include "card/vo/dungeons/UserDungeonInfo.h"
#include "platform/core/Json.h"
#include "platform/display/Sprite.h"
#include "ria/view/ViewComponent.h"

namespace card::util {
class VerticalAchSlide;
}
namespace card::card {
class ItemBase;
}
namespace platform {
class TextField;
}

namespace card::dungeons {

// A rank reward row: the rank (or range) and the card chips it earns, with
// the award-type mark and the card's photo.
class DungeonRewardItem : public platform::Sprite {
 public:
  DungeonRewardItem();
  // The photo goes back to the widget pool.
  ~DungeonRewardItem() override;
  const char* className() const override { return "DungeonRewardItem"; }
  void setData(const platform::Json& row);
  // The frame of the award-type mark (6: card chips).
  int awardType = 0;

 private:
  void releasePhoto();
  card::ItemBase* photo_ = nullptr;
};

// The list of rank rewards, over the day's ranking.
class DungeonAwardView : public ria::ViewComponent {
 public:
  DungeonAwardView();
  ~DungeonAwardView() override;
  const char* className() const override { return "DungeonAwardView"; }

  util::VerticalAchSlide* list = nullptr;

  void setInfo(const UserDungeonInfo& record);
  void setInfos(const platform::Json& rows);
  void update();
  void setNull();

 private:
  platform::TextField* layerNum_ = nullptr;
};

}  // namespace card::dungeons
