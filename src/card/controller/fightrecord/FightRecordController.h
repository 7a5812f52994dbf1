#pragma once

#include "ria/controller/Controller.h"

namespace card::fightrecord {

// The fight record. So far it offers the per-frame step that the main loop calls on every frame; the screens come with
// the fight record feature.
class FightRecordController : public ria::Controller<FightRecordController> {
 public:
  // Per-frame step of the battle record screen while it is on the display. No such screen exists yet, so there is
  // nothing to step.
  void update() {}
};

}  // namespace card::fightrecord
