#pragma once

#include "ria/controller/Controller.h"

namespace card::shop {

// The premium-currency purchase through the payment channels. So far it offers the per-frame step that the main loop
// calls on every frame; the screens come with the payments feature.
class AndroidRecharge : public ria::Controller<AndroidRecharge> {
 public:
  // Per-frame step of the payment channel screen while it is on the display. No such screen exists yet, so there is
  // nothing to step.
  void update() {}
};

}  // namespace card::shop
