#pragma once

#include "ria/controller/Controller.h"

namespace card::muse {

// Meditation and its exchange. So far it offers the per-frame step that the main loop calls on every frame; the screens
// come with the meditation feature.
class MuseController : public ria::Controller<MuseController> {
 public:
  // Per-frame step of the meditation and exchange screens while they are on the display. No such screen exists yet, so
  // there is nothing to step.
  void update() {}
};

}  // namespace card::muse
