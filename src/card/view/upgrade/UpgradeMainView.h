#pragma once
#include "ria/view/ViewComponent.h"

namespace card::upgrade {

// The older improvement menu: on the background, card and rune enhancement
// and selling, and evolution from the level that opens it (the clip
// mc_strengMainUI then, mc_strengMainUIOld below it), with a return button
// that closes the hub ("close") and frees its screens ("setNull").
class UpgradeMainView : public ria::ViewComponent {
 public:
  // The player's level decides the clip, once, when the menu is made.
  explicit UpgradeMainView(int32_t level);
  const char* className() const override { return "UpgradeMainView"; }
  platform::Sprite* menu() const { return menu_; }

 private:
  platform::Sprite* menu_ = nullptr;
};

}  // namespace card::upgrade
