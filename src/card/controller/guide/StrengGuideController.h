#pragma once

#include "card/controller/guide/StepLesson.h"
#include "ria/controller/Controller.h"

namespace card::guide {

// The strengthen lesson: the improvement hub, the enhancement screen, its picker and the result move it on.
class StrengGuideController : public ria::Controller<StrengGuideController>, public StepLesson {};

}  // namespace card::guide
