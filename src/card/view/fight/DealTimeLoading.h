#pragma once

#include "platform/display/Sprite.h"

namespace card::fight {

// The turn bar of a live battle: kind 0 counts the player's turn down by
// narrowing the bar from the right; kind 1 swings a short bar to and fro
// while the other side plays.
class DealTimeLoading : public platform::Sprite {
 public:
  static constexpr double SWING_LEFT = 16.85;
  static constexpr double SWING_RIGHT = 523.85;
  static constexpr double SWING_STEP = 5;

  DealTimeLoading();
  int type = 0;
  void init(int kind);
  // Kind 0: that share of the bar shows (below 0 counts as 0); kind 1: the
  // waiting bar moves one step.
  void update(double fraction);

  platform::DisplayObject* timeBar() const { return timeBar_; }
  platform::DisplayObject* timeMask() const { return timeMask_; }
  platform::DisplayObject* swingBar() const { return swing_; }

 private:
  platform::DisplayObject* timeBar_ = nullptr;
  platform::DisplayObject* timeMask_ = nullptr;
  platform::DisplayObject* swing_ = nullptr;
  double step_ = SWING_STEP;
};

}  // namespace card::fight
