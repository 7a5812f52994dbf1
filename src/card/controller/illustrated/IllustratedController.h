#pragma once

#include "ria/controller/Controller.h"

namespace card::illustrated {

// The card and rune compendium. So far it offers the per-frame step that the main loop calls on every frame; the
// screens come with the compendium feature.
class IllustratedController : public ria::Controller<IllustratedController> {
 public:
  // Per-frame step of the compendium screen while it is shown. No such screen exists yet, so there is nothing to step.
  void update() {}
};

}  // namespace card::illustrated
