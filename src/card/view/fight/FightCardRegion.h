#pragma once
#include <optional>
#include <vector>

#include "card/view/fight/FightCard.h"
#include "card/view/fight/FightScreenRegion.h"
#include "card/view/fight/RuneArea.h"
#include "platform/display/Geom.h"

namespace card::fight {

// One side's half of the board on the screen: it flies the cards between
// deck, hand, field and tomb with an eased step per battle tick, pages and
// closes up the field, and in effect mode steps the figures and fades of
// every card of the battle.
class FightCardRegion : public FightScreenRegion {
 public:
  static constexpr double EASING = 0.8;

  // bottom: the viewer's side, field above the hand.
  explicit FightCardRegion(bool bottom = true);
  ~FightCardRegion() override;

  std::vector<platform::DisplayObject*> fightCardCircle;
  std::vector<platform::DisplayObject*> fightReadyCardCircle;
  HeadIconInFight* headIconInFight = nullptr;
  RuneArea* runeArea = nullptr;

  void createCard(FightScreenCard& card) override;
  void addCardToReadyPos(FightScreenCard& card, int32_t i) override;
  void addCardToFightPos(FightScreenCard& card, int32_t i) override;
  void addSelectCardToFightPos(FightScreenCard& card, int32_t i) override;
  void removeCardFromFightPos(FightScreenCard& card, int32_t i);
  void setCardToReadyPos(FightScreenCard& card, int32_t i);
  void cardToTomb(FightScreenCard& card) override;
  void cardToStack(FightScreenCard& card) override;
  void callBackCard(FightScreenCard& card) override;
  void cardDisappear(FightScreenCard& card) override;
  void removeCard(FightScreenCard& card) override;
  void setFightCardCircle(int32_t first) override;
  void resetFightCardPos() override;
  void resetReadyCardPos() override;
  void updateHandler() override;

  // The board restore of a live battle: the places emptied, then each card
  // put straight into the next free place with the figures the server
  // kept, then every card set down where its place is (no flight).
  void resetAllCardArea();
  void addCardToReadyArea(FightScreenCard& card, int32_t attack, int32_t hp, int32_t wait);
  void addCardToFightArea(FightScreenCard& card, int32_t attack, int32_t hp, int32_t wait);
  void addCardToTomb(FightScreenCard& card, int32_t attack, int32_t hp, int32_t wait);
  void updateAllCardsStatus();

  void setHeadIcon(int32_t cardId) override;
  void setNickName(const std::string& name) override;
  void setLevel(int32_t level) override;
  void setRemainCardNum(int32_t n) override;
  void setHp(int32_t hp) override;
  void setCurHp(int32_t hp) override;
  void setRunes(const std::vector<RuneData*>& runes) override;
  void setRuneSkillEffect(const std::string& uuid, double power, bool active, bool grey) override;
  void heroHpChanged(int32_t value) override;
  int32_t curShowValue() const override;

  // The tomb slot's origin in stage coordinates.
  std::optional<platform::Point> getTombGlobalPos() const;
  platform::DisplayObject* tomb() const { return tomb_; }
  platform::DisplayObject* fieldArea() const { return fieldArea_; }
  size_t pendingMoves() const { return moves_.size(); }

 private:
  struct Move {
    platform::WeakRef<FightScreenCard> card;
    platform::DisplayObject* slot = nullptr;
    platform::Rectangle rect;
  };
  platform::Rectangle targetOf(const Move& m) const;
  platform::DisplayObject* visibleSlotOf(int32_t i) const;
  void moveTo(FightScreenCard& card, platform::DisplayObject* slot, bool clear);
  void moveToRect(FightScreenCard& card, const platform::Rectangle& rect);
  // One step; true when the card arrived.
  bool step(Move& m, bool multi);
  void stepEffects();
  void finish(const char* event);

  bool bottom_;
  platform::Sprite* area_ = nullptr;
  platform::DisplayObject* fieldArea_ = nullptr;
  platform::DisplayObject* handArea_ = nullptr;
  platform::DisplayObject* tomb_ = nullptr;
  std::vector<Move> moves_;
};

}  // namespace card::fight
