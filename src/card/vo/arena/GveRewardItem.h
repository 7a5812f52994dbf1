#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace card::arena {

// One reward of a journey-boss point target, as the point-reward panel
// lists it. itemType is "card", "rune", "cash", "coins", "ticket", "honor" or
// "cardChip"; itemId the card's or rune's id ("" for the amounts); num 1 for
// a card or rune, else the amount or the chips' count; point the target's
// points and status 1 once it is reached.
struct GveRewardItem {
  std::string itemType;
  std::string itemId;
  int64_t num = 0;
  int64_t point = 0;
  int64_t status = 0;

  // The items of a point-status list: for each entry that has a reward, in
  // order, its cards, runes, diamonds, coins, tickets, honour and card
  // chips. A chip's count is the same place of cardChipNum; 0 or missing
  // there gives 1.
  static std::vector<GveRewardItem> listOf(const platform::Json& pointStatus);
};

}  // namespace card::arena
