#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::upgrade {

// The enhancement requests. The card and rune lists are fetched anew for
// each choice and split into what stands in a deck and what does not; a
// card or rune in a deck is never offered as a material.
class UpgradeModel : public ria::Model<UpgradeModel> {
 public:
  void getLegionInfo();
  void getUserCardGroup();
  void getUserCards();
  void getUserRunes();
  void strengCardPreview(const std::shared_ptr<card::CardVo>& card, const std::string& ids);
  void strengRunePreview(const std::shared_ptr<card::RuneVo>& rune, const std::string& ids);
  // The rune coin estimate: the rune preview without the busy overlay; the
  // answer carries the ticket it was asked with.
  void strengRuneEstimate(int32_t userRuneId, const std::string& ids, uint64_t ticket);
  void cardUpgrade(const std::shared_ptr<card::CardVo>& card, const std::string& ids);
  void runeUpgrade(const std::shared_ptr<card::RuneVo>& rune, const std::string& ids);

  // Answer handlers, open to the tests. The list answers return the records
  // outside every deck, in answer order.
  void legionRes(const platform::Json& answer);
  void groupRes(const platform::Json& answer);
  std::vector<std::shared_ptr<card::CardVo>> cardsRes(const platform::Json& answer);
  std::vector<std::shared_ptr<card::RuneVo>> runesRes(const platform::Json& answer);

  // Ids (as text) of every card and rune in any deck.
  std::set<std::string> groupCards;
  std::set<std::string> groupRunes;
  std::vector<std::shared_ptr<card::CardVo>> groupCardVos;
  std::vector<std::shared_ptr<card::RuneVo>> groupRuneVos;
  // The lists last handed out, outside every deck.
  std::vector<std::shared_ptr<card::CardVo>> freeCards;
  std::vector<std::shared_ptr<card::RuneVo>> freeRunes;
  // The target of the latest preview or enhancement of each kind.
  std::shared_ptr<card::CardVo> strengCard;
  std::shared_ptr<card::RuneVo> strengRune;
};

}  // namespace card::upgrade
