#pragma once
#include <cstdint>

#include "ria/controller/Controller.h"

namespace card::evolution {

// Card evolution and skill re-rolls. So far it offers the per-frame step that the main loop calls on every frame; the
// screens come with the evolution feature.
class EvolutionController : public ria::Controller<EvolutionController> {
 public:
  // From this many skill re-rolls of a card on, the evolution screen offers
  // the skill choice instead of another re-roll; the profile answer sets it.
  static inline int32_t evolution_wash_times = 0;

  // Per-frame step of the evolution picker while it is on the display. No such screen exists yet, so there is nothing
  // to step.
  void update() {}
};

}  // namespace card::evolution
