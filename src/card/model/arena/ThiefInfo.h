#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "card/vo/arena/ThievesVo.h"
#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::arena {

// Thieves and journey bosses. So far it offers the two lists the lobby's
// tick counts down, which the application empties at logout, and the
// thief request of the lobby's start; the thief screens come with the
// arena feature.
class ThiefInfo : public ria::Model<ThiefInfo> {
 public:
  using AnswerCallback = std::function<void(const platform::Json& answer)>;

  // The player's thieves and the journey bosses.
  std::vector<ThievesVo> ThievesList;
  std::vector<ThievesVo> gveBossList;
  // Seconds left of the player's thief or journey-boss fight cooldown.
  int Countdown2 = 0;
  // UserThievesId of the thief or journey boss last fought.
  int32_t currentUserThievesId = 0;
  // The thief list, a thief's details and a journey boss's details; they
  // come with the arena feature.
  void requestThievesList() {}
  void requestThiefDetail(int32_t userThievesId) { (void)userThievesId; }
  void requestGveBossDetail(const std::string& journeyId) { (void)journeyId; }

  // The player's thieves under the busy overlay; the answer goes to the
  // callback unless the answer filter takes it.
  void requestHasThieves(AnswerCallback callback);
};

}  // namespace card::arena
