#pragma once

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace card::arena {

// A row of the friends' journey-boss contributions. So far it shows the
// friend's name and points; the receive button comes with the journey-boss
// screens.
class Gve_FriendInfoBar : public platform::Sprite {
 public:
  Gve_FriendInfoBar();
  const char* className() const override { return "Gve_FriendInfoBar"; }
  void update(const platform::Json& vo);
  void dispose() {}
};

}  // namespace card::arena
