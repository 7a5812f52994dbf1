#pragma once

#include "platform/display/Sprite.h"

namespace card::arena {

// The journey boss's point-reward panel over the list screen. It is made
// with the screen; its content comes with the journey-boss screens.
class PointExchangePanel : public platform::Sprite {
 public:
  PointExchangePanel() { setName("PointExchangePanel"); }
  const char* className() const override { return "PointExchangePanel"; }
  // The per-frame step while it is open.
  void update() {}
};

}  // namespace card::arena
