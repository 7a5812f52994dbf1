/*
 * Turns the answers of the pvp screens into cards, runes, decks and table rows. Id lists travel as
 * text joined with "_", which splitIds takes apart and joinIds puts together. Cards and runes
 * start from the records of VoFactory and are then set to the season's levels; ids it does not
 * know are left out. decksOf combines these steps for whole groups.
 */
#include "card/vo/pvp/PvpAnswers.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "card/factory/VoFactory.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Value.h"

namespace card::pvp {

using platform::Json;
using platform::member;

std::vector<Json> PvpAnswers::listOf(const Json& value) {
  std::vector<Json> out;
  // An object is accepted like an array: iterating it gives its values, and the keys are lost.
  // Other values give an empty list.
  if (value.is_array() || value.is_object())
    for (const Json& v : value) out.push_back(v);
  return out;
}

std::vector<int32_t> PvpAnswers::splitIds(const std::string& text) {
  std::vector<int32_t> out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('_', start);
    // The last piece ends at the text's end, so start becomes size + 1 and the loop stops.
    // "12__x3_7" gives 12 and 7: the empty piece and "x3" are skipped.
    if (end == std::string::npos) end = text.size();
    const std::string_view piece(text.data() + start, end - start);
    int32_t id = 0;
    // Checked first because from_chars would accept a leading minus and would stop quietly at the
    // first other character.
    const bool digits =
        !piece.empty() && std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits) {
      auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
      // A number beyond int32, such as 3000000000, sets an error code and is dropped.
      if (ec == std::errc() && ptr == piece.data() + piece.size()) out.push_back(id);
    }
    start = end + 1;
  }
  return out;
}

std::vector<int32_t> PvpAnswers::splitIds(const Json& value) {
  if (value.is_string()) return splitIds(value.get<std::string>());
  // A list of a single id may come as a bare number, which is read as a one-piece text.
  if (value.is_number()) return splitIds(platform::toText(value));
  return {};
}

std::string PvpAnswers::joinIds(const std::vector<int32_t>& ids) {
  std::string out;
  for (int32_t id : ids) {
    if (!out.empty()) out += "_";
    out += std::to_string(id);
  }
  return out;
}

std::string PvpAnswers::cardIdsOf(const Json& cardInfos) {
  std::vector<int32_t> ids;
  for (const Json& entry : listOf(cardInfos)) {
    const int32_t id = platform::toInt32(member(entry, "CardId"));
    // Entries without a positive id are skipped, so the joined text holds valid ids in entry
    // order.
    if (id > 0) ids.push_back(id);
  }
  return joinIds(ids);
}

CardPtr PvpAnswers::seasonCard(const Json& entry) {
  if (!entry.is_object()) return nullptr;
  const int32_t id = platform::toInt32(member(entry, "CardId"));
  if (id <= 0) return nullptr;
  CardPtr card = factory::VoFactory::getInstance().getCardVo(id);
  if (!card) return nullptr;
  // Level and Evolution are set before applyLevelStats, which works out the figures for that
  // level. The entry is filled in last, so values it carries replace the computed ones.
  card->Level = CARD_LEVEL;
  card->Evolution = 1;
  card->Cost = card->EvoCost;
  // The figures of the season level, where the static lists reach it.
  card->applyLevelStats();
  card->fill(entry);
  return card;
}

std::vector<CardPtr> PvpAnswers::seasonCards(const Json& cardInfos) {
  std::vector<CardPtr> out;
  for (const Json& entry : listOf(cardInfos))
    if (CardPtr c = seasonCard(entry)) out.push_back(std::move(c));
  return out;
}

RunePtr PvpAnswers::seasonRune(int32_t runeId) {
  auto rune = factory::VoFactory::getRuneVo(runeId);
  if (!rune) return nullptr;
  // The level is set on a clone, so the rune that getRuneVo handed out keeps its own.
  RunePtr copy = rune->clone();
  copy->Level = RUNE_LEVEL;
  return copy;
}

std::vector<RunePtr> PvpAnswers::seasonRunes(const std::string& runeIds) {
  std::vector<RunePtr> out;
  for (int32_t id : splitIds(runeIds))
    if (RunePtr r = seasonRune(id)) out.push_back(std::move(r));
  return out;
}

// Unlike seasonRunes, the clones keep the level they have in the factory's record.
std::vector<RunePtr> PvpAnswers::staticRunes(const std::string& runeIds) {
  std::vector<RunePtr> out;
  for (int32_t id : splitIds(runeIds))
    if (auto rune = factory::VoFactory::getRuneVo(id)) out.push_back(rune->clone());
  return out;
}

std::string PvpAnswers::runeNames(const std::string& runeIds) {
  std::string out;
  for (int32_t id : splitIds(runeIds)) {
    auto rune = factory::VoFactory::getRuneVo(id);
    if (!rune) continue;
    if (!out.empty()) out += ",";
    out += rune->RuneName;
  }
  return out;
}

std::map<int32_t, PvpDeck> PvpAnswers::decksOf(const Json& groups) {
  std::map<int32_t, PvpDeck> decks;
  for (const Json& group : listOf(groups)) {
    if (!group.is_object()) continue;
    PvpDeck deck;
    deck.groupId = platform::toInt32(member(group, "GroupId"));
    const Json& infos = member(group, "UserCardInfo");
    // UserCardIds decides which cards are in the deck and their order; UserCardInfo is just looked
    // up, by the id as text. An id without an entry there is skipped.
    for (int32_t userCardId : splitIds(member(group, "UserCardIds"))) {
      const std::string key = std::to_string(userCardId);
      if (!infos.is_object() || !infos.contains(key)) continue;
      if (CardPtr c = seasonCard(infos[key])) deck.card.push_back(std::move(c));
    }
    for (int32_t runeId : splitIds(member(group, "UserRuneInfo")))
      if (RunePtr r = seasonRune(runeId)) deck.rune.push_back(std::move(r));
    // If two groups share a GroupId, the later one replaces the earlier.
    decks[deck.groupId] = std::move(deck);
  }
  return decks;
}

Json PvpAnswers::rewardRows(const Json& rankReward, const Json& zoneReward) {
  Json rows = Json::array();
  for (const Json& row : listOf(rankReward)) rows.push_back(row);
  std::vector<std::pair<double, Json>> zones;
  if (zoneReward.is_object())
    for (auto it = zoneReward.begin(); it != zoneReward.end(); ++it) {
      double zone = 0;
      // Zones are compared as numbers, because as text "10" would sort below "9".
      platform::parseNumber(it.key(), zone);
      for (const Json& award : listOf(it.value()))
        zones.emplace_back(zone, Json{{"award", award}, {"BattleId", it.key()}, {"BattleType", "WarZoneReward"}});
    }
  // Highest zone first, after the rank rows. The sort is stable, so awards of one zone keep their
  // order: zone 1 with a and zone 2 with b, c give b, c, a.
  std::stable_sort(zones.begin(), zones.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (auto& [zone, row] : zones) rows.push_back(std::move(row));
  return rows;
}

Json PvpAnswers::zoneRows(int32_t maxZoneId) {
  Json rows = Json::array();
  // With maxZoneId 3, rows 1 to 3 are open and 4 to 6 locked.
  for (int id = 1; id <= 6; ++id) rows.push_back(Json{{"id", id}, {"lock", id > maxZoneId}});
  return rows;
}

}  // namespace card::pvp
