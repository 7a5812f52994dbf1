#pragma once

#include "ria/controller/Controller.h"

namespace card::dwarfShop {

// The dwarf shop. So far it offers the per-frame step that the main loop calls on every frame; the screens come with
// the dwarf shop feature.
class DwarfShopController : public ria::Controller<DwarfShopController> {
 public:
  // Per-frame step of the dwarf shop panel and its dialog, when they exist. No such screen exists yet, so there is
  // nothing to step.
  void update() {}
};

}  // namespace card::dwarfShop
