#pragma once

#include "ria/controller/Controller.h"

namespace card::cardGroup {

// The deck editor. So far it offers the per-frame step that the main loop calls on every frame; the screens come with
// the deck editing feature.
class EditMainController : public ria::Controller<EditMainController> {
 public:
  // Per-frame step of the deck editor while it is on the display. No such screen exists yet, so there is nothing to
  // step.
  void update() {}
};

}  // namespace card::cardGroup
