#pragma once

#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"
#include "ria/view/ViewComponent.h"

namespace card::arena {

// The arena. So far it offers what the application shell calls: closing a
// screen left from an earlier login and the per-frame step; the arena
// screens come with the arena feature.
class ArenaController : public ria::Controller<ArenaController> {
 public:
  // The arena screen, or none while the arena is closed. The main clip owns
  // it; this only points at it.
  platform::WeakRef<ria::ViewComponent> arenaView;

  // Takes the arena screen off the main clip, hides and disposes it.
  void hideUI();
  // The arena states its screen opens in.
  static constexpr int STATE_FREE_FIGHT = 1;
  static constexpr int STATE_RANK_FIGHT = 2;
  // Builds the arena screen in that state and shows it; there is no screen
  // yet.
  void showUI(int state) { (void)state; }
  // Per-frame step: with a screen, its list and its one-second countdowns;
  // there is no screen yet.
  void update() {}
};

}  // namespace card::arena
