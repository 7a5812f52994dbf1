#pragma once

#include "ria/controller/Controller.h"

namespace card::arena {

// The merit ranking. So far it offers the per-frame step that the main loop calls on every frame; the screens come with
// the arena feature.
class MeritoriousController : public ria::Controller<MeritoriousController> {
 public:
  // Per-frame step of the merit ranking screen. No such screen exists yet, so there is nothing to step.
  void update() {}
};

}  // namespace card::arena
