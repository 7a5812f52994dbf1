#pragma once
#include "platform/display/Sprite.h"

namespace card::res {

// The reward slideshow's clip (mc_CardReward), 600 by 420: the picture
// frame mc_headIcon, the icons mc_money, mc_exp, mc_ticket, mc_cash and
// mc_point, the titles txt_congratulation, txt_congratulation1 and
// txt_congratulation2, and the texts txt_itemName, txt_money, txt_exp,
// txt_ticket, txt_cash, txt_point and txt_pointFinished.
class CardRewardMc : public platform::Sprite {
 public:
  static constexpr double kWidth = 600;
  static constexpr double kHeight = 420;
  CardRewardMc();
  const char* className() const override { return "CardRewardMc"; }
};

}  // namespace card::res
