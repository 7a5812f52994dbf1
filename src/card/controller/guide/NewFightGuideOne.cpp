/*
 * Gives GuidedStageFight the plan for stage "1" and its own active flag.
 */
#include "card/controller/guide/NewFightGuideOne.h"

namespace card::guide {

NewFightGuideOne::NewFightGuideOne()
    : GuidedStageFight(Plan{1, "1", "sortFightGuideOne1", 0, 111, true}, guideIsActive) {}

}  // namespace card::guide
