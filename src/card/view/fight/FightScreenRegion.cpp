/*
 * Keeps one side's field row and hand as lists of weak references, and each operation that changes
 * where a card belongs updates them. Most operations then lift the card to the top and leave a
 * mode in animationStatus that names the motion to play. The code here does not set that mode back
 * to ANIMATION_NONE, and FightView takes no hand choice until it is. Emptied entries stay as gaps,
 * so other cards keep their index until one of the two reset methods closes the row.
 */
#include "card/view/fight/FightScreenRegion.h"

#include <algorithm>

namespace card::fight {

FightScreenRegion::FightScreenRegion() : fightCardArea(FIELD_SLOTS_AT_START), fightReadyCardArea(HAND_SLOTS) {}

// Gaps left of the rightmost card are passed over: with cards at 0 and 2 the answer is 3, not 1.
// With a card at 9 in a row of ten, the row grows to eleven, so the answer can always be used as
// an index.
int32_t FightScreenRegion::getLastEmptyIdxOfFightArea() {
  int32_t last = -1;
  for (size_t i = 0; i < fightCardArea.size(); ++i)
    if (fightCardArea[i].get()) last = static_cast<int32_t>(i);
  int32_t idx = last + 1;
  if (static_cast<size_t>(idx) >= fightCardArea.size()) fightCardArea.resize(static_cast<size_t>(idx) + 1);
  return idx;
}

int32_t FightScreenRegion::getEmptyIdxOfReadyArea() const {
  for (size_t i = 0; i < fightReadyCardArea.size(); ++i)
    if (!fightReadyCardArea[i].get()) return static_cast<int32_t>(i);
  return static_cast<int32_t>(fightReadyCardArea.size());
}

namespace {
int32_t indexIn(const std::vector<FightScreenRegion::CardRef>& list, const FightScreenCard* card) {
  // Without this test a null card would match the first empty entry and seem to be on the board.
  if (!card) return -1;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == card) return static_cast<int32_t>(i);
  return -1;
}

void compact(std::vector<FightScreenRegion::CardRef>& list, size_t minSize) {
  std::vector<FightScreenRegion::CardRef> kept;
  for (auto& ref : list)
    if (ref.get()) kept.push_back(ref);
  // Cards keep their order and the tail is padded with empty entries: twelve entries holding seven
  // cards shrink to ten for the field, while twelve cards stay twelve.
  kept.resize(std::max(minSize, kept.size()));
  list = std::move(kept);
}
}  // namespace

int32_t FightScreenRegion::fieldIndexOf(const FightScreenCard* card) const { return indexIn(fightCardArea, card); }
int32_t FightScreenRegion::handIndexOf(const FightScreenCard* card) const { return indexIn(fightReadyCardArea, card); }

bool FightScreenRegion::hasFieldCard() const {
  return std::any_of(fightCardArea.begin(), fightCardArea.end(), [](const CardRef& r) { return r.get() != nullptr; });
}

void FightScreenRegion::removeFromLists(const FightScreenCard* card) {
  for (auto& ref : fightCardArea)
    if (ref.refersTo(card)) ref.reset();
  for (auto& ref : fightReadyCardArea)
    if (ref.refersTo(card)) ref.reset();
}

void FightScreenRegion::bringOnTop(FightScreenCard& card) { addChild(&card); }

void FightScreenRegion::createCard(FightScreenCard& card) {
  card.resetData();
  card.setVisible(true);
  bringOnTop(card);
}

void FightScreenRegion::addCardToReadyPos(FightScreenCard& card, int32_t i) {
  if (i < 0 || i >= HAND_SLOTS) return;
  // Leaving both lists first keeps the card from being listed twice when it comes from the field
  // or from another hand slot.
  removeFromLists(&card);
  fightReadyCardArea[static_cast<size_t>(i)] = &card;
  bringOnTop(card);
  animationStatus = ANIMATION_SINGLE_CARD_MOVE;
}

void FightScreenRegion::addCardToFightPos(FightScreenCard& card, int32_t i) {
  if (i < 0) return;
  removeFromLists(&card);
  if (static_cast<size_t>(i) >= fightCardArea.size()) fightCardArea.resize(static_cast<size_t>(i) + 1);
  fightCardArea[static_cast<size_t>(i)] = &card;
  bringOnTop(card);
  animationStatus = ANIMATION_SINGLE_CARD_MOVE;
}

void FightScreenRegion::addSelectCardToFightPos(FightScreenCard& card, int32_t i) {
  if (i < 0) return;
  // Only the field list is cleared. The hand entry must stay, because clearReadyCardCache in
  // FightView looks up the hand index to send the card back.
  for (auto& ref : fightCardArea)
    if (ref.refersTo(&card)) ref.reset();
  if (static_cast<size_t>(i) >= fightCardArea.size()) fightCardArea.resize(static_cast<size_t>(i) + 1);
  fightCardArea[static_cast<size_t>(i)] = &card;
  bringOnTop(card);
  animationStatus = ANIMATION_SINGLE_CARD_MOVE;
}

void FightScreenRegion::cardToTomb(FightScreenCard& card) {
  removeFromLists(&card);
  bringOnTop(card);
  animationStatus = ANIMATION_SINGLE_CARD_MOVE;
}

void FightScreenRegion::cardToStack(FightScreenCard& card) {
  removeFromLists(&card);
  bringOnTop(card);
  animationStatus = ANIMATION_SINGLE_CARD_MOVE;
}

void FightScreenRegion::callBackCard(FightScreenCard& card) {
  card.setVisible(true);
  bringOnTop(card);
}

void FightScreenRegion::cardDisappear(FightScreenCard& card) {
  removeFromLists(&card);
  animationStatus = ANIMATION_CARD_EFFECT;
}

void FightScreenRegion::removeCard(FightScreenCard& card) { removeFromLists(&card); }

void FightScreenRegion::addCard(FightScreenCard& card) { bringOnTop(card); }

void FightScreenRegion::setFightCardCircle(int32_t first) {
  curCircleIdx = std::max(0, first);
  // An empty row still moves its window, but no motion is announced because there is no card to
  // fly.
  if (hasFieldCard()) animationStatus = ANIMATION_CHANGE_FIGHT_AREA;
}

void FightScreenRegion::resetFightCardPos() {
  compact(fightCardArea, FIELD_SLOTS_AT_START);
  // Closing the gaps changes the indexes, so an old window start could point past the cards.
  curCircleIdx = 0;
  animationStatus = ANIMATION_RESET_CARD_POS;
}

void FightScreenRegion::resetReadyCardPos() {
  compact(fightReadyCardArea, HAND_SLOTS);
  // compact sets only a least length; this fixes the hand at exactly five entries, the count by
  // which FightView indexes it.
  fightReadyCardArea.resize(HAND_SLOTS);
  animationStatus = ANIMATION_RESET_CARD_POS;
}

void FightScreenRegion::updateCardData() {
  for (auto& ref : fightReadyCardArea) {
    FightScreenCard* card = ref.get();
    if (!card) continue;
    if (card->curWait > 0) card->curWait -= 1;
    card->updateWait();
  }
}

}  // namespace card::fight
