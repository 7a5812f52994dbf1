#pragma once

#include "ria/controller/Controller.h"

namespace card::upgrade {

// Card and rune enhancement and the selling of cards. So far it offers the per-frame step that the main loop calls on
// every frame; the screens come with the enhancement feature.
class UpgradeController : public ria::Controller<UpgradeController> {
 public:
  // Per-frame step of the enhancement and selling screens. No such screen exists yet, so there is nothing to step.
  void update() {}
};

}  // namespace card::upgrade
