#pragma once

#include "ria/controller/Controller.h"

namespace card::battle {

// The corps battle for territories. So far it offers the per-frame step that the main loop calls on every frame; the
// screens come with the corps battle feature.
class CorpsBattleController : public ria::Controller<CorpsBattleController> {
 public:
  // Per-frame step of the corps battle: its per-second countdowns, line-up polling and round playback. No such screen
  // exists yet, so there is nothing to step.
  void update() {}
};

}  // namespace card::battle
