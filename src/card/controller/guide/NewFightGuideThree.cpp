/*
 * Gives GuidedStageFight stage "3"'s plan and an active flag.
 */
#include "card/controller/guide/NewFightGuideThree.h"

namespace card::guide {

NewFightGuideThree::NewFightGuideThree()
    : GuidedStageFight(Plan{5, "3", "", 126, 127, false}, guideIsActive) {}

}  // namespace card::guide
