#pragma once

#include "platform/display/Sprite.h"

namespace card::bottomBar {

// The bottom bar's clip mc_BottomBar drawn in code: a strip 130 high along
// the bottom of the screen with the energy panel mc_energyState (the bar
// mc_progressBar, the counter txt_moveAbility and the purchase button
// btn_addNum) and the six navigation buttons btn_menu, btn_mall,
// btn_cardGroup, btn_friend, btn_deck and btn_back.
class BottomBarMc : public platform::Sprite {
 public:
  static constexpr double kHeight = 130;
  static constexpr double kButtonWidth = 100;
  static constexpr double kButtonHeight = 90;
  static constexpr double kEnergyBarWidth = 200;

  BottomBarMc();
  const char* className() const override { return "mc_BottomBar"; }
};

}  // namespace card::bottomBar
