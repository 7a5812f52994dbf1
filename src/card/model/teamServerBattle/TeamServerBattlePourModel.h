#pragma once
#include <string>

#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::teamServerBattle {

// Betting's three requests to the home game server: a match's odds, a
// stake, and the player's bets. Each shows the busy overlay; only answers
// that are not errors reach the betting controller.
class TeamServerBattlePourModel : public ria::Model<TeamServerBattlePourModel> {
 public:
  void getOdds(const std::string& round, const std::string& battleId);
  void bet(int32_t money, const std::string& round, int side, const std::string& battleId);
  void getBetInfo();
};

}  // namespace card::teamServerBattle
