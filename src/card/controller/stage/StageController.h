#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class EventDispatcher;
}  // namespace platform

namespace card::stage {

class MapVo;
class StagePoint;
class StageVo;
class StageView;

// The campaign screen: builds the map screen hidden (init), shows it on top
// of the main clip (showUI) and takes it down (dispose, hideUI); applies the
// player's progress when it arrives and opens the map; announces what a won
// stage has unlocked; holds the campaign's lock rules; and carries out the
// map screen's actions by name: a stage fight, an exploration, the map's
// maze (whose requests belong to MazeController and are reached by name,
// so the map works without it) and the one-key clearing. The map shown and
// the map bar's place outlive the screens until logout.
class StageController : public ria::Controller<StageController> {
 public:
  static const ria::ActionTable<StageController>& actions();

  // What the campaign reaches of features built elsewhere. A hook left
  // empty keeps the default noted at it.
  struct Hooks {
    // The container the screen goes on. Default: the application's main
    // clip.
    std::function<platform::DisplayObjectContainer*()> mainMc;
    // Whether the maze screen is up (it is put back above the map).
    // Default: MazeController's screen is looked up by name on the main
    // clip ("MazeView").
    std::function<platform::DisplayObject*()> mazeView;
    // The new-player lessons after the progress arrived. Default: none.
    std::function<void()> checkGuides;
    // The share offer of a map (PushController.mapSend). Default: none.
    std::function<void(int mapId, const std::string& name)> mapSend;
    // The premium-currency purchase screen. Default: ShopController's
    // openPurchaseViewAction.
    std::function<void()> openPurchase;
    // The exploration of a cleared stage (ThiefInfo.requestExplore).
    // Default: none.
    std::function<void(int stageId)> explore;
    // The team maze's tower list of a stage. Default: none.
    std::function<void(StageVo& stage)> showTeamMaze;
    // The maze lesson of a first visit to a maze entrance: the tutorial's
    // guide points at that stage point (GuideController.initMazeGuide).
    // Default: none, and the maze entrance is entered at once.
    std::function<void(StagePoint& point)> mazeLesson;
    // The maze panel given its layer (the maze tutorial moves on). Default:
    // none.
    std::function<void()> mazePanelShown;
  };
  static void setHooks(Hooks hooks);
  static Hooks& hooks();

  StageController();
  ~StageController() override;

  // The map shown (an index into StageInfo.stageData) and the first map on
  // the map bar; both last until logout.
  static inline int curSelectMapIdx = 0;
  static inline int firstShowMapIdx = 0;
  // The stage a battle just raised to one or three stars (its id as a
  // number), for the map's unlock notices; -1 none.
  static inline int curStageIdPassed = -1;


  // The campaign map screen from init until dispose; none otherwise.
  platform::WeakRef<StageView> stageView;
  StageView* view() const { return stageView.get(); }

  // dispose, then a new hidden map screen kept by this controller.
  void init();
  // The map choice back to the first map (logout).
  void reset() {
    curSelectMapIdx = 0;
    firstShowMapIdx = 0;
  }
  // Takes the map screen down, if there is one.
  void dispose();
  // Per-frame step: the story panel's typing.
  void updateHandler();
  // Puts the screen built by init on top of the main clip.
  void showUI();
  // dispose, and the bottom bar's lobby buttons.
  void hideUI();
  // The progress answer: every stage's progress from it, the map drawn and
  // shown.
  void getUserStageData(const platform::Json& answer);
  // Draws the map shown and announces the last unlocks.
  void setAllStageData();
  // As setAllStageData with the map bar redrawn.
  void updateAllStageData();
  // The stage panel shows the stage last entered again.
  void showCurrentStage();
  // The story after a first clear; false (done never runs) when none plays.
  bool playDialogAfterStageFight(const std::function<void()>& done);

  MapVo* getCurMapVo() const;
  MapVo* getMapVoByIdx(const std::string& mapId) const;
  // The lock rules of the campaign.
  bool isMapLocked(const MapVo& map) const;
  static bool isStageLocked(const StageVo& stage);

  // The maze summary answer: the maze panel filled and shown.
  void showMaze(const platform::Json& answer);
  // The one-key clearing answer: its rewards, then the progress again.
  void responseClearAllMonster(const platform::Json& answer);

  // --- actions of the map screen (by name) ---
  void backAction();
  void enterFightAction(const std::string& stageId);
  void exploreAction(const std::string& stageId);
  void mazeAction(int mapId);
  void resetAction(int mapId);
  // The maze summary of a map, asked for when its maze stage is entered.
  void showMazeAction(int mapId);
  // The maze's automatic clearing from layer 1 of a map.
  void autoClearMazeAction(int mapId);
  // The maze panel after a reset of the maze.
  void mazeResetShown();

 private:
  void drawMap(bool withBar);
  void announceUnlocks();
  platform::DisplayObjectContainer* mainMc() const;

  // The screen from init until showUI puts it on the main clip.
  std::unique_ptr<StageView> offscreen_;
  uint64_t upListener_ = 0;
  platform::WeakRef<platform::EventDispatcher> upTarget_;
};

}  // namespace card::stage
