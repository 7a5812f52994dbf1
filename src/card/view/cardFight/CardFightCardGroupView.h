#pragma once
#include <memory>
#include <vector>

#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::card {
class CardVo;
class ItemBase;
}  // namespace card::card

namespace card::cardFight {

// A player's tournament card group: the seven deployed cards with the prize
// label, their HP and attack sums, the player's figures, and for the
// player's own editable group the edit and change-cards buttons.
class CardFightCardGroupView : public ria::ViewComponent {
 public:
  using CardPtr = std::shared_ptr<card::CardVo>;
  using Cards = std::vector<CardPtr>;

  CardFightCardGroupView();
  const char* className() const override { return "CardFightCardGroupView"; }

  void setHeroCards(const Cards& deployed, int prizeId, const Cards& pack);
  void setRaceType(const platform::Json& data, int type, bool editable);
  void dispose() override;
  void setNull();

  // The sums of the deployed cards' level entries, read within bounds.
  static int hpSum(const Cards& cards);
  static int attackSum(const Cards& cards);

  Cards cards, allCards;
  int rewards = 0;
  int raceType = 0;
  int resetTimes = 0;
  int resetPrice = 0;
  bool editable = false;
  // The answer named deployed cards that its pack cannot give.
  bool mismatched = false;
  std::vector<card::ItemBase*> cardSmalls;

  void tapReturn();
  void tapSwitch();

 private:
  platform::Sprite* ui_ = nullptr;
};

}  // namespace card::cardFight
