#pragma once

#include "ria/controller/Controller.h"

namespace card::treating {

// Composing and decomposing cards by chips. So far it offers the per-frame step that the main loop calls on every
// frame; the screens come with the card treating feature.
class CardTreatingController : public ria::Controller<CardTreatingController> {
 public:
  // Per-frame step of the treating picker and compose screens while they are on the display. No such screen exists yet,
  // so there is nothing to step.
  void update() {}
};

}  // namespace card::treating
