#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace card::dwarfShop {

// The point-exchange event's clips, drawn in code with the child names its
// panel fills.
class DwarfShopClips {
 public:
  // mc_DwarfShopPanel, 960 by 640: the period labels txt_time, txt_start,
  // txt_end and texts txt_startTime, txt_endTime, the total txt_point, the
  // nickname txt_roleName, the title frame mv_titleFrame, the buttons
  // btn_close, btn_exchange and (withRank) btn_rank.
  static std::unique_ptr<platform::Sprite> panel(bool withRank = true);
  // mc_ExchangeItem, 141 by 170: txt_num and txt_point.
  static std::unique_ptr<platform::Sprite> exchangeItem();
  // mc_ExchangeInfoBar, 730 by 50: txt_itemName, txt_point and txt_result.
  static std::unique_ptr<platform::Sprite> exchangeInfoBar();
  // mc_dwarfShop_RankPlayerInfoBar, 860 by 110: mc_headIcon, txt_rankTitle,
  // txt_rank, txt_playerName, txt_point, txt_level.
  static std::unique_ptr<platform::Sprite> rankPlayerBar();
  // mc_dwarfShop_RankRewardInfoBar, 860 by 110: mc_headIcon, txt_rank,
  // txt_reward.
  static std::unique_ptr<platform::Sprite> rankRewardBar();
};

}  // namespace card::dwarfShop
