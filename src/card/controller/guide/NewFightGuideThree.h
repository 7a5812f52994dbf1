#pragma once

#include "card/controller/guide/GuidedStageFight.h"
#include "ria/controller/Controller.h"

namespace card::guide {

// The new-player lesson of the third guided stage fight (stage "3").
class NewFightGuideThree : public ria::Controller<NewFightGuideThree>, public GuidedStageFight {
 public:
  // True while the lesson runs; the return from the background and the
  // battle screen read it.
  static inline bool guideIsActive = false;

  NewFightGuideThree();
};

}  // namespace card::guide
