#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "card/view/maze/MazeGame.h"
#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace card::maze {

class MazeView;
class ClearMazeView;

// One battle of the automatic clearing: the cell, its layer and item code,
// the countdown and, once the answer is in, the battle record.
struct AutoClearRow {
  int id = 0;
  int layer = 0;
  int totalLayer = 0;
  int type = 0;
  int time = 0;
  platform::Json reward;
  int seq = 0;
};
using AutoClearRowPtr = std::shared_ptr<AutoClearRow>;

// The campaign's maze: opens a layer on the maze screen with its board,
// moves between layers by the stairs, starts the battles of cells, takes the
// answer of a reset, announces a completed maze, keeps the screen's counters
// current and holds the queue of the automatic clearing, whose screen it
// opens. The map screen and its maze panel reach it by name; what it needs of
// the campaign (the current map, the maze panel) comes through Hooks.
class MazeController : public ria::Controller<MazeController> {
 public:
  using Json = platform::Json;

  struct Hooks {
    // The current map's id (StageController.getCurMapVo). Default: the map
    // whose maze summary was asked for last.
    std::function<int()> currentMapId;
    // A maze summary answer, after the maze model has taken its figures
    // (StageController.showMaze fills the maze panel).
    std::function<void(const Json& answer)> mazeSummary;
    // After a reset: the maze panel at layer 1 and enabled.
    std::function<void()> resetPanel;
    // The name of the stage tapped last on the map (the clearing's title).
    std::function<std::string()> currentStageName;
    // Opens the maze tutorial at a step, with the guardian cell it fights at
    // its end; false when there is no tutorial to show.
    std::function<bool(int step, int cell)> openMazeGuide;
    // A feature tutorial runs (GuideController.checkGuide): the up-stairs
    // wait for it.
    std::function<bool()> featureGuideRunning;
    // The clip the screens go on. Default: the application's main clip.
    std::function<platform::DisplayObjectContainer*()> mainClip;
  };
  static void setHooks(Hooks hooks);
  static Hooks& hooks();

  // The automatic clearing is offered; the lobby sets it from the profile.
  static inline bool isOpen = false;
  static constexpr int AUTO_FIGHT_COUNT = 1;

  static const ria::ActionTable<MazeController>& actions();

  MazeController();
  ~MazeController() override;

  // The board of the open layer; the maze screen owns it.
  platform::WeakRef<MazeGame> mazeGame;
  // The maze screen while it exists (on the display or left).
  platform::WeakRef<MazeView> mazeView;
  // The automatic clearing's rows still to be shown, in fighting order.
  std::deque<AutoClearRowPtr> autoClearMazeArray;

  int currentMapId() const;

  void init();
  void update();
  // Disposes the board, the maze screen and the clearing screen (without
  // asking for the maze panel) and gives the model a new, empty layer.
  void dispose();
  // The layer answer: the board and the maze screen for it.
  void showMaze(const Json& answer);
  void summaryShown(const Json& answer);
  void triggerAction(int cell);
  void downStairsAction();
  void upStairsAction();
  void resetMazeResult(const Json& answer);
  void showFinishedInfo();
  void exitMaze(const std::string& button);
  void updateMazeInfo();
  void hideMaze();
  // Enters the maze of a map from its panel: the layer of the last summary,
  // the piece on the down-stairs.
  void exploreAction(int mapId);
  // The panel's clearing button: layer 1 for the automatic clearing.
  void autoClearAction(int mapId);
  void resetAction(int mapId);
  bool openMazeGuide(int step, int cell);
  // The clearing's end: the finishing battle's record for the maze-clear
  // slideshow, which closes into the finished notice.
  void showClearRewards(const Json& ext);

  // The automatic clearing.
  void openClearMazeView();
  void autoClearMazeData(const Json& answer);
  void addClearMazeData(const Json& answer);
  ClearMazeView* clearMazeView() const { return clearView_.get(); }
  // Rows of a layer answer in fighting order: boxes and monsters by index,
  // then the guardian (the last guarded stairs) while the layer is open.
  static std::deque<AutoClearRowPtr> rowsOf(const Json& data);

 private:
  platform::WeakRef<ClearMazeView> clearView_;
  // The maze screen while it is off the display (before its layer is set,
  // or after hideMaze).
  std::unique_ptr<MazeView> pending_;
};

}  // namespace card::maze
