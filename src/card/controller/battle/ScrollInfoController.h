#pragma once

#include "ria/controller/Controller.h"

namespace card::battle {

// The scrolling battle news of the corps battle. So far it offers the per-frame step that the main loop calls on every
// frame; the screens come with the corps battle feature.
class ScrollInfoController : public ria::Controller<ScrollInfoController> {
 public:
  // Per-frame step of the news lines, which rise and fade. No such screen exists yet, so there is nothing to step.
  void update() {}
};

}  // namespace card::battle
