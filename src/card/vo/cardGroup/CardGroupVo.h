#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"

namespace card::cardGroup {

// One of the player's decks as the deck list delivers it.
class CardGroupVo {
 public:
  // 0 for a deck that was never saved.
  int32_t groupId = 0;
  int32_t Uid = 0;
  std::vector<std::shared_ptr<card::RuneVo>> runes;
  std::vector<std::shared_ptr<card::CardVo>> cards;
  std::map<int32_t, std::shared_ptr<card::CardVo>> cardsById;
  // 0 a normal deck, 1 the battle deck.
  int32_t type = 0;
  // "" when the server sends none.
  std::string Name;
  // The team number (1 to 4) when the peak arena reads its teams into decks.
  int32_t group = 0;

  static std::shared_ptr<CardGroupVo> InitNewGroupVo() { return std::make_shared<CardGroupVo>(); }
};

}  // namespace card::cardGroup
