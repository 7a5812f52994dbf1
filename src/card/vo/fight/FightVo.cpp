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

size_t FightVo::appendRounds(const platform::Json& battle) {
  if (!battle.is_array()) return 0;
  size_t added = 0;
  Battle.reserve(Battle.size() + battle.size());
  for (const auto& entry : battle) {
    auto round = std::make_shared<RoundItem>();
    round->fill(entry);
    Battle.push_back(std::move(round));
    ++added;
  }
  return added;
}

}  // namespace card::fight
