#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Json.h"

namespace card::cardGroup {

// The player's copy of a card from a server entry: a copy of the static
// record of its CardId with every known key of the entry written over it,
// the evolved cost, and HP and attack from the static per-level lists at
// the copy's level. Null when the entry is not an object or no static
// record has its CardId. A level outside the lists keeps the figures the
// copy already had rather than reading past them.
std::shared_ptr<card::CardVo> userCardOf(const platform::Json& entry);
// The player's copy of a rune: the static record of its RuneId with only
// UserRuneId, Exp and Level taken from the entry. Null as for cards.
std::shared_ptr<card::RuneVo> userRuneOf(const platform::Json& entry);

// The user-card ids (as text) of every card that stands in any deck of a
// deck-list answer: each element of data.Groups names its cards in
// UserCardIds, joined by "_". Empty for an answer without such a list.
std::set<std::string> deckCardIds(const platform::Json& answer);

// The ids joined by "_", as the deck and enhancement requests send them.
std::string joinIds(const std::vector<int32_t>& ids);
std::vector<int32_t> userCardIds(const std::vector<std::shared_ptr<card::CardVo>>& cards);
std::vector<int32_t> userRuneIds(const std::vector<std::shared_ptr<card::RuneVo>>& runes);

}  // namespace card::cardGroup
