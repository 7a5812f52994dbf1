// Arbitrary answer texts as the deck list, the player's card and rune lists
// and the enhancement lists, against a small static table: the records are
// made from the entries they can be made from, nothing else, with no crash
// and no read past a level list; the coin estimate over what came is
// always whole tens.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "card/controller/upgrade/StrengController.h"
#include "card/factory/VoFactory.h"
#include "card/model/cardGroup/CardEditModel.h"
#include "card/model/upgrade/UpgradeModel.h"

namespace {

void loadTables() {
  (void)card::factory::VoFactory::initCard(platform::Json::parse(R"({"data":{"Cards":[
    {"CardId":1,"Cost":3,"EvoCost":4,"Color":1,"Race":1,"HpArray":[1,2,3],"AttackArray":[4,5,6],"ExpArray":[0,10]},
    {"CardId":2,"Cost":9,"Color":5,"Race":98,"HpArray":[],"AttackArray":[7]}]}})"));
  (void)card::factory::VoFactory::initRune(
      platform::Json::parse(R"({"data":{"Runes":[{"RuneId":1,"Color":3,"ExpArray":[0,100]}]}})"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool loaded = (loadTables(), true);
  (void)loaded;
  platform::Json answer = platform::Json::parse(data, data + size, nullptr, false);
  if (answer.is_discarded()) return 0;
  auto& deck = card::cardGroup::CardEditModel::getInstance();
  deck.getUserCardGroupRes(answer);
  deck.getUserCardRes(answer);
  deck.getUserRunesRes(answer);
  for (const auto& c : deck.userCardInfo.cards)
    if (c->CardId != 1 && c->CardId != 2) std::abort();
  auto& upgrade = card::upgrade::UpgradeModel::getInstance();
  upgrade.groupRes(answer);
  auto cards = upgrade.cardsRes(answer);
  (void)upgrade.runesRes(answer);
  for (const auto& c : cards)
    if (c->Race == 98) std::abort();
  if (!cards.empty()) {
    const int32_t coins = card::upgrade::StrengController::cardCoinEstimate(*cards[0], cards, 10);
    if (coins % 10 != 0) std::abort();
  }
  return 0;
}
