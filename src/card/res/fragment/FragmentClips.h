#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace card::res {

// The fragment board's layout ui_fragment: nine cells cell1 to cell9, three
// by three, each one ninth of the magic card's picture so that together
// they make the whole card, and the tip field txt_tip beside them.
class FragmentClips {
 public:
  static constexpr int kCells = 9;
  static constexpr double kCellWidth = 120, kCellHeight = 160;
  static std::unique_ptr<platform::Sprite> fragmentUI();
};

}  // namespace card::res
