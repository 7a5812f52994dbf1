#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "card/view/fight/FightScreenCard.h"
#include "platform/core/Trackable.h"
#include "platform/display/Sprite.h"

namespace card::fight {

class RuneData;

// One side's half of the battle board as the playback sees it: the logical
// field row (any length, five slots in view from curCircleIdx), the five
// hand slots, the deck at the head icon, the tomb, and the hero's HP ball
// and rune slots. The lists are kept here, so the screen and any stand-in
// agree on where every card is; the screen overrides the card operations to
// fly the cards (calling these first) and raises the FightEvent that ends
// each move when it has played.
class FightScreenRegion : public platform::Sprite {
 public:
  using CardRef = platform::WeakRef<FightScreenCard>;

  static constexpr int ANIMATION_NONE = 0;
  static constexpr int ANIMATION_SINGLE_CARD_MOVE = 1;
  static constexpr int ANIMATION_RESET_CARD_POS = 2;
  static constexpr int ANIMATION_CHANGE_FIGHT_AREA = 3;
  static constexpr int ANIMATION_CARD_EFFECT = 4;
  static constexpr int HAND_SLOTS = 5;
  static constexpr int VISIBLE_FIELD_SLOTS = 5;
  static constexpr int FIELD_SLOTS_AT_START = 10;

  FightScreenRegion();

  std::vector<CardRef> fightCardArea;
  std::vector<CardRef> fightReadyCardArea;
  int32_t curCircleIdx = 0;
  int32_t animationStatus = ANIMATION_NONE;

  // The index just right of the rightmost field card (0 on an empty field);
  // the row grows by one entry when that index is past its end.
  int32_t getLastEmptyIdxOfFightArea();
  // The first empty hand index, or 5 when the hand is full.
  int32_t getEmptyIdxOfReadyArea() const;
  // The card's field index, or -1 when it is not on the field.
  int32_t fieldIndexOf(const FightScreenCard* card) const;
  int32_t handIndexOf(const FightScreenCard* card) const;
  bool hasFieldCard() const;
  // Takes the card out of the field and the hand lists.
  void removeFromLists(const FightScreenCard* card);

  // Card operations. The lists change here; a screen adds the look and the
  // motion and ends each with its event.
  // A card enters from the deck: placed on the head icon, on top.
  virtual void createCard(FightScreenCard& card);
  // To hand slot i (nothing but the look at 5 or more); single move.
  virtual void addCardToReadyPos(FightScreenCard& card, int32_t i);
  // To field index i; single move.
  virtual void addCardToFightPos(FightScreenCard& card, int32_t i);
  // The player's tentative choice: onto the field, still listed in the hand.
  virtual void addSelectCardToFightPos(FightScreenCard& card, int32_t i);
  // A card dies: to the tomb; single move.
  virtual void cardToTomb(FightScreenCard& card);
  // Back into the deck; single move, hidden on arrival.
  virtual void cardToStack(FightScreenCard& card);
  // Back from the tomb: placed on the tomb, shown, on top; no move.
  virtual void callBackCard(FightScreenCard& card);
  // Leaves the battle: its fade runs in effect mode and it leaves the board.
  virtual void cardDisappear(FightScreenCard& card);
  // Out of this side's lists, to be handed to the other side with addCard.
  virtual void removeCard(FightScreenCard& card);
  // Moved onto this region, on top.
  virtual void addCard(FightScreenCard& card);
  // Pages the field so that index first is the first slot in view; a
  // multi move only when the field holds a card.
  virtual void setFightCardCircle(int32_t first);
  // Closes the field's gaps and returns the view to the first slots; always
  // a multi move.
  virtual void resetFightCardPos();
  // Closes the hand's gaps; always a multi move.
  virtual void resetReadyCardPos();
  // A new round: every hand card counts its wait down by one, not below 0.
  virtual void updateCardData();
  // One tick of the moves and effects.
  virtual void updateHandler() {}

  // The side's figures.
  virtual void setHeadIcon(int32_t cardId) { (void)cardId; }
  virtual void setNickName(const std::string& name) { (void)name; }
  virtual void setLevel(int32_t level) { (void)level; }
  virtual void setRemainCardNum(int32_t n) { (void)n; }
  // The HP ball's full value (also its current one), and its current value.
  virtual void setHp(int32_t hp) { heroHp_ = hp; }
  virtual void setCurHp(int32_t hp) { heroHp_ = hp; }
  // The side's runes into rune slots 0 to 3.
  virtual void setRunes(const std::vector<RuneData*>& runes) { (void)runes; }
  // The rune slot of that rune: power left (0 to 1), active effect or not,
  // grey icon or coloured.
  virtual void setRuneSkillEffect(const std::string& uuid, double power, bool active, bool grey) {
    (void)uuid, (void)power, (void)active, (void)grey;
  }
  // The hero's HP ball shows a change; the region's effect mode plays it.
  virtual void heroHpChanged(int32_t value) { heroHp_ += value; }
  // The HP the ball shows.
  virtual int32_t curShowValue() const { return heroHp_; }

 protected:
  // Moves a card onto this region, on top of its children.
  void bringOnTop(FightScreenCard& card);

 private:
  int32_t heroHp_ = 0;
};

}  // namespace card::fight
