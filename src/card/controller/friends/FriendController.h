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
  // Set when a free fight was started from a friend's page; the battle
  // clears it on leaving.
  static inline bool FRIEND_FREE = false;
  // Redraws the friend's page from its record; there is no page yet.
  void updateDetail() {}
};

}  // namespace card::friends
