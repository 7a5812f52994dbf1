#pragma once
#include <functional>

#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"
#include "ria/view/ViewComponent.h"

namespace card::stage {

// The campaign map. So far it offers what the application shell calls:
// closing a map screen left from an earlier login, the map choice reset at
// logout and the per-frame step; the maps and stages come with the campaign
// feature.
class StageController : public ria::Controller<StageController> {
 public:
  // The selected map and the first map shown on the map strip.
  int selectedMapIndex = 0;
  int firstMapIndex = 0;

  // The campaign map screen, or none. The main clip owns it; this only
  // points at it.
  platform::WeakRef<ria::ViewComponent> stageView;
  // The stage a battle just raised to one or three stars (its id as a
  // number), for the map's unlock notices; -1 none.
  static inline int curStageIdPassed = -1;

  // Disposes the map screen if there is one and gives the bottom bar the
  // lobby's buttons: menu, mall, card group and friend.
  void hideUI();
  // The campaign screen rebuilt (hidden), filled with the current map's
  // stages, shown and refreshed; there is no screen yet.
  void init() {}
  void setAllStageData() {}
  void showUI() {}
  void updateAllStageData() {}
  // The stage panel shows the stage last entered again.
  void showCurrentStage() {}
  // Plays the stage's after-battle dialogue and runs done at its end; false
  // (and done never runs) when there is none to play. No dialogue exists
  // yet.
  bool playDialogAfterStageFight(const std::function<void()>& done) {
    (void)done;
    return false;
  }
  // Back to the first map.
  void reset() {
    selectedMapIndex = 0;
    firstMapIndex = 0;
  }
  // Per-frame step of the map screen; there is no screen yet.
  void updateHandler() {}
};

}  // namespace card::stage
