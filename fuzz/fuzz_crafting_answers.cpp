// Arbitrary answer texts as the evolution and card-chip answers, against a
// small static table: the colour limit, prices, skill results and offers,
// the target and material lists, the deck set, the chip list and its rows,
// the decomposition's gains and the decompose list are read without a
// crash; every record made stands for a card of the table, every row holds
// what the list held, and the universal rule never counts below none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "card/factory/VoFactory.h"
#include "card/model/cardGroup/UserCards.h"
#include "card/view/treating/ComposeItem.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/evolution/EvolutionAnswers.h"
#include "card/vo/treating/ChipAnswers.h"
#include "platform/core/Value.h"

namespace {

using card::evolution::EvolutionAnswers;
using card::treating::ChipAnswers;

void loadTables() {
  (void)card::factory::VoFactory::initCard(platform::Json::parse(R"({"data":{"Cards":[
    {"CardId":1,"Color":4,"Race":2,"CanDecompose":1,"FragmentCanUse":3,"ExpArray":[0,5]},
    {"CardId":2,"Color":5,"Race":100,"CanDecompose":1},{"CardId":6002,"Color":4,"Race":97}]}})"));
}

bool known(int32_t id) { return id == 1 || id == 2 || id == 6002; }

void checkCards(const std::vector<std::shared_ptr<card::card::CardVo>>& list) {
  for (const auto& c : list)
    if (!c || !known(c->CardId)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool loaded = (loadTables(), true);
  (void)loaded;
  const std::string text(reinterpret_cast<const char*>(data), size);
  platform::Json answer = platform::Json::parse(text, nullptr, false);
  if (answer.is_discarded()) return 0;

  (void)EvolutionAnswers::color(answer);
  (void)EvolutionAnswers::price(answer);
  (void)EvolutionAnswers::skillResult(answer);
  const auto offers = EvolutionAnswers::skillOffers(answer);
  if (offers.size() > 3) std::abort();
  for (int32_t id : offers)
    if (id <= 0) std::abort();
  const auto decks = card::cardGroup::deckCardIds(answer);
  for (int mode : {EvolutionAnswers::MODE_EVOLVE, EvolutionAnswers::MODE_REROLL}) {
    const auto targets = EvolutionAnswers::targets(answer, mode, 5, false, decks);
    checkCards(targets);
    for (const auto& t : targets) checkCards(EvolutionAnswers::materials(answer, *t, mode, decks));
  }

  const auto chips = ChipAnswers::chipList(answer);
  const auto rows = ChipAnswers::rows(chips.entries);
  if (rows.size() != (chips.entries.size() + 1) / 2) std::abort();
  for (const auto& e : chips.entries) {
    if (!known(e.CardId)) std::abort();
    for (bool on : {false, true}) {
      const auto s = card::treating::ComposeItem::rule(e.CardId, e.ChipNum, e.ChipAmount, chips.num4, 3, on);
      if (s.count < 0 && !EvolutionAnswers::isUniversal(e.CardId)) std::abort();
    }
  }
  for (const auto& g : ChipAnswers::decompose(answer).gains)
    if (!known(g.ChipId)) std::abort();
  checkCards(ChipAnswers::decomposable(answer, decks));
  return 0;
}
