#pragma once

#include "platform/display/Sprite.h"

namespace card::user {

// The login panel mc_northEnLoginPanel drawn in code: a plate in the lower
// half of the screen with the buttons btn_udid (quick login), btn_web (web
// login and registration), btn_facebooklLogin (Facebook) and, on the quick
// login's place, btn_accountLogin (web login for a device without a usable
// identifier).
class NorthEnLoginPanelMc : public platform::Sprite {
 public:
  static constexpr double kX = 300;
  static constexpr double kY = 250;
  static constexpr double kWidth = 360;
  static constexpr double kHeight = 300;

  NorthEnLoginPanelMc();
  const char* className() const override { return "mc_northEnLoginPanel"; }
};

}  // namespace card::user
