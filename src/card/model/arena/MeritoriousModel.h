#pragma once
#include <vector>

#include "card/vo/arena/MeritoriousVo.h"
#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::arena {

// The honour ranking's requests: pages of the world boss's ranking by
// honour, from a start rank.
class MeritoriousModel : public ria::Model<MeritoriousModel> {
 public:
  static constexpr int kPage = 10;

  // A page of the ranking under the busy overlay.
  void getUrlReq(int startRank = 1, int amount = kPage);
  // The answer: the ranked players, and the player's own place, which goes
  // into the profile.
  void rankAnswer(const platform::Json& answer);
  static std::vector<MeritoriousVo> readRanks(const platform::Json& answer);
};

}  // namespace card::arena
