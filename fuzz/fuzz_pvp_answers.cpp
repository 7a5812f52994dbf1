// Arbitrary answer texts as the war-zone season's answers, against a small
// static table: the array-or-object lists, the "_"-joined id lists, the
// drafted cards (CardInfos), the hall's decks and the reward rows are read
// without a crash; every record made stands for a card or rune of the
// table, at the season's levels, and every id read back is a plain id.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "card/factory/VoFactory.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "card/vo/pvp/PvpAnswers.h"
#include "platform/core/Value.h"

namespace {

using card::pvp::PvpAnswers;

void loadTables() {
  (void)card::factory::VoFactory::initCard(platform::Json::parse(R"({"data":{"Cards":[
    {"CardId":1,"Cost":3,"EvoCost":4,"HpArray":[1,2],"AttackArray":[4]},{"CardId":3,"EvoCost":9}]}})"));
  (void)card::factory::VoFactory::initRune(platform::Json::parse(R"({"data":{"Runes":[{"RuneId":2}]}})"));
}

void checkIds(const std::string& joined) {
  for (int32_t id : PvpAnswers::splitIds(joined))
    if (id < 0) std::abort();
  // What is written back reads back the same.
  const std::string again = PvpAnswers::joinIds(PvpAnswers::splitIds(joined));
  if (PvpAnswers::joinIds(PvpAnswers::splitIds(again)) != again) std::abort();
}

// A season card stands for a card of the table.
void checkCard(const card::pvp::CardPtr& c) {
  if (!c || (c->CardId != 1 && c->CardId != 3)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool loaded = (loadTables(), true);
  (void)loaded;
  const std::string text(reinterpret_cast<const char*>(data), size);
  checkIds(text);
  platform::Json answer = platform::Json::parse(text, nullptr, false);
  if (answer.is_discarded()) return 0;
  const platform::Json& d = platform::member(answer, "data");
  for (const char* key : {"OptionalCardIds", "SelectedCardIds", "Skills", "usableRuneIds"}) {
    const platform::Json& v = platform::member(d, key);
    for (int32_t id : PvpAnswers::splitIds(v))
      if (id < 0) std::abort();
    if (v.is_string()) checkIds(v.get<std::string>());
  }
  const platform::Json& infos = platform::member(d, "CardInfos");
  for (const auto& c : PvpAnswers::seasonCards(infos)) checkCard(c);
  checkIds(PvpAnswers::cardIdsOf(infos));
  for (const auto& r : PvpAnswers::seasonRunes(platform::toText(platform::member(d, "usableRuneIds"))))
    if (!r || r->RuneId != 2 || r->Level != PvpAnswers::RUNE_LEVEL) std::abort();
  for (const auto& [id, deck] : PvpAnswers::decksOf(platform::member(d, "Groups"))) {
    if (deck.groupId != id) std::abort();
    for (const auto& c : deck.card) checkCard(c);
  }
  (void)PvpAnswers::listOf(platform::member(d, "Opponents"));
  const platform::Json rows =
      PvpAnswers::rewardRows(platform::member(d, "RankReward"), platform::member(d, "WarZoneReward"));
  if (!rows.is_array()) std::abort();
  // A whole answer may stand where a season card's entry does.
  if (auto c = PvpAnswers::seasonCard(d)) checkCard(c);
  return 0;
}
