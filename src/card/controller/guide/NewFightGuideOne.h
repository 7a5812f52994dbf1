#pragma once

#include "card/controller/guide/GuidedStageFight.h"
#include "ria/controller/Controller.h"

namespace card::guide {

// The new-player lesson of the first guided stage fight (stage "1"), which opens
// with a line of the player.
class NewFightGuideOne : public ria::Controller<NewFightGuideOne>, public GuidedStageFight {
 public:
  // True while the lesson runs; the return from the background and the
  // battle screen read it.
  static inline bool guideIsActive = false;

  NewFightGuideOne();
};

}  // namespace card::guide
