/*
 * Turns the server's evolution answers into plain values and card lists, keeping no state between
 * calls. The readers start at the answer's data member and convert single fields through small
 * shared helpers. The two card pickers walk data.Cards, test the raw entry first and build a card
 * only for an entry that passed, so the result keeps the answer's order.
 */
#include "card/vo/evolution/EvolutionAnswers.h"

#include <nlohmann/json.hpp>

#include "card/factory/VoFactory.h"
#include "card/model/cardGroup/UserCards.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/pvp/PvpAnswers.h"
#include "platform/core/Value.h"

namespace card::evolution {

namespace {

using platform::Json;
using platform::member;

const Json& dataOf(const Json& answer) { return member(answer, "data"); }

int32_t intOf(const Json& entry, const char* key) { return platform::toInt32(member(entry, key)); }

// A text field of the answer's data; the empty text when it is absent.
std::string textOf(const Json& data, const char* key) {
  const Json& v = member(data, key);
  // Null is caught before the conversion, so a field sent as null reads like an absent one.
  return v.is_null() ? std::string() : platform::toText(v);
}

}  // namespace

bool EvolutionAnswers::isUniversal(int32_t cardId) { return universalColour(cardId) != 0; }

int32_t EvolutionAnswers::universalColour(int32_t cardId) {
  switch (cardId) {
    case UNIVERSAL_3:
      return 3;
    case UNIVERSAL_4:
      return 4;
    case UNIVERSAL_5:
      return 5;
    default:
      return 0;
  }
}

int32_t EvolutionAnswers::color(const Json& answer) { return intOf(dataOf(answer), "Color"); }

EvoPrice EvolutionAnswers::price(const Json& answer) {
  const Json& data = dataOf(answer);
  return {intOf(data, "Coins"), textOf(data, "SkillLevel")};
}

EvoSkillResult EvolutionAnswers::skillResult(const Json& answer) {
  const Json& data = dataOf(answer);
  // The braces fill the struct by position; swapping the two texts would still compile, so keep
  // the struct's order.
  return {textOf(data, "SkillNew"), textOf(data, "SkillLevel"), intOf(data, "Coins")};
}

std::vector<int32_t> EvolutionAnswers::skillOffers(const Json& answer) {
  const Json& offers = member(dataOf(answer), "SkillNews");
  std::vector<int32_t> ids;
  if (offers.is_array() || offers.is_object()) {
    for (const Json& v : pvp::PvpAnswers::listOf(offers))
      if (const int32_t id = platform::toInt32(v); id > 0) ids.push_back(id);
  } else {
    ids = pvp::PvpAnswers::splitIds(offers);
  }
  // The cut comes after the filtering: a list of 0, 11, 12, 13, 14 gives 11, 12, 13, as the zero
  // takes no place.
  if (ids.size() > 3) ids.resize(3);
  return ids;
}

std::vector<CardPtr> EvolutionAnswers::targets(const Json& answer, int mode, int32_t evoColor, bool inDeckOnly,
                                               const std::set<std::string>& deckIds) {
  std::vector<CardPtr> out;
  for (const Json& entry : pvp::PvpAnswers::listOf(member(dataOf(answer), "Cards"))) {
    if (!entry.is_object()) continue;
    // The limit is on the static record's stars, whatever the entry says.
    auto fixed = factory::VoFactory::getInstance().getCardVo(platform::toText(member(entry, "CardId")));
    // An equal colour passes: with evoColor 4 a card of colour 4 stays and one of colour 5 goes.
    if (!fixed || fixed->Color > evoColor) continue;
    if (inDeckOnly && !deckIds.count(platform::toText(member(entry, "UserCardId")))) continue;
    const bool evolved = intOf(entry, "Evolution") == 1;
    // Any mode but MODE_REROLL is treated as an evolution. An unevolved card of level 10 then
    // passes, while levels 9 and 11 are dropped; a re-roll ignores the level.
    if (mode == MODE_REROLL ? !evolved : (evolved || intOf(entry, "Level") != EVOLVE_LEVEL)) continue;
    if (CardPtr card = cardGroup::userCardOf(entry)) out.push_back(std::move(card));
  }
  return out;
}

std::vector<CardPtr> EvolutionAnswers::materials(const Json& answer, const card::CardVo& target, int mode,
                                                 const std::set<std::string>& deckIds) {
  std::vector<CardPtr> out;
  for (const Json& entry : pvp::PvpAnswers::listOf(member(dataOf(answer), "Cards"))) {
    if (!entry.is_object()) continue;
    const int32_t cardId = intOf(entry, "CardId");
    // The target cannot be its own material; further copies share its CardId but not its
    // UserCardId.
    if (intOf(entry, "UserCardId") == target.UserCardId) continue;
    const int32_t stands = universalColour(cardId);
    if (cardId != target.CardId && !stands) continue;
    // For a target of colour 4, card 6002 stands for 4 and stays, while 6001 stands for 3 and is
    // dropped.
    if (stands && stands != target.Color) continue;
    // Unlike in targets, a level above 10 is accepted here, so an unevolved copy of level 12 can
    // be material. A re-roll skips this test and takes evolved or low-level copies too.
    if (mode == MODE_EVOLVE && !stands && (intOf(entry, "Evolution") == 1 || intOf(entry, "Level") < EVOLVE_LEVEL))
      continue;
    if (deckIds.count(platform::toText(member(entry, "UserCardId")))) continue;
    if (CardPtr card = cardGroup::userCardOf(entry)) out.push_back(std::move(card));
  }
  return out;
}

}  // namespace card::evolution
