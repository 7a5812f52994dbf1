/*
 * Draws a side's hero life and rune slots, and the avatar box. Life changes arrive through
 * hpChanged(), which starts an effect that repeated showHpEffect() calls carry to its end value.
 * Rune changes arrive through setRuneSkillEffect(), which finds the slot by UUID and sets its pie,
 * glow and icon from the rune's data. The area holds plain pointers to that data, so it must
 * outlive its use here.
 */
#include "card/view/fight/RuneArea.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "card/config/LanConfig.h"
#include "card/factory/VoFactory.h"
#include "card/res/fight/FightClips.h"
#include "card/util/BitmapClip.h"
#include "card/util/ExtraTools.h"
#include "card/vo/fight/RuneData.h"
#include "platform/core/Concat.h"
#include "platform/display/TextField.h"

namespace card::fight {

using ::card::config::LanConfig;
using ::card::res::FightClips;
using ::card::util::ExtraTools;

namespace {

// Entry 0 is the fallback for a property outside 1 to 4.
constexpr uint32_t kPropertyColour[5] = {0x808080, 0x8A5A2A, 0x40C8FF, 0x60E060, 0xFF5030};
constexpr double kSlotWidth = 63;
constexpr double kSlotHeight = 61;
constexpr double kPieRadius = 21;

// The pie over a rune icon: from start degrees, sweeping angle degrees,
// in quadratic segments of at most 45 degrees.
void drawSector(platform::Graphics& g, double x, double y, double radius, double angle, double start,
                uint32_t colour) {
  g.lineStyle(0, colour);
  g.beginFill(colour, 1);
  g.moveTo(x, y);
  angle = std::clamp(angle, -360.0, 360.0);
  // An angle of -100 gives ceil(2.22) = 3 segments of about -33.3 degrees. The minimum of one
  // keeps an angle of 0 from dividing by zero.
  const int segments = std::clamp(static_cast<int>(std::ceil(std::abs(angle) / 45)), 1, 8);
  const double step = angle / segments * std::numbers::pi / 180;
  double a = start * std::numbers::pi / 180;
  g.lineTo(x + radius * std::cos(a), y + radius * std::sin(a));
  for (int i = 0; i < segments; ++i) {
    a += step;
    const double mid = a - step / 2;
    // The control point is where the tangents at both ends of the segment meet: on its middle
    // line, at radius / cos(half the step). For 45 degrees and radius 21 that is about 22.7.
    const double far = radius / std::cos(step / 2);
    g.curveTo(x + std::cos(mid) * far, y + std::sin(mid) * far, x + radius * std::cos(a), y + radius * std::sin(a));
  }
  // A full circle is closed already; only a partial one needs the edge back to the centre.
  if (std::abs(angle) != 360) g.lineTo(x, y);
  g.endFill();
}

uint32_t propertyColour(int32_t property) { return kPropertyColour[property >= 1 && property <= 4 ? property : 0]; }

}  // namespace

RuneSlot::RuneSlot() {
  graphics().beginFill(0x101010, 0.6);
  graphics().drawCircle(kSlotWidth / 2, kSlotHeight / 2, 27);
  graphics().endFill();
  icon_ = addNew<platform::Sprite>();
  icon_->setMouseEnabled(false);
  icon_->setVisible(false);
  auto* holder = addNew<platform::Sprite>();
  holder->setMouseEnabled(false);
  holder->setMouseChildren(false);
  power_ = holder->addNew<platform::Sprite>();
  power_->graphics().beginFill(0xFFFFFF, 0.45);
  power_->graphics().drawCircle(kSlotWidth / 2, kSlotHeight / 2, kPieRadius);
  power_->graphics().endFill();
  power_->setVisible(false);
  mask_ = holder->addNew<platform::Sprite>();
  power_->setMask(mask_);
  setPowerPercent(1);
}

// A glow that was shown is a child of the parent, so it would stay on the screen if the slot went
// without closing it.
RuneSlot::~RuneSlot() { closeRune(); }

// The sector starts at 270 degrees, the top of the circle, and runs counter-clockwise: 2 of 3
// charges give a sweep of -240. Zero leaves the mask empty. A negative value hides the pie, and
// only setRunePowerVisible() shows it again.
void RuneSlot::setPowerPercent(double fraction) {
  mask_->graphics().clear();
  if (fraction < 0) {
    power_->setVisible(false);
    return;
  }
  sweep_ = -fraction * 360;
  if (fraction > 0) drawSector(mask_->graphics(), kSlotWidth / 2, kSlotHeight / 2, kPieRadius, sweep_, 270, 0xFF0000);
}

void RuneSlot::setRuneIcon(int32_t property, bool grey) {
  icon_->graphics().clear();
  grey_ = grey;
  if (property <= 0) {
    icon_->setVisible(false);
    return;
  }
  icon_->graphics().beginFill(grey ? 0x606060 : propertyColour(property), 1);
  icon_->graphics().drawCircle(kSlotWidth / 2, kSlotHeight / 2, 24);
  icon_->graphics().endFill();
  icon_->setVisible(true);
}

void RuneSlot::setRunePowerVisible(bool shown) { power_->setVisible(shown); }

// A slot takes one glow at a time; a further one is dropped until closeRune() has run. glowHeld_
// owns it until its first showing.
void RuneSlot::setRuneEffect(std::unique_ptr<::card::util::BitmapClip> glow) {
  if (glow_ || !glow) return;
  glow->setMouseEnabled(false);
  glow_ = glow.get();
  glowHeld_ = std::move(glow);
}

void RuneSlot::activeRune() {
  if (!glow_ || !parent()) return;
  glow_->setVisible(true);
  // The glow becomes a sibling of the slot, so it is centred in the parent's coordinates, with the
  // slot's own position added.
  glow_->setPosition(x() + kSlotWidth / 2 - glow_->width() / 2, y() + kSlotHeight / 2 - glow_->height() / 2);
  // The first showing hands ownership to the parent; after that glowHeld_ is empty and the same
  // clip is only added again.
  if (glowHeld_)
    parent()->addChild(std::move(glowHeld_));
  else
    parent()->addChild(glow_.get());
  glow_->play();
}

void RuneSlot::closeRune() {
  if (!glow_) return;
  glow_->setVisible(false);
  glow_->stop();
  if (glow_->parent()) glow_->parent()->removeChild(glow_.get());
  // Covers a glow that was never shown and is still owned here. With both references empty,
  // setRuneEffect() accepts a new one.
  glowHeld_.reset();
  glow_.reset();
}

RuneArea::RuneArea() {
  ball_ = addNew<platform::Sprite>();
  ball_->graphics().beginFill(0xC02020, 1);
  ball_->graphics().drawCircle(kBallSize / 2, kBallSize / 2, kBallSize / 2);
  ball_->graphics().endFill();
  ball_->setPosition(66, 56);
  ballMask_ = addNew<platform::Sprite>();
  ballMask_->graphics().beginFill(0xFFFFFF, 1);
  ballMask_->graphics().drawRect(0, 0, kBallSize, kBallSize);
  ballMask_->graphics().endFill();
  ballMask_->setPosition(ball_->x(), ball_->y());
  ball_->setMask(ballMask_);
  const double at[4][2] = {{65, 0}, {0, 54}, {130, 54}, {65, 110}};
  for (int i = 0; i < 4; ++i) {
    runes[i] = addNew<RuneSlot>();
    runes[i]->setPosition(at[i][0], at[i][1]);
  }
  hpText_ = addChild(FightClips::text("txt_hp", 46, 76, 100, 20, 14));
  changeText_ = addChild(FightClips::text("txt_hpValue", 46, 66, 100, 22, 18));
  changeText_->setVisible(false);
}

// With 100 life at the start and 25 left, the top moves down by 60 - 15 = 45, so the lowest
// quarter of the ball shows. Life above the starting value leaves the ball full, as does a
// starting value of 0, which could not be divided by.
double RuneArea::maskTop() const {
  if (initValue <= 0) return ball_->y();
  return std::max(ball_->y(), ball_->y() + (kBallSize - curValue * kBallSize / initValue));
}

// The text comes from the argument but the mask from curValue, so callers set curValue first.
void RuneArea::showValue(double value) {
  const auto shown = static_cast<int64_t>(std::floor(value));
  ExtraTools::setTextField(hpText_, shown > HP_LIMIT ? std::string("HP:?????") : "HP:" + std::to_string(shown),
                           LanConfig::FONT_NUM);
  ballMask_->setY(maskTop());
}

void RuneArea::setInitValue(int32_t hp) {
  curValue = initValue = hp;
  curShowValue = hp;
  showValue(hp);
}

// Leaves initValue alone, so the ball shows the share of the starting life.
void RuneArea::setCurValue(int32_t hp) {
  curShowValue = curValue = hp;
  showValue(hp);
}

void RuneArea::setRuneIcon(int index, RuneData* rune) {
  if (index < 0 || index > 3) return;
  RuneSlot& slot = *runes[index];
  slot.runeData = rune;
  if (!rune) return;
  auto vo = ::card::factory::VoFactory::getRuneVo(rune->RuneId);
  slot.setRuneIcon(vo ? vo->Property : 0, false);
  slot.setRunePowerVisible(true);
}

// The pie is read from RemainSkillTimes, so the caller updates that first. With 1 of 4 uses left
// the fraction is 0.25 and the sweep -90.
void RuneArea::setRuneSkillEffect(const std::string& uuid, bool active, bool enabled) {
  for (RuneSlot* slot : runes) {
    if (!slot->runeData || slot->runeData->UUID != uuid) continue;
    auto vo = ::card::factory::VoFactory::getRuneVo(slot->runeData->RuneId);
    const int32_t times = vo ? vo->SkillTimes : 0;
    // A rune without a known number of uses keeps its pie, which avoids a division by zero.
    if (times > 0) slot->setPowerPercent(static_cast<double>(slot->runeData->RemainSkillTimes) / times);
    if (active) {
      if (makeGlow) slot->setRuneEffect(makeGlow());
      slot->activeRune();
    } else {
      slot->closeRune();
    }
    runeEnable(*slot, enabled);
  }
}

// A slot without data or a known rune gets property 0, which hides the icon.
void RuneArea::runeEnable(RuneSlot& slot, bool enabled) {
  auto vo = slot.runeData ? ::card::factory::VoFactory::getRuneVo(slot.runeData->RuneId) : nullptr;
  slot.setRuneIcon(vo ? vo->Property : 0, !enabled);
  slot.setRunePowerVisible(enabled);
}

void RuneArea::closeAllRuneSkillEffect() {
  for (RuneSlot* slot : runes) slot->closeRune();
}

void RuneArea::hpChanged(int32_t change) {
  hpChangeValue = change;
  hpFlag = true;
  const std::string& t = hpText_->text();
  // The effect starts from the whole number on display. Above the limit the text holds question
  // marks, which would read as 0, so the value itself is rounded down instead.
  if (curValue > HP_LIMIT)
    curValue = std::floor(curValue);
  else if (t.rfind("HP:", 0) == 0)
    curValue = std::atof(t.c_str() + 3);
  changeText_->setY(hpText_->y() - 10);
  changeText_->setTextColor(change < 0 ? 0xFF0000 : 0x00FF00);
  changeText_->setVisible(true);
  // Sums up the target, so a second change during a running effect still ends at the right total.
  curShowValue += change;
  // Adding it again lifts the figure above glows that joined the area later.
  addChild(changeText_);
  ExtraTools::setTextField(changeText_, platform::concat(change < 0 ? "" : "+", std::to_string(change)),
                           LanConfig::FONT_NUM);
}

void RuneArea::showHpEffect() {
  if (!hpFlag) return;
  // The steps do not add up exactly to the change: at 0.08 a call it would take 12.5 of them. The
  // closing call therefore sets the exact target. A change of -50 moves the value by -4 each time.
  if (changeText_->alpha() <= 0) {
    hpFlag = false;
    changeText_->setAlpha(1);
    changeText_->setVisible(false);
    curValue = curShowValue;
    showValue(curShowValue);
    return;
  }
  changeText_->setY(changeText_->y() - 1);
  changeText_->setAlpha(changeText_->alpha() - ALPHA_PLUS);
  curValue += hpChangeValue * ALPHA_PLUS;
  showValue(curValue);
}

HeadIconInFight::HeadIconInFight() {
  frame_ = addChild(FightClips::headIcon());
  frame_->setMouseChildren(false);
  field("txt_cards")->setVisible(false);
  setHeadIcon(FightClips::cardTomb(111, 111));
}

platform::TextField* HeadIconInFight::field(const std::string& name) const {
  return frame_->child<platform::TextField>(name);
}

// The frame owns the picture and icon_ only points to it. A null picture leaves the box empty.
void HeadIconInFight::setHeadIcon(std::unique_ptr<platform::DisplayObject> picture) {
  if (icon_ && icon_->parent()) icon_->parent()->removeChild(icon_);
  icon_ = nullptr;
  if (!picture) return;
  picture->setWidth(111);
  picture->setHeight(111);
  picture->setPosition(5, 13);
  // Index 0 puts the picture beneath the frame's other children, so its text fields stay readable.
  icon_ = frame_->addChildAt(std::move(picture), 0);
}

}  // namespace card::fight
