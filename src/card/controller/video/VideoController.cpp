/*
 * Opens, fills and closes the battle replay lists on the main clip. Each response method hides the
 * loading overlay, opens a fresh list and then hands it the answer's rows if there are some. Stage
 * lists and record lists have one slot each, and arena, peak arena and kind 1 records share the
 * second. A list reports its own closing through its closed callback, which leads back to the
 * matching close method here.
 */
#include "card/controller/video/VideoController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/controller/arena/ArenaController.h"
#include "card/controller/dialog/DialogController.h"
#include "card/view/stage/StageView.h"
#include "card/vo/stage/StageVo.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/video/ArenaVideoView.h"
#include "card/view/video/StageFightVideoView.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"

namespace card::video {

using platform::Json;
using platform::member;

VideoController::Hooks& VideoController::hooks() {
  static Hooks hooks;
  return hooks;
}

namespace {
platform::DisplayObjectContainer* mainMc() {
  return VideoController::hooks().mainMc ? VideoController::hooks().mainMc() : dialog::DialogController::mainClip();
}

// Takes a list off the screen at the end of the frame: the close may come
// from inside its own tap.
template <class T>
void takeOff(platform::WeakRef<T>& held) {
  T* view = held.get();
  // Cleared before dispose, so a close reached again from inside dispose finds nothing to do.
  held.reset();
  if (!view) return;
  view->dispose();
  if (auto* parent = view->parent()) {
    // This function now owns the view and passes it to the runtime; without a runtime it is
    // destroyed when this block ends.
    std::unique_ptr<platform::DisplayObject> owned = parent->removeChild(view);
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
  }
}

// The result refers into the answer, so it must not outlive it. A null key means the data member
// itself is the row list.
const Json& rowsOf(const Json& answer, const char* key) {
  const Json& data = member(answer, "data");
  return key ? member(data, key) : data;
}
}  // namespace

void VideoController::update() {
  if (auto* v = stageFightVideoView.get()) v->update();
  if (auto* v = arenaVideoView.get()) v->update();
}

void VideoController::openStageFightVideoView() {
  takeOff(stageFightVideoView);
  platform::DisplayObjectContainer* into = mainMc();
  if (!into) return;
  auto view = std::make_unique<StageFightVideoView>();
  view->init();
  view->closed = [this] { closeStageFightVideoView(); };
  stageFightVideoView = into->addChild(std::move(view));
}

void VideoController::closeStageFightVideoView() { takeOff(stageFightVideoView); }

void VideoController::openRecordList(int kind, bool peak) {
  // Also removes a list of another kind, since they share this slot. With no main clip the old
  // list is gone and none replaces it.
  takeOff(arenaVideoView);
  platform::DisplayObjectContainer* into = mainMc();
  if (!into) return;
  const bool cross = kind == 1 && hooks().crossServer && hooks().crossServer();
  auto view = std::make_unique<ArenaVideoView>(kind, cross);
  view->setIsFromPeakArena(peak);
  view->init();
  // Kind is tested before peak, as the ways out differ: closing a plain arena list goes on to the
  // rank-fight screen, the other two just take the list off.
  view->closed = [this, kind, peak] {
    if (kind == 1)
      closeFactionBattleVideoView();
    else if (peak)
      closePeakArenaVideoView();
    else
      closeArenaVideoView();
  };
  arenaVideoView = into->addChild(std::move(view));
}

void VideoController::openArenaVideoView() { openRecordList(0, false); }
void VideoController::openFactionBattleVideoView() { openRecordList(1, false); }

void VideoController::closeArenaVideoView() {
  takeOff(arenaVideoView);
  if (hooks().arenaRankFight) {
    hooks().arenaRankFight();
    return;
  }
  arena::ArenaController& arena = arena::ArenaController::getInstance();
  arena.showUI();
  arena.openRankFightAction();
}

void VideoController::closePeakArenaVideoView() { takeOff(arenaVideoView); }
void VideoController::closeFactionBattleVideoView() { takeOff(arenaVideoView); }

void VideoController::responseStageVideo(const Json& answer) {
  dialog::DataLoading::hide();
  openStageFightVideoView();
  StageFightVideoView* view = stageFightVideoView.get();
  if (!view) return;
  // -1 stands for no current stage and gives a count of 1. A FinishedStage of 0 gives 1, 1 gives
  // 2, and 2 or 3 give 3.
  int finished = -1;
  if (hooks().finishedStage) {
    finished = hooks().finishedStage();
  } else if (const stage::StageVo* current = stage::StageView::currentStageVo) {
    finished = current->FinishedStage;
  }
  // Every stage row shows the same count: the earned stars capped at 2,
  // plus one; one with no current stage.
  const int stars = finished < 0 ? 1 : std::min(finished, 2) + 1;
  const Json& rows = rowsOf(answer, nullptr);
  // Without rows the list stays open as init left it.
  if (rows.is_array() && !rows.empty()) view->setData(rows, stars);
}

void VideoController::responseArenaVideo(const Json& answer) {
  dialog::DataLoading::hide();
  openRecordList(0, false);
  const Json& rows = rowsOf(answer, "RankRecord");
  if (auto* view = arenaVideoView.get(); view && rows.is_array() && !rows.empty()) view->setData(rows);
}

void VideoController::responsePeakArenaVideo(const Json& answer) {
  dialog::DataLoading::hide();
  openRecordList(0, true);
  const Json& rows = rowsOf(answer, "Records");
  if (auto* view = arenaVideoView.get(); view && rows.is_array() && !rows.empty()) view->setData(rows);
  // Runs last, and also for an answer without rows, so the rank screen does not depend on the
  // list's content.
  if (hooks().peakArenaRank) hooks().peakArenaRank();
}

void VideoController::responseFactionBattleVideo(const Json& answer) {
  dialog::DataLoading::hide();
  openRecordList(1, false);
  const Json& rows = rowsOf(answer, "userFightRecords");
  if (auto* view = arenaVideoView.get(); view && rows.is_array() && !rows.empty()) view->setData(rows);
}

}  // namespace card::video
