#pragma once
#include <cstdint>

#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace card::main {

class MainView;

// The lobby hub: opens the features and runs the lobby's one-second tick.
// So far it offers what the core of the client calls: the lobby's start at
// each login, its per-frame step with the one-second countdowns it already
// knows of, and the way back to the lobby; the lobby's entrances and the
// rest of its tick come with the lobby feature.
class MainController : public ria::Controller<MainController> {
 public:
  // The lobby's tick runs once this many milliseconds (by the clock) have
  // passed since the last.
  static constexpr int64_t kTickMs = 1000;

  // The lobby screen; none before the first init. The main clip owns it.
  platform::WeakRef<MainView> mainView;

  // On the first call makes the lobby screen on the main clip and
  // subscribes to the profile's changes; on every call reloads the profile
  // under the busy overlay and hides the point-exchange button.
  void init();
  // Per frame; once a second by the clock, the countdowns of the profile.
  void update();
  // Closes the campaign screen, the friend screen and the social page and
  // puts the lobby and the bottom bar back on top of the main screen.
  // Nothing fails. None of those screens exists yet, so the call is only
  // noted in the "main" log.
  void backToMainView();

  // How many one-second ticks have run.
  int64_t ticks() const { return ticks_; }

 private:
  void tick();

  int64_t lastTick_ = -1;
  int64_t ticks_ = 0;
};

}  // namespace card::main
