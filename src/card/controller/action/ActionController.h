#pragma once

#include "ria/controller/Controller.h"

namespace card::action {

// The activities panel. So far it offers the per-frame step that the main loop calls on every frame; the screens come
// with the activities feature.
class ActionController : public ria::Controller<ActionController> {
 public:
  // Per-frame step of the activities screen, when it exists. No such screen exists yet, so there is nothing to step.
  void update() {}
};

}  // namespace card::action
