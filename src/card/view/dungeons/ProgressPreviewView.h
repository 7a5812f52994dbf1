#pragma once
#include <memory>

#include "card/vo/dungeons/UserDungeonInfo.h"
#include "ria/view/ViewComponent.h"

namespace card::dungeons {

class DungeonFloorMap;

// The dungeon's first screen: the floor map, the layer to play, and the
// buttons to the day's ranking, to the layer list or to a sweep.
class ProgressPreviewView : public ria::ViewComponent {
 public:
  ProgressPreviewView();
  ~ProgressPreviewView() override;
  const char* className() const override { return "ProgressPreviewView"; }

  platform::Sprite* ui = nullptr;  // mc_dungeonSchedulePreviewView
  DungeonFloorMap* floorMap = nullptr;
  std::shared_ptr<UserDungeonInfo> userInfo;

  void setUserDungeonsInfo(std::shared_ptr<UserDungeonInfo> record);
  void startWipeDungeon();
  void update();
  void setNull();

 private:
  void tapped(platform::DisplayObject* target);
  void sweepEnded();
  void showLayer();
};

}  // namespace card::dungeons
