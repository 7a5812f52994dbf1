#pragma once

#include "ria/controller/Controller.h"

namespace card::collection {

// The card-collection event. So far it offers the per-frame step that the main loop calls on every frame; the screens
// come with the card-collection feature.
class CardCollectController : public ria::Controller<CardCollectController> {
 public:
  // Per-frame step of the card collection screen while it is on the display. No such screen exists yet, so there is
  // nothing to step.
  void update() {}
};

}  // namespace card::collection
