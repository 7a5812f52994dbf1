#pragma once

#include "platform/display/Sprite.h"

namespace platform {
class MovieClip;
}

namespace card::update {

// The data update's progress indicator, without a backdrop of its own:
// the percent display mc_percent with the digit clips mc_1 (hundreds),
// mc_2 (tens) and mc_3 (units), each showing digit d on its frame d + 1,
// and a percent sign after them.
class LoadingNoBGMc : public platform::Sprite {
 public:
  static constexpr double kDigitWidth = 24;
  // The percent sign is wider than a digit: in a digit's width its end was
  // cut off ("90%" showed half a sign).
  static constexpr double kSignWidth = 36;
  static constexpr double kX = 480 - 2 * kDigitWidth;
  static constexpr double kY = 440;

  LoadingNoBGMc();
  const char* className() const override { return "LoadingNoBGMc"; }

  platform::Sprite* percent() const { return percent_; }
  // 0 hundreds, 1 tens, 2 units.
  platform::MovieClip* digit(int place) const;

 private:
  platform::Sprite* percent_ = nullptr;
  platform::MovieClip* digits_[3] = {nullptr, nullptr, nullptr};
};

}  // namespace card::update
