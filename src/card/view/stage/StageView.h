#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class Bitmap;
class BitmapData;
class Event;
class MouseEvent;
class Sprite;
}  // namespace platform

namespace card::story {
class DialogPanel;
}

namespace card::stage {

class MapSelectBar;
class MapVo;
class MazeUI;
class SelectStageView;
class StagePoint;
class StageVo;

// The campaign's map screen: one world map with its stage points, the map
// bar, the map's stars and daily income, the one-key clearing of
// counter-attacks, and the entry rules of a stage: a counter-attacked stage
// is fought at once, a new stage first plays its story, a maze entrance
// opens the maze panel, a team-maze entrance the team maze, and every other
// stage the stage panel. Its actions go to StageController by name.
class StageView : public ria::ViewComponent {
 public:
  static constexpr int STAGE_MAX_NUM = 20;

  // The stage whose point was tapped last, locked or not; it outlives the
  // screens (stage records live in the static map table).
  static inline StageVo* currentStageVo = nullptr;
  // That stage while the map table still holds it (the table is rebuilt
  // when the static data loads again); null otherwise.
  static StageVo* currentStage();

  StageView();
  ~StageView() override;
  const char* className() const override { return "StageView"; }

  void showStageUI();
  void setCurMapData(MapVo* map);
  void setStagePointData(int slot, StageVo* stage);
  void setStagePointVisible(int slot, bool visible);
  StagePoint* getStagePoint(const std::string& stageId) const;
  StagePoint* stagePoint(int slot) const;
  void enterFrameHandler();
  // The story after a first clear; true when it plays (done then runs at its
  // end), false when there is none (done never runs).
  bool playDialogAfterStageFight(const std::function<void()>& done);
  void up();
  void clearMapBg();
  void dispose() override;

  // The routing of one tap, by its target.
  void tapped(platform::DisplayObject* target);

  // The stage-name picture of a stage, or none when its map id is not a
  // plain number (it becomes a file name and an address).
  static std::shared_ptr<platform::BitmapData> stageNamePicture(const StageVo& stage);
  // The map's picture of a kind (0 background, 1 name), or none likewise.
  static std::shared_ptr<platform::BitmapData> mapPicture(const std::string& mapId, int kind);

  MapSelectBar* mapSelectBar = nullptr;
  SelectStageView* selectStageView = nullptr;
  MazeUI* mazeUI = nullptr;
  story::DialogPanel* dialog() const;
  platform::Sprite* ui() const { return ui_; }

 private:
  void pressed(platform::DisplayObject* target);
  void stagePointTapped(StagePoint& point);
  void enterStage(StageVo& stage);
  void fightRule();
  void oneKeyRule();
  void mazeResetTapped();
  void clearMazeTapped();
  static void openPurchase();
  void updateOneKeyButton();
  void newStagePanel();
  int curMapId() const;

  platform::Sprite* ui_ = nullptr;
  std::array<StagePoint*, STAGE_MAX_NUM> points_{};
  platform::Bitmap* mapName_ = nullptr;
  platform::Bitmap* mapBg_ = nullptr;
  std::unique_ptr<story::DialogPanel> dialogHome_;
  platform::WeakRef<story::DialogPanel> dialog_;
  platform::ListenerId clickId_ = 0;
  platform::ListenerId downId_ = 0;
  platform::ListenerId profileId_ = 0;
};

}  // namespace card::stage
