/*
 * Gives GuidedStageFight stage "2"'s plan and an active flag.
 */
#include "card/controller/guide/NewFightGuideTwo.h"

namespace card::guide {

NewFightGuideTwo::NewFightGuideTwo()
    : GuidedStageFight(Plan{3, "2", "", 119, 120, false}, guideIsActive) {}

}  // namespace card::guide
