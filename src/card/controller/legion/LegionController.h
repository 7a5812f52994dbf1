#pragma once

#include "ria/controller/Controller.h"

namespace card::legion {

// The legion. So far it offers the per-frame step that the main loop calls on every frame; the screens come with the
// legion feature.
class LegionController : public ria::Controller<LegionController> {
 public:
  // Per-frame step of the legion screen. No such screen exists yet, so there is nothing to step.
  void update() {}
};

}  // namespace card::legion
