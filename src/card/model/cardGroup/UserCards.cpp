/*
 * Turns server entries into the player's own cards and runes, and converts between id lists and
 * the text joined by "_". A card or rune starts from a static record that VoFactory looks up by
 * id, and the entry's values are then laid over it. The functions keep no state, so they can be
 * called in any order.
 */
#include "card/model/cardGroup/UserCards.h"

#include "card/factory/VoFactory.h"
#include "platform/core/Value.h"

namespace card::cardGroup {

std::shared_ptr<card::CardVo> userCardOf(const platform::Json& entry) {
  if (!entry.is_object()) return nullptr;
  const platform::Json& id = platform::member(entry, "CardId");
  if (id.is_null()) return nullptr;
  auto fixed = factory::VoFactory::getInstance().getCardVo(platform::toText(id));
  if (!fixed) return nullptr;
  fixed->fill(entry);
  // Cost and level stats come after fill, because they have to work from the values the entry has
  // just written.
  if (fixed->evolved()) fixed->Cost = fixed->EvoCost;
  fixed->applyLevelStats();
  return fixed;
}

std::shared_ptr<card::RuneVo> userRuneOf(const platform::Json& entry) {
  if (!entry.is_object()) return nullptr;
  auto base = factory::VoFactory::getRuneVo(platform::toInt(platform::member(entry, "RuneId")));
  if (!base) return nullptr;
  return base->copyWith(entry);
}

std::set<std::string> deckCardIds(const platform::Json& answer) {
  std::set<std::string> ids;
  const platform::Json& groups = platform::member(platform::member(answer, "data"), "Groups");
  if (!groups.is_array() && !groups.is_object()) return ids;
  for (const auto& g : groups) {
    const platform::Json& v = platform::member(g, "UserCardIds");
    if (!v.is_string() && !v.is_number()) continue;
    const std::string joined = platform::toText(v);
    size_t start = 0;
    // Empty pieces are skipped: "12__7" yields 12 and 7, and a closing "_" adds nothing. The set
    // drops an id that stands in several decks.
    while (start <= joined.size()) {
      size_t end = joined.find('_', start);
      if (end == std::string::npos) end = joined.size();
      if (end > start) ids.insert(joined.substr(start, end - start));
      start = end + 1;
    }
  }
  return ids;
}

std::string joinIds(const std::vector<int32_t>& ids) {
  std::string out;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i) out += '_';
    out += std::to_string(ids[i]);
  }
  return out;
}

// Null entries are left out, so the result can be shorter than the input and positions need not
// match.
std::vector<int32_t> userCardIds(const std::vector<std::shared_ptr<card::CardVo>>& cards) {
  std::vector<int32_t> ids;
  for (const auto& c : cards)
    if (c) ids.push_back(c->UserCardId);
  return ids;
}

std::vector<int32_t> userRuneIds(const std::vector<std::shared_ptr<card::RuneVo>>& runes) {
  std::vector<int32_t> ids;
  for (const auto& r : runes)
    if (r) ids.push_back(r->UserRuneId);
  return ids;
}

}  // namespace card::cardGroup
