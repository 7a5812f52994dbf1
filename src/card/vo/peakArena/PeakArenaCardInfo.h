#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "card/vo/cardGroup/CardGroupVo.h"

namespace card::peakArena {

// The peak arena's teams of both sides, and the player's cards and runes
// offered while a team is edited.
struct PeakArenaCardInfo {
  using Team = std::shared_ptr<cardGroup::CardGroupVo>;
  std::vector<Team> cardDefGroups;
  std::map<int32_t, Team> cardDefGroupsId;
  std::vector<Team> cardAttGroups;
  std::map<int32_t, Team> cardAttGroupsId;
  std::vector<std::shared_ptr<card::CardVo>> cards;
  std::map<int32_t, std::shared_ptr<card::CardVo>> cardsById;
  std::vector<std::shared_ptr<card::RuneVo>> runes;
  std::map<int32_t, std::shared_ptr<card::RuneVo>> runesById;
  // Kept for the team screen, which passes it along; nothing fills it.
  std::map<int32_t, Team> cardGroupsId;
};

}  // namespace card::peakArena
