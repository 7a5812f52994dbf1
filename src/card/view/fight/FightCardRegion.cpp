/*
 * Queues card flights in moves_ and plays them tick by tick through updateHandler. Methods that
 * place a card update its look and its place, then queue a flight to a slot, the tomb, the head
 * icon or a bare rectangle. animationStatus decides what a tick does: step the front flight, step
 * all flights together, or step the card and rune effects. When such a phase ends, finish() sets
 * the status back to none and raises the matching event. The restore methods at the end bypass the
 * queue: they refill the places and set the cards down directly, without an event.
 */
#include "card/view/fight/FightCardRegion.h"

#include <algorithm>
#include <cmath>

#include "card/config/LanConfig.h"
#include "card/controller/fight/FightController.h"
#include "card/res/fight/FightClips.h"
#include "card/resource/ImageFactory.h"
#include "card/util/BitmapClip.h"
#include "card/util/ExtraTools.h"
#include "card/view/card/ItemManager.h"
#include "card/view/fight/FightEvent.h"

namespace card::fight {

using ::card::config::LanConfig;
using ::card::res::FightClips;
using ::card::util::ExtraTools;

namespace {
// Null for a screen card that is not a FightCard; such a card still flies, but the callers skip
// the size modes and figures for it.
FightCard* asCard(FightScreenCard& card) { return dynamic_cast<FightCard*>(&card); }
}  // namespace

// The two sides mirror each other: at the bottom the field (y 28) lies above the hand (y 218), at
// the top the hand (y 1) lies above the field (y 130).
FightCardRegion::FightCardRegion(bool bottom) : bottom_(bottom) {
  area_ = addChild(FightClips::cardArea());
  auto* field = area_->child<platform::Sprite>("mc_fightCardArea");
  auto* hand = area_->child<platform::Sprite>("mc_handCardArea");
  fieldArea_ = field;
  handArea_ = hand;
  field->setPosition(193, bottom ? 28 : 130);
  hand->setPosition(193, bottom ? 218 : 1);
  for (int i = 1; i <= 5; ++i) {
    auto* s = field->getChildByName("mc_card" + std::to_string(i));
    // The slots are markers: alpha 0 hides them, while their position and size still serve as
    // flight targets. Names count from 1 but the vectors from 0, so mc_card1 is
    // fightCardCircle[0].
    s->setAlpha(0);
    fightCardCircle.push_back(s);
    auto* r = hand->getChildByName("mc_readyCard" + std::to_string(i));
    r->setAlpha(0);
    fightReadyCardCircle.push_back(r);
  }
  tomb_ = hand->getChildByName("mc_cardTomb");
  tomb_->setAlpha(0);
  headIconInFight = addNew<HeadIconInFight>();
  headIconInFight->setPosition(10, bottom ? 188 : 0);
  runeArea = addNew<RuneArea>();
  runeArea->setPosition(0, bottom ? 15 : 150);
}

FightCardRegion::~FightCardRegion() = default;

// Brings a slot's origin from its parent's coordinates through the stage into this region's, in
// which the cards are placed. A move without a slot carries its rectangle in region coordinates
// already. step() asks again on each tick, so a flight follows a slot that shifts meanwhile.
platform::Rectangle FightCardRegion::targetOf(const Move& m) const {
  if (!m.slot) return m.rect;
  const platform::Point p = globalToLocal(m.slot->parent()->localToGlobal({m.slot->x(), m.slot->y()}));
  return {p.x, p.y, m.slot->width(), m.slot->height()};
}

// Turns a field index into a slot on the current page, clamped at both ends. With curCircleIdx 2,
// index 3 gives slot 1, and index 1 gives -1, which is clamped to slot 0.
platform::DisplayObject* FightCardRegion::visibleSlotOf(int32_t i) const {
  return fightCardCircle[static_cast<size_t>(std::clamp(i - curCircleIdx, 0, VISIBLE_FIELD_SLOTS - 1))];
}

void FightCardRegion::moveTo(FightScreenCard& card, platform::DisplayObject* slot, bool clear) {
  // Clearing drops the flights still pending; their cards stay where the last step left them.
  if (clear) moves_.clear();
  moves_.push_back({&card, slot, {}});
}

void FightCardRegion::moveToRect(FightScreenCard& card, const platform::Rectangle& rect) {
  moves_.push_back({&card, nullptr, rect});
}

// A new card starts centred on the head icon, as if drawn from the deck. Its size is read after
// small mode is set, and floor keeps the offset whole: a head 100 wide and a card 61 wide give 19.
void FightCardRegion::createCard(FightScreenCard& card) {
  FightScreenRegion::createCard(card);
  if (auto* c = asCard(card)) {
    c->smallCardMode();
    c->setMvVisible(true);
  }
  const auto* head = headIconInFight;
  card.setPosition(head->x() + std::floor((head->width() - card.width()) / 2),
                   head->y() + std::floor((head->height() - card.height()) / 2));
}

void FightCardRegion::addCardToReadyPos(FightScreenCard& card, int32_t i) {
  if (i < 0 || i >= HAND_SLOTS) return;
  card.setFilters({});
  FightScreenRegion::addCardToReadyPos(card, i);
  if (auto* c = asCard(card)) c->smallCardMode();
  // Appended without clearing, so several cards can be queued for the hand. In single card mode
  // they fly one after another, each ending with its own event.
  moveTo(card, fightReadyCardCircle[static_cast<size_t>(i)], false);
}

void FightCardRegion::addCardToFightPos(FightScreenCard& card, int32_t i) {
  card.setFilters({});
  FightScreenRegion::addCardToFightPos(card, i);
  if (auto* c = asCard(card)) c->largeCardMode();
  moveTo(card, visibleSlotOf(i), true);
}

void FightCardRegion::addSelectCardToFightPos(FightScreenCard& card, int32_t i) {
  card.setFilters({});
  FightScreenRegion::addSelectCardToFightPos(card, i);
  if (auto* c = asCard(card)) c->largeCardMode();
  moveTo(card, visibleSlotOf(i), true);
}

void FightCardRegion::removeCardFromFightPos(FightScreenCard& card, int32_t i) {
  card.setFilters({});
  // A bad index leaves before the field is touched, so the card keeps its field place, though its
  // filters are already gone.
  if (i < 0 || i >= HAND_SLOTS) return;
  for (auto& ref : fightCardArea)
    if (ref.refersTo(&card)) ref.reset();
  if (auto* c = asCard(card)) c->smallCardMode();
  // The card may have been hidden as outside the field's view, so it is shown again before it
  // flies back to the hand.
  card.setVisible(true);
  moveTo(card, fightReadyCardCircle[static_cast<size_t>(i)], false);
  animationStatus = ANIMATION_SINGLE_CARD_MOVE;
}

// Puts the card into its hand slot at once, with no flight or event. The field place is given up
// even when the index is out of range; then just the position stays as it was.
void FightCardRegion::setCardToReadyPos(FightScreenCard& card, int32_t i) {
  for (auto& ref : fightCardArea)
    if (ref.refersTo(&card)) ref.reset();
  if (auto* c = asCard(card)) c->smallCardMode();
  if (i < 0 || i >= HAND_SLOTS) return;
  const auto r = targetOf({&card, fightReadyCardCircle[static_cast<size_t>(i)], {}});
  card.setPosition(r.x, r.y);
}

void FightCardRegion::cardToTomb(FightScreenCard& card) {
  FightScreenRegion::cardToTomb(card);
  ::card::util::BitmapClip::setBlackFilters(card);
  if (auto* c = asCard(card)) {
    c->smallCardMode();
    c->setMvVisible(false);
    c->setSmallFiguresVisible(false);
  }
  moveTo(card, tomb_, true);
}

void FightCardRegion::cardToStack(FightScreenCard& card) {
  card.setFilters({});
  FightScreenRegion::cardToStack(card);
  if (auto* c = asCard(card)) c->smallCardMode();
  moveTo(card, headIconInFight, true);
}

void FightCardRegion::callBackCard(FightScreenCard& card) {
  card.setFilters({});
  FightScreenRegion::callBackCard(card);
  const auto r = targetOf({&card, tomb_, {}});
  // Scale goes back to 1 first so that width() and height() give the unscaled size for the ratio.
  // A card 80 wide on a tomb slot 60 wide gets 0.75. A zero size keeps scale 1, which avoids a
  // division by zero.
  card.setScaleX(1);
  card.setScaleY(1);
  if (card.width() > 0) card.setScaleX(r.width / card.width());
  if (card.height() > 0) card.setScaleY(r.height / card.height());
  card.setPosition(r.x, r.y);
  if (auto* c = asCard(card)) {
    c->setMvVisible(true);
    c->setSmallFiguresVisible(true);
  }
}

void FightCardRegion::cardDisappear(FightScreenCard& card) {
  FightScreenRegion::cardDisappear(card);
  if (auto* c = asCard(card)) c->disappear();
}

void FightCardRegion::removeCard(FightScreenCard& card) {
  // Stays a child here until the other side takes it (addCard), so it is
  // never dropped in between.
  FightScreenRegion::removeCard(card);
}

// Pages the field so that index first stands on the first slot. Cards outside the page get targets
// beyond it at the same spacing, so the whole row slides together: with first 2, card 0 heads two
// spacings left of the first slot. An empty field returns early, leaving curCircleIdx and
// animationStatus alone.
void FightCardRegion::setFightCardCircle(int32_t first) {
  first = std::max(0, first);
  moves_.clear();
  const auto* firstSlot = fightCardCircle[0];
  const double spacing = fightCardCircle[1]->x() - fightCardCircle[0]->x();
  const platform::Rectangle base = targetOf({{}, const_cast<platform::DisplayObject*>(firstSlot), {}});
  for (size_t i = 0; i < fightCardArea.size(); ++i) {
    FightScreenCard* card = fightCardArea[i].get();
    if (!card) continue;
    const int32_t at = static_cast<int32_t>(i) - first;
    if (at >= 0 && at < VISIBLE_FIELD_SLOTS)
      moveTo(*card, fightCardCircle[static_cast<size_t>(at)], false);
    else
      moveToRect(*card, {base.x + at * spacing, base.y, base.width, base.height});
  }
  if (moves_.empty()) return;
  curCircleIdx = first;
  animationStatus = ANIMATION_CHANGE_FIGHT_AREA;
}

// Sends each field card to the place of its own index, counted from 0 and not from curCircleIdx.
// Indexes past the visible slots get rectangles further along the row.
void FightCardRegion::resetFightCardPos() {
  FightScreenRegion::resetFightCardPos();
  moves_.clear();
  const double spacing = fightCardCircle[1]->x() - fightCardCircle[0]->x();
  const platform::Rectangle base = targetOf({{}, fightCardCircle[0], {}});
  for (size_t i = 0; i < fightCardArea.size(); ++i) {
    FightScreenCard* card = fightCardArea[i].get();
    if (!card) continue;
    if (i < VISIBLE_FIELD_SLOTS)
      moveTo(*card, fightCardCircle[i], false);
    else
      moveToRect(*card, {base.x + static_cast<double>(i) * spacing, base.y, base.width, base.height});
  }
}

// Closes gaps in the hand while keeping the order: A, empty, B, empty, C becomes A, B, C, with
// flights for B and C. A hand without gaps queues nothing here, yet the status is still set, so
// the end event is raised even if moves_ is empty.
void FightCardRegion::resetReadyCardPos() {
  for (size_t slot = 0; slot < fightReadyCardArea.size(); ++slot) {
    size_t next = slot;
    while (next < fightReadyCardArea.size() && !fightReadyCardArea[next].get()) ++next;
    if (next >= fightReadyCardArea.size()) break;
    if (next == slot) continue;
    FightScreenCard* card = fightReadyCardArea[next].get();
    fightReadyCardArea[slot] = card;
    fightReadyCardArea[next].reset();
    moveTo(*card, fightReadyCardCircle[slot], false);
  }
  animationStatus = ANIMATION_RESET_CARD_POS;
}

bool FightCardRegion::step(Move& m, bool multi) {
  FightScreenCard* card = m.card.get();
  // The card is held weakly; if it was destroyed in flight, the move counts as arrived so that the
  // queue can go on.
  if (!card) return true;
  const platform::Rectangle t = targetOf(m);
  // Each tick covers 0.8 of the remaining way. A distance of 100 shrinks to 20, 4, 0.8 and 0.16,
  // so the card arrives on the fourth tick, being within the 0.5 tested below.
  card->setPosition(card->x() + (t.x - card->x()) * EASING, card->y() + (t.y - card->y()) * EASING);
  card->setScaleX(1);
  card->setScaleY(1);
  if (multi) {
    const double left = fieldArea_->x();
    const double right = fieldArea_->x() + fieldArea_->width();
    // While the row slides, cards more than 40 beyond either edge of the field are hidden, so they
    // don't show outside it.
    card->setVisible(!(card->x() < left - 40 || card->x() + card->width() > right + 40));
  }
  if (std::hypot(t.x - card->x(), t.y - card->y()) > 0.5) return false;
  const double hx = headIconInFight->x(), hy = headIconInFight->y();
  // A target rectangle that holds the head icon's origin means the card went back to the deck, so
  // it vanishes on arrival.
  if (hx >= t.x && hx <= t.x + t.width && hy >= t.y && hy <= t.y + t.height) card->setVisible(false);
  card->setPosition(t.x, t.y);
  return true;
}

void FightCardRegion::finish(const char* event) {
  // The status is reset before the event goes out, because a listener may start the next animation
  // from inside it; resetting afterwards would wipe that new status.
  animationStatus = ANIMATION_NONE;
  FightEvent e(event);
  dispatchEvent(e);
}

void FightCardRegion::stepEffects() {
  bool busy = false;
  auto& cards = FightController::getInstance().allFightCards;
  for (auto& [uuid, ref] : cards) {
    auto* card = dynamic_cast<FightCard*>(ref.get());
    if (!card) continue;
    if (card->hpFlag) card->showHpEffect();
    if (card->atkFlag) card->showAtkEffect();
    if (card->disappearFlag) card->showDisappearEffect();
    // Asked after the effects were stepped, so one card still playing keeps the phase open for the
    // whole battle.
    busy = busy || card->isPlayingAnimation();
  }
  // A running rune count marks the tick as busy even if this step completes it, so the end event
  // comes on a later tick.
  if (runeArea->hpFlag) {
    runeArea->showHpEffect();
    busy = true;
  }
  if (!busy) finish(FightEvent::FIGHT_CARD_REGION_ANIMATION_OVER);
}

void FightCardRegion::updateHandler() {
  switch (animationStatus) {
    case ANIMATION_SINGLE_CARD_MOVE:
      if (moves_.empty()) {
        finish(FightEvent::FIGHT_FINISH_SINGLE_CARD_MOVE);
      } else if (step(moves_.front(), false)) {
        // Erased before finish(), since a listener may add to or clear moves_ during the event.
        moves_.erase(moves_.begin());
        finish(FightEvent::FIGHT_FINISH_SINGLE_CARD_MOVE);
      }
      break;
    case ANIMATION_RESET_CARD_POS:
    case ANIMATION_CHANGE_FIGHT_AREA: {
      // The event name is chosen up front, as finish() resets the status it depends on.
      const char* event = animationStatus == ANIMATION_RESET_CARD_POS ? FightEvent::FIGHT_FINISH_MULTI_CARD_MOVE
                                                                      : FightEvent::FIGHT_AREA_CHANGED;
      if (moves_.empty()) {
        finish(event);
        break;
      }
      // All flights advance in the same tick. An erase pulls the next one into index i, so i moves
      // on just when nothing was erased.
      for (size_t i = 0; i < moves_.size();) {
        if (step(moves_[i], true))
          moves_.erase(moves_.begin() + static_cast<std::ptrdiff_t>(i));
        else
          ++i;
      }
      if (moves_.empty()) finish(event);
      break;
    }
    case ANIMATION_CARD_EFFECT:
      stepEffects();
      break;
    default:
      break;
  }
}

void FightCardRegion::setHeadIcon(int32_t cardId) {
  headIconInFight->setHeadIcon(FightClips::cardPicture(
      resource::ImageFactory::getInstance().getCardBitmapData(cardId, ::card::card::ItemManager::PHOTO), 111, 111));
}

void FightCardRegion::setNickName(const std::string& name) {
  ExtraTools::setTextField(headIconInFight->field("txt_name"), name, LanConfig::FONT_MB);
}

void FightCardRegion::setLevel(int32_t level) {
  ExtraTools::setTextField(headIconInFight->field("txt_level"), std::to_string(level), LanConfig::FONT_NUM);
}

void FightCardRegion::setRemainCardNum(int32_t n) {
  ExtraTools::setTextField(headIconInFight->field("txt_cards"), std::to_string(n), LanConfig::FONT_NUM);
}

void FightCardRegion::setHp(int32_t hp) {
  FightScreenRegion::setHp(hp);
  runeArea->setInitValue(hp);
}

void FightCardRegion::setCurHp(int32_t hp) {
  FightScreenRegion::setCurHp(hp);
  runeArea->setCurValue(hp);
}

void FightCardRegion::setRunes(const std::vector<RuneData*>& runes) {
  // Takes at most four runes; a shorter list leaves the remaining icons as they were.
  for (size_t i = 0; i < runes.size() && i < 4; ++i) runeArea->setRuneIcon(static_cast<int>(i), runes[i]);
}

void FightCardRegion::setRuneSkillEffect(const std::string& uuid, double power, bool active, bool grey) {
  (void)power;
  runeArea->setRuneSkillEffect(uuid, active, !grey);
}

void FightCardRegion::heroHpChanged(int32_t value) {
  FightScreenRegion::heroHpChanged(value);
  runeArea->hpChanged(value);
}

int32_t FightCardRegion::curShowValue() const { return static_cast<int32_t>(runeArea->curShowValue); }

std::optional<platform::Point> FightCardRegion::getTombGlobalPos() const {
  if (!tomb_ || !tomb_->parent()) return std::nullopt;
  return tomb_->parent()->localToGlobal({tomb_->x(), tomb_->y()});
}

// --- the board restore ---

namespace {
// Undoes what a tomb, a fade or a scaling left on the card before the restored figures go in. It
// clears the filters too, so blackening has to come after it. A negative wait becomes 0.
void setFigures(FightScreenCard& card, int32_t attack, int32_t hp, int32_t wait) {
  card.setFilters({});
  card.setAlpha(1);
  card.setVisible(true);
  card.setScaleX(1);
  card.setScaleY(1);
  if (auto* c = dynamic_cast<FightCard*>(&card)) {
    c->setAttack(attack);
    c->setHP(hp);
  }
  card.setWaitTime(std::max(0, wait));
}
}  // namespace

// First step of the restore: it empties the places and pending flights but removes no card from
// the display. The status is set directly, so no end event is raised.
void FightCardRegion::resetAllCardArea() {
  moves_.clear();
  fightCardArea.assign(FIELD_SLOTS_AT_START, {});
  fightReadyCardArea.assign(HAND_SLOTS, {});
  curCircleIdx = 0;
  animationStatus = ANIMATION_NONE;
}

void FightCardRegion::addCardToReadyArea(FightScreenCard& card, int32_t attack, int32_t hp, int32_t wait) {
  const int32_t i = getEmptyIdxOfReadyArea();
  // A hand holds five; a sixth card the server names stays in the deck.
  if (i >= HAND_SLOTS) return;
  removeFromLists(&card);
  fightReadyCardArea[static_cast<size_t>(i)] = &card;
  bringOnTop(card);
  setFigures(card, attack, hp, wait);
  if (auto* c = asCard(card)) {
    c->smallCardMode();
    c->setMvVisible(true);
  }
}

// Takes the first gap in the field, or grows it by one place when full. The card leaves its old
// place first, so it can't stand in two. Its position is set later by updateAllCardsStatus.
void FightCardRegion::addCardToFightArea(FightScreenCard& card, int32_t attack, int32_t hp, int32_t wait) {
  removeFromLists(&card);
  int32_t i = 0;
  while (static_cast<size_t>(i) < fightCardArea.size() && fightCardArea[static_cast<size_t>(i)].get()) ++i;
  if (static_cast<size_t>(i) >= fightCardArea.size()) fightCardArea.resize(static_cast<size_t>(i) + 1);
  fightCardArea[static_cast<size_t>(i)] = &card;
  bringOnTop(card);
  setFigures(card, attack, hp, wait);
  if (auto* c = asCard(card)) c->largeCardMode();
}

void FightCardRegion::addCardToTomb(FightScreenCard& card, int32_t attack, int32_t hp, int32_t wait) {
  removeFromLists(&card);
  bringOnTop(card);
  setFigures(card, attack, hp, wait);
  ::card::util::BitmapClip::setBlackFilters(card);
  if (auto* c = asCard(card)) {
    c->smallCardMode();
    c->setMvVisible(false);
    c->setSmallFiguresVisible(false);
  }
  // Set down here at once, because updateAllCardsStatus goes through the field and the hand and
  // not the tomb.
  const auto r = targetOf({&card, tomb_, {}});
  card.setPosition(r.x, r.y);
}

// Last step of the restore, run once the places are filled: it drops pending flights and jumps
// each card to its slot.
void FightCardRegion::updateAllCardsStatus() {
  moves_.clear();
  for (size_t i = 0; i < fightCardArea.size(); ++i) {
    FightScreenCard* card = fightCardArea[i].get();
    if (!card) continue;
    const int32_t at = static_cast<int32_t>(i) - curCircleIdx;
    const bool inView = at >= 0 && at < VISIBLE_FIELD_SLOTS;
    // Cards past the field's view wait, hidden, on its last place.
    const auto r = targetOf({card, visibleSlotOf(static_cast<int32_t>(i)), {}});
    card->setPosition(r.x, r.y);
    card->setVisible(inView);
  }
  for (size_t i = 0; i < fightReadyCardArea.size() && i < fightReadyCardCircle.size(); ++i) {
    FightScreenCard* card = fightReadyCardArea[i].get();
    if (!card) continue;
    const auto r = targetOf({card, fightReadyCardCircle[i], {}});
    card->setPosition(r.x, r.y);
    card->setVisible(true);
  }
  animationStatus = ANIMATION_NONE;
}

}  // namespace card::fight
