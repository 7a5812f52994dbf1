#pragma once

#include "ria/controller/Controller.h"

namespace card::worldBoss {

// The world boss. So far it offers the per-frame step that the main loop calls on every frame; the screens come with
// the world-boss feature.
class WorldBossController : public ria::Controller<WorldBossController> {
 public:
  // Per-frame step of the world-boss screen's fight information, when the screen exists. No such screen exists yet, so
  // there is nothing to step.
  void update() {}
  // Asks for the boss's status again while its screen is shown; there is
  // no screen yet.
  void refresh() {}
};

}  // namespace card::worldBoss
