#pragma once
#include "platform/display/Sprite.h"

namespace card::res {

// The pending-award box (AwardMc), 820 by 640: the title txt_MaxDay, the
// count txt_num, the buttons btn_back and btn_get, and the list's well from
// 20 below the top, 780 by 540.
class AwardMc : public platform::Sprite {
 public:
  static constexpr double kWidth = 820;
  static constexpr double kListTop = 20;
  AwardMc();
  const char* className() const override { return "AwardMc"; }
};

// One row of the box (AwardItemMc), 900 by 160 before the view scales it:
// a plate with the "not yet received" mark txt_noreceive at its right end.
class AwardItemMc : public platform::Sprite {
 public:
  static constexpr double kWidth = 900;
  static constexpr double kHeight = 160;
  AwardItemMc();
  const char* className() const override { return "AwardItemMc"; }
};

}  // namespace card::res
