#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card/vo/fight/ExtDatas.h"
#include "card/vo/fight/PlayerItem.h"
#include "card/vo/fight/RoundItem.h"
#include "platform/core/Json.h"

namespace card::fight {

// The battle built from one battle record: the two sides, the rounds of
// coded actions (continued rounds are appended while it plays), the outcome
// and the extra result data.
class FightVo {
 public:
  // Outcome: undecided (the record stops for the player's choice), or
  // which side won.
  static constexpr int WIN_UNDECIDED = 0;
  static constexpr int WIN_ATTACKER = 1;
  static constexpr int WIN_DEFENDER = 2;

  std::string BattleId;
  int32_t Win = 0;
  int32_t round = 0;  // live duels
  PlayerItem AttackPlayer;
  PlayerItem DefendPlayer;
  std::vector<std::shared_ptr<RoundItem>> Battle;
  std::optional<ExtDatas> ExtData;

  // A battle from a record object: BattleId, Win, round and both sides.
  // Anything that is not an object gives an empty battle. The rounds are
  // appended separately (appendRounds), as the entry does.
  static std::shared_ptr<FightVo> fromRecord(const platform::Json& record);
  // Appends one round per entry of the list, in order; anything but a list
  // appends nothing. Returns how many were appended.
  size_t appendRounds(const platform::Json& battle);
  // Appends rounds already read (BattleRecordReader).
  using Rounds = std::vector<std::shared_ptr<RoundItem>>;
  size_t appendRounds(Rounds rounds);
  // A record's rounds as appendRounds reads them.
  static Rounds roundsOf(const platform::Json& battle);

  const RoundItem* roundAt(size_t i) const { return i < Battle.size() ? Battle[i].get() : nullptr; }
};

}  // namespace card::fight
