#pragma once

#include "ria/controller/Controller.h"

namespace card::cardGroup {

// The deck deploy screen. So far it offers the per-frame step that the main loop calls on every frame; the screens come
// with the deck editing feature.
class DeployController : public ria::Controller<DeployController> {
 public:
  // Per-frame step of the deploy screen while it is on the display. No such screen exists yet, so there is nothing to
  // step.
  void update() {}
};

}  // namespace card::cardGroup
