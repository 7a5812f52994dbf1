#pragma once

#include "ria/controller/Controller.h"

namespace card::cardFight {

// The knockout card tournament. So far it offers the per-frame step that the main loop calls on every frame; the
// screens come with the card tournament feature.
class CardFightController : public ria::Controller<CardFightController> {
 public:
  // Per-frame step of each card-fight screen on the display. No such screen exists yet, so there is nothing to step.
  void update() {}
};

}  // namespace card::cardFight
