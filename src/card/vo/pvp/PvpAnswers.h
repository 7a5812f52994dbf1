#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace card::card {
class CardVo;
class RuneVo;
}  // namespace card::card

namespace card::pvp {

using CardPtr = std::shared_ptr<card::CardVo>;
using RunePtr = std::shared_ptr<card::RuneVo>;

// One deck of the season's hall: its cards in slot order, its runes in slot
// order and its group id.
struct PvpDeck {
  std::vector<CardPtr> card;
  std::vector<RunePtr> rune;
  int32_t groupId = 0;
};

// The readers of the season's answers. The server sends several lists either
// as an array or as an object whose values come in turn, and every id list as
// decimal ids joined by "_". Whatever an answer holds, these readers give a
// well-formed result: a missing field reads as its default, a piece of an id
// list that is empty or not a number is skipped, an id the static tables lack
// is left out.
class PvpAnswers {
 public:
  // The season's card and rune levels.
  static constexpr int32_t CARD_LEVEL = 15;
  static constexpr int32_t RUNE_LEVEL = 4;

  // An array's elements, or an object's values in the order they came;
  // nothing for any other value.
  static std::vector<platform::Json> listOf(const platform::Json& value);
  // The ids of a "_"-joined list, in order; pieces that are empty, not
  // decimal digits or beyond a 32-bit id are skipped.
  static std::vector<int32_t> splitIds(const std::string& text);
  // The same from an answer value (a text, or a lone number).
  static std::vector<int32_t> splitIds(const platform::Json& value);
  static std::string joinIds(const std::vector<int32_t>& ids);
  // The CardId of every card entry of a CardInfos list, in order, joined by
  // "_"; an entry without a positive CardId is skipped.
  static std::string cardIdsOf(const platform::Json& cardInfos);

  // A season card: a copy of the static card of the entry's CardId at level
  // 15, evolved, costing its EvoCost, with the entry's own fields over it;
  // none when the static table lacks the card.
  static CardPtr seasonCard(const platform::Json& entry);
  // The season cards of a CardInfos list, in answer order.
  static std::vector<CardPtr> seasonCards(const platform::Json& cardInfos);
  // A copy of the static rune at level 4; none when the table lacks it.
  static RunePtr seasonRune(int32_t runeId);
  static std::vector<RunePtr> seasonRunes(const std::string& runeIds);
  // The static runes themselves, as the rune list shows them (copies that
  // nothing writes), and their names joined by ",".
  static std::vector<RunePtr> staticRunes(const std::string& runeIds);
  static std::string runeNames(const std::string& runeIds);

  // The hall's decks by group id, from the answer's Groups: cards in the
  // order of UserCardIds, each from its UserCardInfo entry; runes in the
  // order of UserRuneInfo.
  static std::map<int32_t, PvpDeck> decksOf(const platform::Json& groups);

  // The rank-reward list: the rank rows as they come, then one row {award,
  // BattleId, BattleType "WarZoneReward"} per award of every zone, the
  // highest zone first.
  static platform::Json rewardRows(const platform::Json& rankReward, const platform::Json& zoneReward);
  // The six zones {id, lock}, locked above the highest open zone.
  static platform::Json zoneRows(int32_t maxZoneId);
};

}  // namespace card::pvp
