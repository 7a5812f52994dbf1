#pragma once

#include "ria/controller/Controller.h"

namespace card::guide {

// The first-generation fight tutorial. Nothing in this edition starts it;
// the controller keeps the first-profile mark and resets the feature
// tutorials at logout. So far it offers what the application shell calls;
// the tutorial's steps come with the tutorial feature.
class FightGuideController : public ria::Controller<FightGuideController> {
 public:
  // False until the first profile answer after a game-server login.
  bool userIsCome = false;
  // The tutorial's own step.
  int step = 0;

  // Resets the old feature tutorials: the mark, the own step and (with the
  // tutorial feature) the steps of the card, cost, strengthen, fragment,
  // muse and rune tutorials.
  void clearGuide() {
    userIsCome = false;
    step = 0;
  }
};

}  // namespace card::guide
