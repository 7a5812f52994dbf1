/*
 * Builds a battle in two stages: fromRecord fills the outcome and both sides, then appendRounds
 * adds rounds, again for each continuation. Both overloads end in the one that takes rounds
 * already read, so rounds from either source join Battle the same way.
 */
#include "card/vo/fight/FightVo.h"

#include <nlohmann/json.hpp>

#include "platform/core/Value.h"

namespace card::fight {

std::shared_ptr<FightVo> FightVo::fromRecord(const platform::Json& record) {
  auto vo = std::make_shared<FightVo>();
  if (!record.is_object()) return vo;
  ria::assignField(vo->BattleId, platform::member(record, "BattleId"));
  vo->Win = platform::toInt32(platform::member(record, "Win"));
  vo->round = platform::toInt32(platform::member(record, "round"));
  PlayerItem::fields().fill(vo->AttackPlayer, platform::member(record, "AttackPlayer"));
  PlayerItem::fields().fill(vo->DefendPlayer, platform::member(record, "DefendPlayer"));
  return vo;
}

FightVo::Rounds FightVo::roundsOf(const platform::Json& battle) {
  Rounds rounds;
  if (!battle.is_array()) return rounds;
  rounds.reserve(battle.size());
  for (const auto& entry : battle) {
    auto round = std::make_shared<RoundItem>();
    round->fill(entry);
    rounds.push_back(std::move(round));
  }
  return rounds;
}

size_t FightVo::appendRounds(const platform::Json& battle) { return appendRounds(roundsOf(battle)); }

size_t FightVo::appendRounds(Rounds rounds) {
  // Counted before the move below, which leaves the parameter without its rounds.
  const size_t added = rounds.size();
  // The first batch hands over its whole vector; later ones move only the shared pointers, so the
  // RoundItem objects stay where they are.
  if (Battle.empty()) {
    Battle = std::move(rounds);
    return added;
  }
  Battle.reserve(Battle.size() + added);
  for (auto& round : rounds) Battle.push_back(std::move(round));
  return added;
}

}  // namespace card::fight
