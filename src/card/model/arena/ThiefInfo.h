#pragma once
#include <cstdint>
#include <string>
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
  // UserThievesId of the thief or journey boss last fought.
  int32_t currentUserThievesId = 0;
  // The thief list, a thief's details and a journey boss's details; they
  // come with the arena feature.
  void requestThievesList() {}
  void requestThiefDetail(int32_t userThievesId) { (void)userThievesId; }
  void requestGveBossDetail(const std::string& journeyId) { (void)journeyId; }
};

}  // namespace card::arena
