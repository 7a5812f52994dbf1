#pragma once

#include "ria/controller/Controller.h"

namespace card::worldBoss {

// The world boss's reward screen. So far it offers the per-frame step that the main loop calls on every frame; the
// screens come with the world-boss feature.
class WorldBossRewardController : public ria::Controller<WorldBossRewardController> {
 public:
  // Per-frame step of the reward screen. No such screen exists yet, so there is nothing to step.
  void update() {}
};

}  // namespace card::worldBoss
