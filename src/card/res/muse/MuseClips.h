#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace card::res {

// The temple's clips, drawn in code with the child names the views look up.
class MuseClips {
 public:
  static constexpr int kMasters = 4;
  static constexpr int kSeats = 10;
  // A seat's picture box and its place (top row left to right, then the
  // bottom row).
  static constexpr double kSeatSize = 90;
  static double seatX(int seat);
  static double seatY(int seat);

  // The board: photo_npc1 to photo_npc4 (the masters, each a picture with
  // its price txt_cost1 to txt_cost4 below), the ten seats with their labels
  // txt_reward0 to txt_reward9, btn_muse, btn_oneKey, btn_exchange,
  // txt_userCoins beside a coin, and mc_auto holding btn_selectAllItem
  // (with its tick label_selectAll) and txt_tips.
  static std::unique_ptr<platform::Sprite> museMainUI();
  // The glowing frame around the selected master.
  static std::unique_ptr<platform::Sprite> shineFrame();
  // The exchange: btn_exchange and the fragment counts txt_fragement0
  // (blue), txt_fragement1 (purple) and txt_fragement2 (gold), each beside
  // its fragment.
  static std::unique_ptr<platform::Sprite> exchangeUI();
  // An exchange row 803 by 100: txt_name, txt_desc, txt_need (none takes
  // taps) and the box mc_picture where the row's picture goes.
  static std::unique_ptr<platform::Sprite> exchangeItem();
  static constexpr double kExchangeRowWidth = 803, kExchangeRowHeight = 100;
};

}  // namespace card::res
