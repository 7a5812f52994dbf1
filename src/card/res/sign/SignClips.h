#pragma once
#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace card::res {

// The sign-in calendar's clips, drawn in code: the calendar over a dimmed
// screen (SignMc, with the hidden month field txt_month and a grid of five
// days a row), the coin, cash and magic-coin pictures of its cells
// (CoinIco, CashIco, ZtjIco), the red seal of a signed day (SignIco) and
// the seal pressed onto the latest day (SignAnimate, played once).
class SignClips {
 public:
  // The first day cell's top-left corner on the 960 by 640 screen, and a
  // cell's size.
  static constexpr double kCellX = 202.35;
  static constexpr double kCellY = 122.35;
  static constexpr double kCellWidth = 115;
  static constexpr double kCellHeight = 113.6;
  static constexpr int kDaysPerRow = 5;
  static constexpr int kRows = 4;
  // SignAnimate stands this far left of and above its day cell's corner.
  static constexpr double kAnimateLeft = 48;
  static constexpr double kAnimateUp = 56;

  static std::unique_ptr<platform::Sprite> signMc();
  static std::unique_ptr<platform::Sprite> coinIco();
  static std::unique_ptr<platform::Sprite> cashIco();
  static std::unique_ptr<platform::Sprite> ztjIco();
  static std::unique_ptr<platform::Sprite> signIco();
  static std::unique_ptr<platform::MovieClip> signAnimate();
};

}  // namespace card::res
