#pragma once
#include <map>
#include <memory>
#include <vector>

#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "card/vo/cardGroup/CardGroupVo.h"

namespace card::cardGroup {

// The player's cards, runes and decks as the deck editor last fetched them.
// Each answer replaces its pair whole.
struct UserCardInfo {
  std::vector<std::shared_ptr<card::CardVo>> cards;
  std::map<int32_t, std::shared_ptr<card::CardVo>> cardsById;
  std::vector<std::shared_ptr<card::RuneVo>> runes;
  std::map<int32_t, std::shared_ptr<card::RuneVo>> runesById;
  std::vector<std::shared_ptr<CardGroupVo>> cardGroups;
  std::map<int32_t, std::shared_ptr<CardGroupVo>> cardGroupsId;
};

}  // namespace card::cardGroup
