/*
 * Shows one battle card in two forms, large and small, and animates changes to its figures. Both
 * forms are built once; switching moves the unwanted one out of the display list into a held
 * pointer, so the raw pointers to its parts stay valid in either mode. hpChanged, atkChanged and
 * disappear only start an animation by raising a flag, and the matching show methods must then be
 * called once per tick to carry it through. HP and Attack take their new values at the end of a
 * count, not at its start. What the small form reveals depends on the shared fight controller and
 * fight info.
 */
#include "card/view/fight/FightCard.h"

#include <algorithm>
#include <cmath>

#include "card/config/LanConfig.h"
#include "card/controller/fight/FightController.h"
#include "card/model/fight/FightInfo.h"
#include "card/res/fight/FightClips.h"
#include "card/util/BitmapClip.h"
#include "card/util/ExtraTools.h"
#include "platform/core/Concat.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"

namespace card::fight {

using ::card::config::LanConfig;
using ::card::res::FightClips;
using ::card::util::ExtraTools;

namespace {

// Accepts a missing field and does nothing, so a clip without that text can still be filled.
void fit(platform::TextField* field, const std::string& text, const std::string& font) {
  if (!field) return;
  ExtraTools::setTextField(field, text, font);
}

// Reaches the clip and its direct children; anything nested deeper keeps its own mouse setting.
void noTaps(platform::DisplayObjectContainer& clip) {
  if (auto* io = dynamic_cast<platform::InteractiveObject*>(&clip)) io->setMouseEnabled(false);
  for (int i = 0; i < clip.numChildren(); ++i)
    if (auto* io = dynamic_cast<platform::InteractiveObject*>(clip.getChildAt(i))) io->setMouseEnabled(false);
}

// Zero counts as a gain and reads "+0"; a negative number already brings its sign.
std::string signedText(int32_t value) { return platform::concat(value < 0 ? "" : "+", std::to_string(value)); }

}  // namespace

// The low test must precede the half test, since a low value passes both. With base 100, 101 is
// above, 51 to 100 plain, 21 to 50 half, and 20 or less low.
uint32_t FightCard::figureColour(int32_t value, int32_t base) {
  if (base <= 0) return COLOUR_PLAIN;
  if (value > base) return COLOUR_ABOVE;
  if (value <= base * 0.2) return COLOUR_LOW;
  if (value <= base * 0.5) return COLOUR_HALF;
  return COLOUR_PLAIN;
}

FightCard::FightCard() {
  auto large = FightClips::largeCard();
  noTaps(*large);
  fightCard = large.get();
  largeHeld_ = std::move(large);
  auto small = FightClips::smallCard();
  noTaps(*small);
  readyCard = small.get();
  auto cover = FightClips::cardMask();
  cover->setPosition(2, 2);
  cover->setVisible(false);
  // Goes in at the bottom for now. setPictures later inserts the photo at index 0, which lifts the
  // cover above the photo while the texts stay over both.
  cover_ = readyCard->addChildAt(std::move(cover), 0);
  auto* round = readyCard->child<platform::Sprite>("mc_roundCount");
  roundCount_ = round;
  auto mark = FightClips::mark();
  mark->setPosition(24, 8);
  mark->setVisible(false);
  // The index is capped at the child count, because inserting past the end is out of range.
  mark_ = round->addChildAt(std::move(mark), std::min(2, round->numChildren()));
  smallHeld_ = std::move(small);
  auto frame = FightClips::attackFrame();
  attackFrame_ = frame.get();
  attackHeld_ = std::move(frame);
  for (const char* name : {"txt_hpValue", "txt_atkValue", "txt_level", "txt_name"}) {
    auto* t = text(true, name);
    t->setCacheAsBitmap(true);
    t->setVisible(false);
  }
  // Has to follow the building above: it touches the attack frame and may call setCovered, which
  // needs the mark and the cover.
  smallCardMode();
  resetData();
}

FightCard::~FightCard() = default;

platform::TextField* FightCard::text(bool large, const std::string& name) const {
  // The wait counter lies inside the round-count clip of the small form, so the large argument has
  // no effect for it.
  if (name == "txt_move") return static_cast<platform::Sprite*>(roundCount_)->child<platform::TextField>(name);
  return (large ? fightCard : readyCard)->child<platform::TextField>(name);
}

void FightCard::setPictures(std::unique_ptr<platform::DisplayObject> large,
                            std::unique_ptr<platform::DisplayObject> small) {
  if (large) {
    large->setPosition(4, 10);
    // Index 0 puts the picture behind the form's texts. A null picture leaves that form untouched.
    fightCard->addChildAt(std::move(large), 0);
  }
  if (small) {
    small->setPosition(4, 4);
    readyCard->addChildAt(std::move(small), 0);
  }
}

void FightCard::setFightCardFrame(std::unique_ptr<platform::DisplayObject> frame) {
  // The old frame is taken off its parent before frameHeld_ is overwritten, because that
  // assignment destroys a frame still held there and cardFrame_ would then point at nothing.
  if (cardFrame_ && cardFrame_->parent()) cardFrame_->parent()->removeChild(cardFrame_);
  frameHeld_ = std::move(frame);
  cardFrame_ = frameHeld_.get();
  // In large mode the new frame has to be inserted at once; in small mode it waits in frameHeld_
  // for the next switch.
  if (largeOn_) largeCardMode();
}

// The viewer's own cards carry "atk" in their UUID when isAttack is 1 and "def" otherwise; a card
// without the expected mark belongs to the other side.
bool FightCard::isOtherSide() const {
  const auto& fc = FightController::getInstance();
  return fc.isAttack == 1 ? UUID.find("atk") == std::string::npos : UUID.find("def") == std::string::npos;
}

// Cards are covered only in manual fights: the other side's as a rule, and both sides' in
// FIGHT_TYPE_MANUAL_TYPE3.
bool FightCard::coveredHere() const {
  return FightController::getInstance().isManualFight() &&
         (isOtherSide() || FightInfo::getInstance().type == FightInfo::FIGHT_TYPE_MANUAL_TYPE3);
}

void FightCard::largeCardMode() {
  // removeChild hands over ownership, so the detached form lives on in smallHeld_. Repeating the
  // call is harmless: the parent test fails and largeHeld_ is already empty.
  if (readyCard->parent() == this) smallHeld_ = removeChild(readyCard);
  if (largeHeld_) addChildAt(std::move(largeHeld_), 0);
  setChildIndex(fightCard, 0);
  largeOn_ = true;
  fightCard->setVisible(true);
  readyCard->setVisible(false);
  text(true, "txt_level")->setVisible(true);
  text(true, "txt_name")->setVisible(true);
  if (cardFrame_) {
    // Index 1 lies directly above the picture that setPictures puts at 0, and so below the texts.
    if (frameHeld_) fightCard->addChildAt(std::move(frameHeld_), std::min(1, fightCard->numChildren()));
    cardFrame_->setVisible(true);
  }
  // Adding the change numbers again brings them to the front, over the frame just inserted.
  fightCard->addChild(text(true, "txt_hpValue"));
  fightCard->addChild(text(true, "txt_atkValue"));
  attackFrame_->setVisible(true);
  if (coveredHere()) setCovered(false);
}

void FightCard::smallCardMode() {
  if (fightCard->parent() == this) largeHeld_ = removeChild(fightCard);
  if (smallHeld_) addChildAt(std::move(smallHeld_), 0);
  setChildIndex(readyCard, 0);
  largeOn_ = false;
  readyCard->setVisible(true);
  fightCard->setVisible(false);
  if (cardFrame_) {
    cardFrame_->setVisible(false);
    // The frame returns to frameHeld_ so that the next largeCardMode can insert it afresh.
    if (cardFrame_->parent()) frameHeld_ = cardFrame_->parent()->removeChild(cardFrame_);
  }
  text(true, "txt_level")->setVisible(false);
  attackFrame_->setVisible(false);
  if (coveredHere()) setCovered(true);
}

// Swaps the small form between its cover with mark and its figures. cardAttVisible records the
// choice for other code to read.
void FightCard::setCovered(bool covered) {
  mark_->setVisible(covered);
  cover_->setVisible(covered);
  text(false, "txt_atk")->setVisible(!covered);
  text(false, "txt_hp")->setVisible(!covered);
  cardAttVisible = !covered;
}

void FightCard::setMvVisible(bool shown) { roundCount_->setVisible(shown); }

void FightCard::setSmallFiguresVisible(bool shown) {
  text(false, "txt_atk")->setVisible(shown);
  text(false, "txt_hp")->setVisible(shown);
}

// Returns 0 when there is no record or the level lies outside the list, which figureColour turns
// into the plain colour. The level is the index itself, so level 0 reads the first entry.
int32_t FightCard::baseOf(bool hp) const {
  if (!cardVo) return 0;
  const auto& list = hp ? cardVo->HpArray : cardVo->AttackArray;
  const int32_t level = cardVo->Level;
  if (level < 0 || static_cast<size_t>(level) >= list.size()) return 0;
  return list[static_cast<size_t>(level)];
}

// Writes the running figure to the large form only, rounded down: 87.6 reads "HP:87". The small
// form gets its text when the count ends.
void FightCard::showHp(double shown) {
  const std::string t = "HP:" + std::to_string(static_cast<int64_t>(std::floor(shown)));
  fit(text(true, "txt_hp"), t, LanConfig::FONT_NUM);
}

void FightCard::showAtk(double shown) {
  const std::string t = "AT:" + std::to_string(static_cast<int64_t>(std::floor(shown)));
  fit(text(true, "txt_atk"), t, LanConfig::FONT_NUM);
}

void FightCard::resetData() {
  FightScreenCard::resetData();
  // Without a record the present figures stay, and wait and level are shown as 0.
  if (cardVo) {
    Attack = cardVo->Attack;
    HP = cardVo->HP;
  }
  hpShown_ = HP;
  atkShown_ = Attack;
  for (bool large : {true, false}) {
    fit(text(large, "txt_atk"), "AT:" + std::to_string(Attack), LanConfig::FONT_NUM);
    fit(text(large, "txt_hp"), "HP:" + std::to_string(HP), LanConfig::FONT_NUM);
  }
  text(true, "txt_atk")->setTextColor(COLOUR_PLAIN);
  text(true, "txt_hp")->setTextColor(COLOUR_PLAIN);
  fit(text(false, "txt_move"), std::to_string(cardVo ? cardVo->Wait : 0), LanConfig::FONT_NUM);
  fit(text(true, "txt_level"), "LV." + std::to_string(cardVo ? cardVo->Level : 0), LanConfig::FONT_NUM);
  if (cardVo && !cardVo->CardName.empty()) {
    auto* name = text(true, "txt_name");
    name->setTextColor(cardVo->Evolution > 0 ? COLOUR_EVOLVED_NAME : COLOUR_PLAIN);
    fit(name, cardVo->CardName, LanConfig::FONT_MB);
  }
  hpFlag = atkFlag = disappearFlag = false;
  text(true, "txt_hpValue")->setVisible(false);
  text(true, "txt_atkValue")->setVisible(false);
  // Undoes what disappear and its fade did to the card, so that it can be shown again.
  setFilters({});
  setAlpha(1);
}

// Sets the figure at once, without a count, and moves the running figure along so that both agree.
void FightCard::setHP(int32_t n) {
  HP = n;
  hpShown_ = n;
  for (bool large : {true, false}) fit(text(large, "txt_hp"), "HP:" + std::to_string(n), LanConfig::FONT_NUM);
  text(true, "txt_hp")->setTextColor(figureColour(n, baseOf(true)));
}

void FightCard::setAttack(int32_t n) {
  Attack = n;
  atkShown_ = n;
  for (bool large : {true, false}) fit(text(large, "txt_atk"), "AT:" + std::to_string(n), LanConfig::FONT_NUM);
  text(true, "txt_atk")->setTextColor(figureColour(n, baseOf(false)));
}

void FightCard::setWaitTime(int32_t n) {
  curWait = n;
  updateWait();
}

void FightCard::updateWait() { fit(text(false, "txt_move"), std::to_string(curWait), LanConfig::FONT_NUM); }

// Passes the current values through their setters again, which rewrites the texts in both forms
// and the colours in the large one.
void FightCard::updateStatus() {
  setHP(HP);
  setAttack(Attack);
  setWaitTime(curWait);
}

void FightCard::hpChanged(int32_t value) {
  auto* number = text(true, "txt_hpValue");
  auto* figure = text(true, "txt_hp");
  number->setTextColor(value < 0 ? COLOUR_LOW : 0x00FF00);
  fit(number, signedText(value), LanConfig::FONT_NUM);
  number->setY(figure->y() - 10);
  number->setAlpha(1);
  number->setVisible(true);
  // The change is only noted here; HP keeps its old value until showHpEffect has finished. Reading
  // HP during the count therefore gives the figure before the change.
  hpChange_ = value;
  hpFlag = true;
  hpShown_ = HP;
  // The jolts move the card sideways, and this is the place they return to.
  restX_ = x();
}

void FightCard::atkChanged(int32_t value) {
  auto* number = text(true, "txt_atkValue");
  auto* figure = text(true, "txt_atk");
  number->setTextColor(value < 0 ? COLOUR_LOW : COLOUR_ABOVE);
  fit(number, signedText(value), LanConfig::FONT_NUM);
  number->setY(figure->y() - 10);
  number->setAlpha(1);
  number->setVisible(true);
  atkChange_ = value;
  atkFlag = true;
  atkShown_ = Attack;
}

void FightCard::showHpEffect() {
  auto* number = text(true, "txt_hpValue");
  // The number's fading is the clock. At 0.08 a step, alpha drops from 1 to zero or below in 13
  // steps, and the call after that settles the result.
  if (number->alpha() <= 0) {
    hpFlag = false;
    number->setVisible(false);
    number->setAlpha(1);
    // The exact sum replaces the running figure, which was only for show. From HP 100 with a
    // change of -25 the text falls by 2 a step and then settles on 75. A loss larger than HP stops
    // at 0.
    HP = std::max(0, HP + hpChange_);
    hpShown_ = HP;
    for (bool large : {true, false}) fit(text(large, "txt_hp"), "HP:" + std::to_string(HP), LanConfig::FONT_NUM);
    setX(restX_);
    steps_ = 0;
  } else {
    number->setY(number->y() - 1);
    number->setAlpha(number->alpha() - ALPHA_PLUS);
    hpShown_ += ALPHA_PLUS * hpChange_;
    showHp(hpShown_);
    ++steps_;
    // Only losses jolt the card, and only while the number is still clear. With HP counting alone
    // from steps_ 0, step 3 at alpha 0.76 shifts the card 4 to the left, step 4 puts it back, and
    // step 6 at 0.52 is too faint. showAtkEffect advances the same steps_, so the beat changes
    // when both run.
    if (hpChange_ < 0 && number->alpha() >= 0.6 && steps_ % 3 == 0) {
      if (x() != restX_)
        setX(x() < restX_ ? std::min(restX_, x() + 7) : std::max(restX_, x() - 7));
      else
        setX(x() - 4);
    } else {
      setX(restX_);
    }
  }
  // Coloured by HP, not by the running figure, so the colour changes on the last step.
  text(true, "txt_hp")->setTextColor(figureColour(HP, baseOf(true)));
}

// Counts like showHpEffect but without the jolt. Attack takes the change on the final call and is
// held at 0 or more.
void FightCard::showAtkEffect() {
  auto* number = text(true, "txt_atkValue");
  if (number->alpha() <= 0) {
    atkFlag = false;
    number->setVisible(false);
    number->setAlpha(1);
    Attack = std::max(0, Attack + atkChange_);
    atkShown_ = Attack;
    for (bool large : {true, false})
      fit(text(large, "txt_atk"), "AT:" + std::to_string(Attack), LanConfig::FONT_NUM);
    steps_ = 0;
  } else {
    number->setY(number->y() - 1);
    number->setAlpha(number->alpha() - ALPHA_PLUS);
    atkShown_ += ALPHA_PLUS * atkChange_;
    showAtk(atkShown_);
    ++steps_;
  }
  text(true, "txt_atk")->setTextColor(figureColour(Attack, baseOf(false)));
}

// Lifts the card and puts the frame behind it. The lift is relative to the present y, so one
// attack must be matched by one reset or the card drifts. In small mode nothing happens.
void FightCard::attack() {
  if (!largeOn_) return;
  attackFrame_->setPosition(fightCard->x() - 15, fightCard->y() - 22.5);
  attackFrame_->setVisible(true);
  if (attackHeld_) addChildAt(std::move(attackHeld_), 0);
  setChildIndex(attackFrame_, 0);
  setY(y() - attackOffset);
  posed_ = true;
}

void FightCard::reset() {
  if (!largeOn_) return;
  // Keeps the frame for the next attack instead of destroying it.
  if (attackFrame_->parent() == this) attackHeld_ = removeChild(attackFrame_);
  setY(y() + attackOffset);
  posed_ = false;
}

void FightCard::disappear() {
  ::card::util::BitmapClip::setBlackFilters(*this);
  disappearFlag = true;
}

// Fades by 0.06 a call, so a fully opaque card needs 17 calls to reach zero or below, and the next
// one lets it go.
void FightCard::showDisappearEffect() {
  if (alpha() > 0) {
    setAlpha(alpha() - DISAPPEAR_ALPHA_PLUS);
    return;
  }
  disappearFlag = false;
  // Leaving the board hands the card to its region's keeping, where it
  // stays hidden until the battle is left.
  if (onLeave) onLeave(*this);
}

std::shared_ptr<platform::BitmapData> FightCard::parseCurCardBitmap() {
  clearCurCardBitmap();
  const platform::Rectangle b = getBounds(this);
  // Sizes are rounded up so that a fractional edge is not cut off, and held to at least 1 because
  // a bitmap needs some area.
  auto data = platform::BitmapData::create(std::max(1, static_cast<int>(std::ceil(b.width))),
                                           std::max(1, static_cast<int>(std::ceil(b.height))), true, 0);
  platform::Matrix m;
  // Bounds can start left of or above the origin, as with the attack frame's offset. Shifting by
  // the negated corner brings that part into the bitmap: a left edge at -15 is drawn at 0.
  m.tx = -b.x;
  m.ty = -b.y;
  data->draw(*this, &m);
  curCardBitmap = data;
  auto picture = std::make_unique<platform::Bitmap>(data);
  ::card::util::BitmapClip::setBlackFilters(*picture);
  snapshot_ = picture.get();
  snapshotHeld_ = std::move(picture);
  return data;
}

// Passes ownership to the caller, while snapshot_ still points at the picture for later removal.
// The picture must therefore live until clearCurCardBitmap has run.
std::unique_ptr<platform::Bitmap> FightCard::takeSnapshotPicture() { return std::move(snapshotHeld_); }

void FightCard::clearCurCardBitmap() {
  // The picture goes first, whether it is on the screen or still held, and only then is the bitmap
  // it draws from disposed. With no snapshot made this does nothing.
  if (snapshot_ && snapshot_->parent()) snapshot_->parent()->removeChild(snapshot_);
  snapshotHeld_.reset();
  snapshot_ = nullptr;
  if (curCardBitmap) curCardBitmap->dispose();
  curCardBitmap.reset();
}

}  // namespace card::fight
