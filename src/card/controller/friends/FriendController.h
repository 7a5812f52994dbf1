#pragma once

#include "ria/controller/Controller.h"

namespace card::friends {

// Friends: the friend list, the search and the requests. So far it offers the per-frame step that the main loop calls
// on every frame; the screens come with the friends feature.
class FriendController : public ria::Controller<FriendController> {
 public:
  // Per-frame step of the friend, search and request screens while they are on the display. No such screen exists
  // yet, so there is nothing to step.
  void update() {}
};

}  // namespace card::friends
