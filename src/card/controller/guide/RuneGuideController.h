#pragma once

#include "card/controller/guide/StepLesson.h"
#include "ria/controller/Controller.h"

namespace card::guide {

// The rune lesson: the deck editor and deployment move it on.
class RuneGuideController : public ria::Controller<RuneGuideController>, public StepLesson {};

}  // namespace card::guide
