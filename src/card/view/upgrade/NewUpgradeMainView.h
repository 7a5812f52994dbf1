#pragma once
#include "ria/view/ViewComponent.h"

namespace card::upgrade {

// The improvement hub's menu: one button per way of improving cards and
// runes, and the return button. A tap on a button calls the hub's action of
// that entry.
class NewUpgradeMainView : public ria::ViewComponent {
 public:
  NewUpgradeMainView();
  const char* className() const override { return "NewUpgradeMainView"; }
  platform::Sprite* menu() const { return menu_; }

 private:
  platform::Sprite* menu_ = nullptr;
};

}  // namespace card::upgrade
