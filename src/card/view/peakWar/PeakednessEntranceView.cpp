/*
 * Shows the entrance menu, turns taps into actions for the owner and runs the arena countdown.
 * setInfo picks which count applies, shows its first value at once and leaves the rest to a
 * one-second timer that calls step. When the count is used up, the timer stops before "countDown"
 * goes out, so a handler may call setInfo again from there.
 */
#include "card/view/peakWar/PeakednessEntranceView.h"

#include <nlohmann/json.hpp>

#include "card/res/peakWar/PeakWarClips.h"
#include "card/res/pvp/PvpClips.h"
#include "card/view/pvp/PvpViewParts.h"
#include "platform/core/Concat.h"
#include "platform/core/SecondsLeft.h"
#include "platform/core/Value.h"
#include "platform/events/Event.h"
#include "platform/time/Timer.h"

namespace card::peakWar {

using Parts = pvp::PvpViewParts;
using platform::Json;

namespace {
std::string two(int64_t n) { return platform::concat(n < 10 ? "0" : "", std::to_string(n)); }
}  // namespace

PeakednessEntranceView::PeakednessEntranceView() {
  setName("PeakednessEntranceView");
  addChild(pvp::PvpClips::background());
  ui_ = addChild(PeakWarClips::entranceUI());
  addChild(pvp::PvpClips::returnButton());
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    // The comma runs the action and then yields true, so a known name reports the tap as handled.
    if (name == "btn_relax") return callMethod("relaxMode"), true;
    if (name == "btn_arena") return callMethod("arenaMode"), true;
    if (name == "btn_onlookers") return callMethod("onLookerMode"), true;
    if (name == "btn_returnBtn") return callMethod("closeMainView"), true;
    return false;
  });
}

// The timer's handler holds this, so the count is stopped before the members go.
PeakednessEntranceView::~PeakednessEntranceView() { stopCount(); }

std::string PeakednessEntranceView::countText(int64_t n) {
  if (n < 0) n = 0;
  // 90061 seconds give d 1, h 1, m 1 and s 1, shown as "1d:01h:01m:01s"; below one day the d part
  // is left out.
  const int64_t s = n % 60, m = n / 60 % 60, h = n / 3600 % 24, d = n / 3600 / 24;
  std::string out = two(h) + "h:" + two(m) + "m:" + two(s) + "s";
  return d >= 1 ? std::to_string(d) + "d:" + out : out;
}

bool PeakednessEntranceView::counting() const { return countTimer_ && countTimer_->running(); }

void PeakednessEntranceView::stopCount() {
  if (countTimer_) countTimer_->stop();
}

void PeakednessEntranceView::setInfo(const Json& info) {
  // An earlier count ends first, since the closed and the zero case below return without touching
  // the timer.
  stopCount();
  if (platform::toInt32(platform::member(info, "OpenStatus")) != 1) {
    Parts::show(ui_, "btn_arena", false);
    return;
  }
  Parts::show(ui_, "mc_areanGray", false);
  // A positive start count means the season is still to come and takes precedence; otherwise the
  // time to its end is counted.
  const int32_t start = platform::toSecondsLeft(platform::member(info, "StartCountdown"));
  if (start > 0) {
    Parts::frame(ui_, "mc_reduceTimeLabel", 2);
    countTime = start;
  } else {
    Parts::frame(ui_, "mc_reduceTimeLabel", 1);
    countTime = platform::toSecondsLeft(platform::member(info, "OverCountdown"));
  }
  // A count that comes at 0 or below shows zero and stops there: no
  // negative count and no asking again and again.
  if (countTime <= 0) {
    countTime = 0;
    Parts::fit(ui_, "txt_residuceTime", countText(0), true);
    return;
  }
  // One timer for the screen's life, so that a step may stop it from
  // inside its own event.
  if (!countTimer_) {
    countTimer_ = std::make_unique<platform::Timer>(1000);
    countTimer_->addEventListener("timer", [this](platform::Event&) { step(); });
  }
  countTimer_->reset();
  step();
  // The direct step may have used up a count of 1 already. Starting the timer then would take
  // countTime below 0, past the test that ends the count.
  if (countTime > 0) countTimer_->start();
}

void PeakednessEntranceView::step() {
  Parts::fit(ui_, "txt_residuceTime", countText(countTime), true);
  // countTime holds the value for the next step: a count of 3 shows 3 and leaves 2.
  --countTime;
  if (countTime == 0) {
    countTime = 0;
    stopCount();
    callMethod("countDown");
  }
}

void PeakednessEntranceView::dispose() {
  stopCount();
  removeListenersOf(this);
}

}  // namespace card::peakWar
