#pragma once

#include "ria/controller/Controller.h"

namespace card::action {

// The activities panel. So far it offers the per-frame step that the main
// loop calls on every frame and the panel's removal that the tutorials ask
// for; the screens come with the activities feature.
class ActionController : public ria::Controller<ActionController> {
 public:
  // Per-frame step of the activities screen, when it exists. No such screen exists yet, so there is nothing to step.
  void update() {}
  // Takes the panel off the screen with its lists; without a panel there is
  // nothing to take away.
  void dispose() {}
};

}  // namespace card::action
