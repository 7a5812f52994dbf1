#pragma once
#include <cstdint>
#include <optional>

#include "platform/core/Json.h"

namespace card::arena {

// What an exploration's bonus texts give. Each text is a kind word, one
// separator character and a whole number ("Coins_120", "Card_305"); the kind
// is the first of Coins, Exp, Card, Rune, Chip, Ticket and Cash that the
// text contains, tested in that order, and a later text of a kind replaces
// an earlier one. A text whose number cannot be read (no digits where the
// number belongs, beyond the 64-bit range, or below 0) is skipped: nothing
// is credited for it.
struct ExploreBonus {
  std::optional<int64_t> coins, exp, ticket, cash;
  // A card's, a rune's id; the magic chips' amount.
  std::optional<int64_t> card, rune, chip;

  bool any() const { return coins || exp || ticket || cash || card || rune || chip; }

  // The texts of a bonus list; anything but a list gives nothing.
  static ExploreBonus read(const platform::Json& texts);
};

}  // namespace card::arena
