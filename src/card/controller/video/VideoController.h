#pragma once

#include "ria/controller/Controller.h"

namespace card::video {

// Battle replays. So far it offers the per-frame step that the main loop calls on every frame; the screens come with
// the replay feature.
class VideoController : public ria::Controller<VideoController> {
 public:
  // Per-frame step of the stage and arena replay screens, when they exist. No such screen exists yet, so there is
  // nothing to step.
  void update() {}
};

}  // namespace card::video
