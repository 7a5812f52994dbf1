#include "card/view/fight/DealTimeLoading.h"

#include <algorithm>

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
  if (swing_->x() <= SWING_LEFT) step_ = SWING_STEP;
  if (swing_->x() >= SWING_RIGHT) step_ = -SWING_STEP;
  swing_->setX(swing_->x() + step_);
}

}  // namespace card::fight
