#pragma once

#include "ria/controller/Controller.h"

namespace card::dungeons {

// The hundred-layer tower dungeon. So far it offers the per-frame step that the main loop calls on every frame; the
// screens come with the dungeon feature.
class DungeonsController : public ria::Controller<DungeonsController> {
 public:
  // Per-frame step of each dungeon screen that is on the display. No such screen exists yet, so there is nothing to
  // step.
  void update() {}
  // After a dungeon battle: the player's dungeon data is requested again;
  // it comes with the dungeon feature.
  void fightOver() {}
};

}  // namespace card::dungeons
