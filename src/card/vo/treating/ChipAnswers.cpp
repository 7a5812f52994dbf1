/*
 * Turns JSON answers about card chips into plain records. The readers walk a list from the answer,
 * pass over members that are not objects and keep the accepted rest in answer order. Nothing is
 * stored between calls, but VoFactory's card table has to be filled first: while it is empty,
 * chipList and decompose find no entries.
 */
#include "card/vo/treating/ChipAnswers.h"

#include <nlohmann/json.hpp>

#include "card/factory/VoFactory.h"
#include "card/model/cardGroup/UserCards.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/pvp/PvpAnswers.h"
#include "platform/core/Value.h"

namespace card::treating {

namespace {

using platform::Json;
using platform::member;

int32_t intOf(const Json& entry, const char* key) { return platform::toInt32(member(entry, key)); }

// The table is keyed by the id as decimal text; a key whose record is empty counts as unknown too.
bool known(int32_t cardId) {
  const auto& table = factory::VoFactory::getInstance().cardVoDictionary;
  auto it = table.find(std::to_string(cardId));
  return it != table.end() && it->second;
}

}  // namespace

ChipList ChipAnswers::chipList(const Json& answer) {
  ChipList list;
  for (const Json& e : pvp::PvpAnswers::listOf(member(member(answer, "data"), "CardChips"))) {
    if (!e.is_object()) continue;
    // The values fill ChipEntry by position, and all are int32_t, so a swapped pair would still
    // compile.
    ChipEntry entry{intOf(e, "CardId"), intOf(e, "ChipNum"), intOf(e, "ChipAmount"), intOf(e, "Coins")};
    if (!known(entry.CardId)) continue;
    list.entries.push_back(entry);
  }
  list.num3 = intOf(answer, "supernum3");
  list.num4 = intOf(answer, "supernum4");
  list.num5 = intOf(answer, "supernum5");
  return list;
}

std::vector<ChipRow> ChipAnswers::rows(const std::vector<ChipEntry>& entries) {
  std::vector<ChipRow> out;
  // Five entries give the rows 0-1, 2-3 and 4 alone.
  for (size_t i = 0; i < entries.size(); i += 2) {
    ChipRow row{entries[i], std::nullopt};
    if (i + 1 < entries.size()) row.right = entries[i + 1];
    out.push_back(row);
  }
  return out;
}

DecomposeResult ChipAnswers::decompose(const Json& answer) {
  DecomposeResult result;
  for (const Json& g : pvp::PvpAnswers::listOf(member(answer, "data"))) {
    if (!g.is_object()) continue;
    ChipGain gain{intOf(g, "ChipId"), intOf(g, "ChipNum")};
    if (!known(gain.ChipId)) continue;
    result.gains.push_back(gain);
  }
  result.perfect = platform::toFlag(member(answer, "perfect"));
  return result;
}

std::vector<CardPtr> ChipAnswers::decomposable(const Json& answer, const std::set<std::string>& deckIds) {
  std::vector<CardPtr> out;
  for (const Json& entry : pvp::PvpAnswers::listOf(member(member(answer, "data"), "Cards"))) {
    if (!entry.is_object()) continue;
    if (deckIds.count(platform::toText(member(entry, "UserCardId")))) continue;
    auto fixed = factory::VoFactory::getInstance().getCardVo(platform::toText(member(entry, "CardId")));
    // The limits test the static record, so the null check must come first. Colour 4 and race 4
    // pass; colour 3 or race 5 is dropped.
    if (!fixed || fixed->CanDecompose == 0 || fixed->Color < 4 || fixed->Race > 4) continue;
    if (CardPtr card = cardGroup::userCardOf(entry)) out.push_back(std::move(card));
  }
  return out;
}

}  // namespace card::treating
