#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::sell {

// The requests of the sell screen: the decks (whose members are never
// offered), the player's cards and runes, the price of a choice and the
// sale itself. The price is the server's; the client only adds the value of
// a successful sale to the coins it shows.
class SellModel : public ria::Model<SellModel> {
 public:
  // UserCardIds and UserRuneIds (as texts) that stand in at least one deck,
  // each once, rebuilt from every deck answer.
  std::vector<std::string> inGroupCards;
  std::vector<std::string> inGroupRunes;
  // The value handed over with the sale last sent; the coins rise by it when
  // that sale succeeds.
  int32_t totalValue = 0;

  void getCardGroup();
  void getUserCardReq();
  void getUserRuneReq();
  // The price of the choice; the answer carries the number it was asked
  // with, so that only the latest one is shown.
  void getValueCount(const std::string& cardIds, const std::string& runeIds, uint64_t ticket);
  // The sale of the records (std::shared_ptr<CardVo> and <RuneVo>); nothing
  // goes out, and a tip shows, when both lists are empty. True when the
  // request went out.
  bool sellItemReq(const std::vector<std::any>& cards, const std::vector<std::any>& runes, int32_t value);

  // Answer readers, open to the tests and the fuzzer.
  void groupRes(const platform::Json& answer);
  // The cards and runes of a list answer outside every deck whose static
  // record is known, in answer order.
  std::vector<std::shared_ptr<card::CardVo>> cardsRes(const platform::Json& answer) const;
  std::vector<std::shared_ptr<card::RuneVo>> runesRes(const platform::Json& answer) const;
  // The price text of a value answer (data.Coins as text); none without it.
  static std::optional<std::string> saleValue(const platform::Json& answer);

  // The ids of the records joined by "_" as the requests send them; records
  // of the other kind are skipped.
  static std::string cardIds(const std::vector<std::any>& cards);
  static std::string runeIds(const std::vector<std::any>& runes);
};

}  // namespace card::sell
