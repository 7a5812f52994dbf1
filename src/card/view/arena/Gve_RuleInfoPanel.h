#pragma once

#include "platform/display/Sprite.h"

namespace card::arena {

// The journey boss's rule panel over the list screen. It is made with the
// screen; its content comes with the journey-boss screens.
class Gve_RuleInfoPanel : public platform::Sprite {
 public:
  Gve_RuleInfoPanel() { setName("Gve_RuleInfoPanel"); }
  const char* className() const override { return "Gve_RuleInfoPanel"; }
  // The per-frame step while it is open.
  void update() {}
};

}  // namespace card::arena
