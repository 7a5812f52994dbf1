/*
 * Runs the screen that clears a maze without the board, as a small state machine of stop, pause
 * and waiting, driven by the buttons, the per-frame update and the results the fights report. Rows
 * move from the controller's autoClearMazeArray queue into the list v, and the last one in
 * v->datas is the fight in progress. While waiting, update steps the row widgets; a success brings
 * on the next queued row, or asks for the next layer once the queue is empty. Energy below 2 turns
 * any state into pause. After close sets closed_, late results and answers are ignored.
 */
#include "card/view/maze/ClearMazeView.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/error/ErrorController.h"
#include "card/model/maze/MazeInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/res/card/CardClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/util/BitmapClip.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/maze/MazeFightInfo.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::maze {

using config::LanConfig;
using platform::Json;

ClearMazeView::ClearMazeView() {
  setName("ClearMazeView");
  addChild(res::IllustratedClips::background());
  auto clip = std::make_unique<platform::Sprite>();
  clip->setName("Mc_ClearMazeView");
  platform::Sprite* mc = addChild(std::move(clip));
  txt_stageName = mc->addChild(res::CardClips::text("txt_stageName", 330, 20, 300, 36, 26, 0xFFE8A0, true));
  txt_warning = mc->addChild(res::CardClips::text("txt_warning", 180, 606, 600, 30, 20, 0xFF8060, true));
  txt_warning->setText(LanConfig::get("clearMazeWarning"));
  txt_warning->setVisible(false);
  auto loading = std::make_unique<platform::Sprite>();
  loading->setName("mc_loading");
  loading->graphics().lineStyle(4, 0xFFFFFF, 0.8);
  loading->graphics().drawCircle(0, 0, 14);
  loading->setPosition(640, 38);
  mc_loading = mc->addChild(std::move(loading));
  auto button = [&](const char* name, const char* label, double x) {
    auto b = res::IllustratedClips::button(name, label);
    b->setPosition(x, 10);
    return mc->addChild(std::move(b));
  };
  btn_return = button("btn_return", "RETURN", 12);
  // Attack and Continue share one place, as setStatus shows exactly one of them at a time.
  btn_attack = button("btn_attack", "ATTACK", 700);
  btn_continue = button("btn_continue", "CONTINUE", 700);
  btn_pause = button("btn_pause", "PAUSE", 830);
  auto list = std::make_unique<util::VerticalAchSlide>(900, 520);
  list->setName("v");
  list->setPosition(-10 + 40, 80);
  v = addChild(std::move(list));
  // One listener serves all the buttons: tapped works out which one was hit from the event's
  // target.
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) { tapped(dynamic_cast<platform::DisplayObject*>(e.target())); }, false, 0, this);
  // Must come after the buttons and mc_loading are made, since setStatus uses them without a null
  // check.
  setStatus(STATE_STOP);
}

ClearMazeView::~ClearMazeView() = default;

void ClearMazeView::setStageName() {
  auto& h = MazeController::hooks();
  txt_stageName->setText(h.currentStageName ? h.currentStageName() : std::string());
}

// The black filter is more than a look: tapped ignores a button that carries one. Stop shows
// Attack with Pause greyed, pause shows a live Continue with Pause greyed, and waiting greys
// Continue, frees Pause and shows the loading ring.
void ClearMazeView::setStatus(int state) {
  state_ = state;
  btn_attack->setVisible(state == STATE_STOP);
  btn_continue->setVisible(state != STATE_STOP);
  if (state == STATE_WAITING)
    util::BitmapClip::setBlackFilters(*btn_continue);
  else
    btn_continue->setFilters({});
  if (state == STATE_WAITING)
    btn_pause->setFilters({});
  else
    util::BitmapClip::setBlackFilters(*btn_pause);
  mc_loading->setVisible(state == STATE_WAITING);
}

bool ClearMazeView::lowEnergy() const { return user::UserInfo::getInstance().userInfoVo.Energy < 2; }

std::vector<AutoClearRowPtr> ClearMazeView::rows() const {
  std::vector<AutoClearRowPtr> out;
  for (const auto& d : v->datas) out.push_back(std::any_cast<AutoClearRowPtr>(d));
  return out;
}

void ClearMazeView::rebuildList() {
  // Copied before dispose, so the rows handed to setItems do not depend on what dispose leaves in
  // v->datas.
  std::vector<util::SlideDatum> data = v->datas;
  v->dispose();
  v->setItems(
      std::move(data),
      [this](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        AutoClearRowPtr row = std::any_cast<AutoClearRowPtr>(d);
        // The row's number is its place in v->datas plus one, found by pointer and not by content,
        // so the third row shown gets seq 3.
        const std::vector<AutoClearRowPtr> all = rows();
        for (size_t i = 0; i < all.size(); ++i)
          if (all[i] == row) row->seq = static_cast<int>(i) + 1;
        return std::make_unique<MazeFightInfo>(row);
      },
      nullptr, VISIBLE_ROWS, 4);
  v->localEnd();
}

// With low energy the row is dropped without a word, so a caller that has taken it off the queue
// must check the energy first, as showHead does.
void ClearMazeView::nextFightInfo(const AutoClearRowPtr& row) {
  if (!row || lowEnergy()) return;
  v->datas.push_back(row);
  rebuildList();
}

bool ClearMazeView::showHead() {
  auto& queue = MazeController::getInstance().autoClearMazeArray;
  // A row that cannot be shown now stays at the head of the queue, so that
  // Continue finds it again instead of losing it.
  if (queue.empty() || lowEnergy()) return false;
  AutoClearRowPtr row = queue.front();
  queue.pop_front();
  nextFightInfo(row);
  return true;
}

// Redraws the shown widgets from their rows: one with a reward is drawn as finished, one whose
// reward is null goes back to its starting look. continueRun uses this to take up a row that
// clearMazeFail has reset.
void ClearMazeView::recoveryCurFightInfo() {
  for (platform::DisplayObject* item : v->currentItems)
    if (auto* w = dynamic_cast<MazeFightInfo*>(item)) {
      if (w->mazeData && !w->mazeData->reward.is_null())
        w->updateRewardData(w->mazeData);
      else if (w->mazeData)
        w->updateInitData(w->mazeData);
    }
}

void ClearMazeView::update() {
  if (closed_) return;
  v->update();
  // This also applies in the stop state, so Attack gives way to Continue when energy runs short.
  // Once energy is back the warning goes, but the state stays at pause until the player taps
  // Continue.
  if (lowEnergy()) {
    txt_warning->setVisible(true);
    setStatus(STATE_PAUSE);
    return;
  }
  txt_warning->setVisible(false);
  if (state_ != STATE_WAITING) return;
  const double now = platform::Runtime::current().wallMs();
  // Rows step at most once per 500 ms: after a step at 1000, a frame at 1400 is skipped and one at
  // 1500 runs.
  if (now - lastTick_ < TICK_MS) return;
  lastTick_ = now;
  // Gathered first because enterFrame is given this view, and a list rebuilt from there would
  // change currentItems in the middle of the loop.
  std::vector<MazeFightInfo*> widgets;
  for (platform::DisplayObject* item : v->currentItems)
    if (auto* w = dynamic_cast<MazeFightInfo*>(item)) widgets.push_back(w);
  for (MazeFightInfo* w : widgets) w->enterFrame(this);
}

// With layerAsked_ at 2, a row of layer 2 gives next = 3 and sends a request; with layerAsked_
// already at 3 it only takes the queue's head.
void ClearMazeView::requestNextLayer(const AutoClearRowPtr& row) {
  const int next = platform::plus32(row->layer, 1);
  if (next <= layerAsked_) {
    // That layer's rows are in already: go on with them.
    if (showHead()) setStatus(STATE_WAITING);
    return;
  }
  layerAsked_ = next;
  // The answer may come after the view is gone, so the callback holds only a weak reference.
  platform::WeakRef<ClearMazeView> weak(this);
  MazeInfo::getInstance().requestAutoClearMaze(MazeController::getInstance().currentMapId(), next,
                                               [weak, next](const Json& a) {
                                                 if (ClearMazeView* s = weak.get()) s->nextLayerAnswer(next, a);
                                               });
}

void ClearMazeView::nextLayerAnswer(int layer, const Json& answer) {
  if (closed_) return;
  if (error::ErrorController::isErrorAnswer(answer)) {
    // A failed layer may be asked for again by Continue.
    layerAsked_ = layer - 1;
    setStatus(STATE_PAUSE);
    dialog::DialogController::getInstance().showTip(platform::toText(platform::member(answer, "message")));
    return;
  }
  MazeInfo::getInstance().layer = layer;
  MazeController& c = MazeController::getInstance();
  const size_t before = c.autoClearMazeArray.size();
  c.addClearMazeData(answer);
  if (MazeInfo::getInstance().Clear == 1) return;
  const Json& data = platform::member(answer, "data");
  const int total = platform::toInt32(platform::member(data, "TotalLayer"));
  if (c.autoClearMazeArray.size() == before && c.autoClearMazeArray.empty()) {
    // A layer with nothing left to fight: on to the next one, or the end.
    if (layer < total) {
      // Carries just the two layer numbers requestNextLayer's callers rely on and is never listed.
      // If layer 3 of 5 is empty, the probe leads to a request for layer 4.
      auto probe = std::make_shared<AutoClearRow>();
      probe->layer = layer;
      probe->totalLayer = total;
      requestNextLayer(probe);
    } else {
      setStatus(STATE_STOP);
    }
    return;
  }
  if (showHead()) setStatus(STATE_WAITING);
}

// Queued rows go first, then the next layer, and the run stops only when the last layer's queue is
// empty.
void ClearMazeView::clearMazeSuccess(const AutoClearRowPtr& row) {
  if (closed_) return;
  if (!MazeController::getInstance().autoClearMazeArray.empty()) {
    showHead();
    setStatus(STATE_WAITING);
  } else if (row->layer < row->totalLayer) {
    requestNextLayer(row);
  } else {
    setStatus(STATE_STOP);
  }
}

// Clearing the last row's reward marks it as unfought, which is how continueRun knows to fight it
// again instead of moving on.
void ClearMazeView::clearMazeFail() {
  if (closed_) return;
  setStatus(STATE_PAUSE);
  if (v->datas.empty()) return;
  AutoClearRowPtr last = std::any_cast<AutoClearRowPtr>(v->datas.back());
  last->time = MazeController::AUTO_FIGHT_COUNT;
  last->reward = nullptr;
}

void ClearMazeView::clearMazeError() {
  clearMazeFail();
  if (closed_) return;
  // The battle's own message, not the gift code's.
  dialog::DialogController::getInstance().showTip(LanConfig::get("clearMazeFightError"));
}

// The rewards are shown even if the view has gone by the time the player answers, so ext is
// captured by value.
void ClearMazeView::clearMazeFinished(const Json& ext) {
  if (closed_) return;
  platform::WeakRef<ClearMazeView> weak(this);
  dialog::DialogController::getInstance().showInfo(
      LanConfig::get("mazePass"), std::vector<std::string>{"OK"}, [weak, ext](const std::string&) {
        if (ClearMazeView* s = weak.get()) s->close(true);
        MazeController::getInstance().showClearRewards(ext);
      });
}

// Waiting is set first, and the branches below change it only when nothing is left to run. The
// last row decides: no reward means fight it again, otherwise go on to the queue, then to the next
// layer.
void ClearMazeView::continueRun() {
  setStatus(STATE_WAITING);
  if (v->datas.empty()) {
    // Nothing shown yet (Attack found no energy): the queue's head.
    if (!showHead() && MazeController::getInstance().autoClearMazeArray.empty()) setStatus(STATE_STOP);
    return;
  }
  AutoClearRowPtr last = std::any_cast<AutoClearRowPtr>(v->datas.back());
  if (last->reward.is_null()) {
    recoveryCurFightInfo();
    return;
  }
  if (!MazeController::getInstance().autoClearMazeArray.empty()) {
    // A won row whose successor could not be shown for lack of energy.
    showHead();
    return;
  }
  if (last->layer < last->totalLayer) {
    requestNextLayer(last);
    return;
  }
  setStatus(STATE_STOP);
}

void ClearMazeView::tapped(platform::DisplayObject* target) {
  // The target may be a part inside a button, so the walk goes up through the parents until it
  // meets a button or this view.
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    if (!o->filters().empty() && (o == btn_continue || o == btn_pause || o == btn_attack)) return;
    if (o == btn_attack) {
      showHead();
      // Set even if showHead found nothing to show; with low energy the next update turns it into
      // pause.
      setStatus(STATE_WAITING);
      return;
    }
    if (o == btn_continue) return continueRun();
    if (o == btn_pause) return setStatus(STATE_PAUSE);
    if (o == btn_return) {
      setStatus(STATE_STOP);
      return close(true);
    }
  }
}

void ClearMazeView::close(bool askPanel) {
  if (closed_) return;
  // Set before anything is torn down, so a second close, including one through dispose, does
  // nothing.
  closed_ = true;
  v->setNull();
  if (auto* p = parent()) {
    std::unique_ptr<platform::DisplayObject> owned = p->removeChild(this);
    // The return button's own tap may still be running in this screen.
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
  }
  // Touches no member on purpose: without a runtime to defer the release, the view has already
  // been destroyed at the end of the block above.
  if (askPanel) MazeInfo::getInstance().showMaze(MazeController::getInstance().currentMapId());
}

}  // namespace card::maze
