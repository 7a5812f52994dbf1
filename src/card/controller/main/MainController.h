#pragma once

#include "ria/controller/Controller.h"

namespace card::main {

// The lobby hub: opens the features and runs the lobby's one-second tick.
// So far it offers only the way back to the lobby that the answer filter
// takes; the lobby screen itself comes with the lobby feature.
class MainController : public ria::Controller<MainController> {
 public:
  // Closes the campaign screen, the friend screen and the social page and
  // puts the lobby and the bottom bar back on top of the main screen.
  // Nothing fails. None of those screens exists yet, so the call is only
  // noted in the "main" log.
  void backToMainView();
};

}  // namespace card::main
