#pragma once

#include "card/controller/guide/GuidedStageFight.h"
#include "ria/controller/Controller.h"

namespace card::guide {

// The new-player lesson of the second guided stage fight (stage "2").
class NewFightGuideTwo : public ria::Controller<NewFightGuideTwo>, public GuidedStageFight {
 public:
  // True while the lesson runs; the return from the background and the
  // battle screen read it.
  static inline bool guideIsActive = false;

  NewFightGuideTwo();
};

}  // namespace card::guide
