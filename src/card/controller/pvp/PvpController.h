#pragma once

#include "ria/controller/Controller.h"

namespace card::pvp {

// The war-zone season and worship. So far it offers the per-frame step that the main loop calls on every frame; the
// screens come with the PvP feature.
class PvpController : public ria::Controller<PvpController> {
 public:
  // Per-frame step of each PvP screen on the display. No such screen exists yet, so there is nothing to step.
  void update() {}
  // After a war-zone battle of that fight type: the race screen comes back;
  // it comes with the PvP feature.
  void fightOver(int fightType) { (void)fightType; }
};

}  // namespace card::pvp
