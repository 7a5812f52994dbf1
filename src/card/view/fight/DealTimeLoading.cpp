#include "card/view/fight/DealTimeLoading.h"

#include <algorithm>
#include <cmath>

#include "card/res/fight/LiveClips.h"

namespace card::fight {

using ::card::res::LiveClips;

DealTimeLoading::DealTimeLoading() {
  auto* clip = addChild(LiveClips::dealTimeLoading());
  timeBar_ = clip->getChildByName("mc_timeBar");
  timeMask_ = clip->getChildByName("mc_timeMask");
  swing_ = clip->getChildByName("mc_bar");
  setMouseEnabled(false);
  setMouseChildren(false);
}

void DealTimeLoading::init(int kind) {
  type = kind;
  if (kind == 0) {
    timeBar_->setVisible(true);
    timeMask_->setScaleX(1);
    swing_->setVisible(false);
  } else {
    timeBar_->setVisible(false);
    swing_->setVisible(true);
    swing_->setX(SWING_LEFT);
  }
}

void DealTimeLoading::update(double fraction) {
  if (type == 0) {
    timeMask_->setScaleX(std::max(0.0, fraction));
    return;
  }
  // Positions are counted in twentieths of a pixel, as the bar's ends are
  // given: adding 5 to a fraction such as 16.85 again and again drifts, and a
  // drifted bar would pass its left end and turn a step too late.
  const auto twips = [](double x) { return std::lround(x * 20); };
  const long at = twips(swing_->x());
  if (at <= twips(SWING_LEFT)) step_ = SWING_STEP;
  if (at >= twips(SWING_RIGHT)) step_ = -SWING_STEP;
  swing_->setX(static_cast<double>(at + twips(step_)) / 20);
}

}  // namespace card::fight
