#pragma once
#include <functional>
#include <string>

#include "platform/display/Sprite.h"

namespace card::achievement {

class SmallAlertTipsMc;

// The toast: one short text that slides down from above the top edge of
// the screen, stays two seconds and slides back up. It takes no taps. Its
// owner hands it one text at a time and hears when the text has gone.
class AchievementAlert : public platform::Sprite {
 public:
  static constexpr double kHiddenY = -90;
  static constexpr double kShownY = -10;
  static constexpr double kSlideSec = 0.5;
  static constexpr double kStaySec = 2.0;

  explicit AchievementAlert(std::function<void()> gone);
  ~AchievementAlert() override;

  // Shows the text, sliding in from kHiddenY; gone runs once it has slid
  // back up.
  void show(const std::string& text);
  bool showing() const { return showing_; }
  SmallAlertTipsMc* clip() const { return clip_; }

 private:
  SmallAlertTipsMc* clip_ = nullptr;
  std::function<void()> gone_;
  bool showing_ = false;
};

}  // namespace card::achievement
