#pragma once
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Bitmap;
}

namespace card::card {

class ItemBase;

// The tick a picker's carousel lays on a chosen card or rune (the widget's
// flag, at 170, 50). Ticks taken off wait in the picker's spare list for the
// next widget.
struct PickMark {
  using Spare = std::vector<std::unique_ptr<platform::Bitmap>>;
  // Puts a tick named name on widget (on) or takes its tick off; nothing
  // when it already is so, or without a widget.
  static void set(ItemBase* widget, bool on, const std::string& name, Spare& spare);
};

}  // namespace card::card
