#pragma once
#include "ria/view/ViewComponent.h"

namespace card::peakWar {

// A screen of the peak war's view stack: its lists and pickers step once a
// frame while it is on the display.
class PeakScreen : public ria::ViewComponent {
 public:
  virtual void update() {}
};

}  // namespace card::peakWar
