#pragma once
#include <string>

#include "platform/display/Sprite.h"

namespace card::arena {

// The player's journey-boss points along the foot of the journey-boss
// list: rank, points and the points of the next reward. So far it shows
// the three figures; the reward's icon and the buttons come with the
// journey-boss screens.
class Gve_PlayerPointStatus : public platform::Sprite {
 public:
  Gve_PlayerPointStatus();
  const char* className() const override { return "Gve_PlayerPointStatus"; }
  void update(const std::string& rank, const std::string& points, const std::string& nextPoints);
  // The next reward's kind, id and count.
  void setIcon(int type, int value, int count);
};

}  // namespace card::arena
