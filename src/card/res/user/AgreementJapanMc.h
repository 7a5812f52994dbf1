#pragma once

#include "platform/display/Sprite.h"

namespace card::user {

// The terms page's clip Agreement_Japan drawn in code: a dim layer over the
// whole screen (so that a tap anywhere lands on the terms page), the frame
// mv_layer in which the web page shows, and the buttons btn_agree and
// btn_disagree under it.
class AgreementJapanMc : public platform::Sprite {
 public:
  static constexpr double kFrameX = 80;
  static constexpr double kFrameY = 40;
  static constexpr double kFrameWidth = 800;
  static constexpr double kFrameHeight = 470;

  AgreementJapanMc();
  const char* className() const override { return "Agreement_Japan"; }
};

}  // namespace card::user
