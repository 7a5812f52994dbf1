#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace card::res {

// The card-chip screens' clips, drawn in code with the child names the
// compose and decompose screens look up.
class TreatingClips {
 public:
  // The row list's window inside mc_itemContainer, and a cell's size.
  static constexpr double kListWidth = 700, kListHeight = 432;
  static constexpr double kCellWidth = 342, kCellHeight = 120;
  static constexpr double kCellGap = 15;
  // Where the decompose screen shows its card, and the result's slots.
  static constexpr double kDecomposeCardX = 367, kDecomposeCardY = 110;
  static constexpr double kSlotY = 420, kSlotWidth = 225;
  static constexpr double kSlotX[3] = {80, 367, 654};

  // The compose layout (mc_composeMainView): mc_gou (the switch's tick),
  // mc_gouFrame, btn_compose, btn_leftPage, btn_rightPage, mc_itemContainer,
  // txt_gold, txt_superNum3, txt_superNum4, txt_superNum5, txt_universal,
  // txt_cost and txt_page.
  static std::unique_ptr<platform::Sprite> composeMainView();
  // A compose cell (mc_treatingComposeItem): mc_compose (the compose sign),
  // mc_gou (the tick), txt_level, txt_name and txt_progress, none of them
  // taking taps.
  static std::unique_ptr<platform::Sprite> composeItem();
  // The decompose layout (mc_decomposeMainUI): btn_choiceCard (txt_label),
  // btn_decompose and txt_desc.
  static std::unique_ptr<platform::Sprite> decomposeMainUI();
  // The result layout (mc_decomposeResultUI): txt_tips and the three slot
  // texts txt_chips0 to txt_chips2.
  static std::unique_ptr<platform::Sprite> decomposeResultUI();
};

}  // namespace card::res
