#pragma once

#include "ria/controller/Controller.h"

namespace card::evolution {

// Card evolution and skill re-rolls. So far it offers the per-frame step that the main loop calls on every frame; the
// screens come with the evolution feature.
class EvolutionController : public ria::Controller<EvolutionController> {
 public:
  // Per-frame step of the evolution picker while it is on the display. No such screen exists yet, so there is nothing
  // to step.
  void update() {}
};

}  // namespace card::evolution
