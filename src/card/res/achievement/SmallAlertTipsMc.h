#pragma once
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::achievement {

// The toast's clip: a dark rounded backing (mc_back) under one line of
// text (txt_tips). Both are kWidth wide until the toast sizes them to its
// text; the backing is kHeight high, its top at the clip's origin.
class SmallAlertTipsMc : public platform::Sprite {
 public:
  static constexpr double kFieldWidth = 310;
  static constexpr double kBackWidth = 330;
  static constexpr double kHeight = 64;
  static constexpr double kTextTop = 22;

  SmallAlertTipsMc();
  const char* className() const override { return "ui_smallAlertTips"; }

  // Draws the backing that wide.
  void setBackWidth(double width);
  platform::Sprite* back() const { return back_; }
  platform::TextField* tips() const { return tips_; }

 private:
  platform::Sprite* back_ = nullptr;
  platform::TextField* tips_ = nullptr;
};

}  // namespace card::achievement
