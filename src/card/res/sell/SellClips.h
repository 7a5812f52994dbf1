#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace card::res {

// The sell screen's layout, drawn in code with the child names the view
// looks up: btn_slectedCard (two frames, holding txt_selectCard) over the
// card list at the left, btn_selectedRune (holding txt_selectRune) over the
// rune list at the right, btn_sellButton, txt_totalValue with txt_value
// beside it, and txt_userCoins beside a coin at the top.
class SellClips {
 public:
  // Where the two lists of 356 by 415 lie.
  static constexpr double kCardListX = 58, kRuneListX = 546, kListY = 150;
  static constexpr double kListWidth = 356, kListHeight = 415;

  static std::unique_ptr<platform::Sprite> sellMainUI();
};

}  // namespace card::res
