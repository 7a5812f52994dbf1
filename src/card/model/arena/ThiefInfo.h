#pragma once
#include <vector>

#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::arena {

// Thieves and journey bosses. So far it offers the list of thieves known to
// the lobby, which the application empties at logout; the thief requests
// come with the arena feature.
class ThiefInfo : public ria::Model<ThiefInfo> {
 public:
  // The thief records as the server sent them.
  std::vector<platform::Json> ThievesList;
  // Seconds left of the player's thief or journey-boss fight cooldown.
  int Countdown2 = 0;
};

}  // namespace card::arena
