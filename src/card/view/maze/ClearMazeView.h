#pragma once
#include <memory>

#include "card/controller/maze/MazeController.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class TextField;
}

namespace card::util {
class VerticalAchSlide;
}

namespace card::maze {

// The automatic clearing: fights the maze's boxes, monsters and guardians
// one row after another, layer after layer, without the board, with Attack,
// Pause, Continue and Return. The rows come from the maze controller's queue.
class ClearMazeView : public ria::ViewComponent {
 public:
  static constexpr int STATE_STOP = 0;
  static constexpr int STATE_PAUSE = 1;
  static constexpr int STATE_WAITING = 2;
  static constexpr double TICK_MS = 500;
  static constexpr int VISIBLE_ROWS = 6;

  ClearMazeView();
  ~ClearMazeView() override;
  const char* className() const override { return "ClearMazeView"; }

  util::VerticalAchSlide* v = nullptr;

  void setStageName();
  void setStatus(int state);
  int status() const { return state_; }
  // Shows a row taken off the queue's head.
  void nextFightInfo(const AutoClearRowPtr& row);
  // Takes the queue's head and shows it; false when the row cannot be shown
  // yet (no row, or energy below 2), in which case it stays queued.
  bool showHead();
  void recoveryCurFightInfo();
  void update();
  // Closes the screen; with askPanel the maze summary is asked for again.
  void close(bool askPanel = true);
  void dispose() override { close(true); }

  // The row events.
  void clearMazeSuccess(const AutoClearRowPtr& row);
  void clearMazeFail();
  void clearMazeError();
  void clearMazeFinished(const platform::Json& ext);
  // The answer of a next-layer request.
  void nextLayerAnswer(int layer, const platform::Json& answer);

  // The layer whose rows the run already holds.
  void markLayerAsked(int layer) { layerAsked_ = layer; }
  // The rows shown so far, in order.
  std::vector<AutoClearRowPtr> rows() const;

 private:
  void tapped(platform::DisplayObject* target);
  void continueRun();
  void requestNextLayer(const AutoClearRowPtr& row);
  void rebuildList();
  bool lowEnergy() const;

  int state_ = STATE_STOP;
  double lastTick_ = 0;
  // The highest layer whose rows have been asked for, so that a retried
  // Continue never appends a layer twice.
  int layerAsked_ = 0;
  bool closed_ = false;
  platform::TextField* txt_stageName = nullptr;
  platform::TextField* txt_warning = nullptr;
  platform::DisplayObject* mc_loading = nullptr;
  platform::DisplayObject* btn_attack = nullptr;
  platform::DisplayObject* btn_continue = nullptr;
  platform::DisplayObject* btn_pause = nullptr;
  platform::DisplayObject* btn_return = nullptr;
};

}  // namespace card::maze
