/*
 * Assembles the live-battle widgets from sprites, plates and the text and button helpers of
 * FightClips. The panels come out in their resting state, and the code that owns them finds the
 * children by name to move or fill them. The markers and the round button glow are closed to the
 * mouse, so they can lie over controls.
 */
#include "card/res/fight/LiveClips.h"

#include <cmath>

#include "card/res/FramedPlate.h"
#include "card/res/fight/FightClips.h"
#include "platform/display/TextField.h"

namespace card::res {

namespace {
std::unique_ptr<platform::Sprite> named(const std::string& name) { return FightClips::named(name); }
}  // namespace

std::unique_ptr<platform::Sprite> LiveClips::chatPanel(bool flipped) {
  auto panel = named("mc_fightChatPanel");
  auto bubble = named("mc_bubble");
  auto& g = bubble->graphics();
  drawFramedPlate(g, kChatPanelWidth, kChatPanelHeight - 14, 18, 0xF8F0DC, 1, 2, 0x806040);
  g.beginFill(0xF8F0DC, 1);
  // The tail starts at y 55, 1 px inside the 56 px plate, so its fill covers the plate's border
  // there and the two read as one shape.
  g.moveTo(24, kChatPanelHeight - 15);
  g.lineTo(46, kChatPanelHeight - 15);
  g.lineTo(20, kChatPanelHeight);
  g.endFill();
  if (flipped) {
    // The shapes turn over top to bottom; the text stays upright.
    bubble->setScaleY(-1);
    // Scaling by -1 mirrors about y 0, so the bubble has to move down by the panel's height: the
    // tail's tip goes from 70 to 0 and the plate from 0 to 56 becomes 14 to 70.
    bubble->setY(kChatPanelHeight);
  }
  panel->addChild(std::move(bubble));
  // The flipped text top is 14 px lower, the same distance the plate moves.
  const double textTop = flipped ? 20 : 6;
  panel->addChild(FightClips::text("txt_info", 10, textTop, kChatPanelWidth - 20, 40, 16, 0x302010));
  return panel;
}

std::unique_ptr<platform::Sprite> LiveClips::dealTimeLoading() {
  auto s = named("mc_DealTimeLoading");
  s->graphics().beginFill(0x000000, 1);
  s->graphics().drawRoundRect(0, 0, kTimeBarWidth + 16, kTimeBarHeight + 10, 10);
  s->graphics().endFill();
  auto bar = named("mc_timeBar");
  bar->graphics().beginFill(0x60D060, 1);
  bar->graphics().drawRect(0, 0, kTimeBarWidth, kTimeBarHeight);
  bar->graphics().endFill();
  bar->setPosition(8, 5);
  auto mask = named("mc_timeMask");
  mask->graphics().beginFill(0xFFFFFF, 1);
  mask->graphics().drawRect(0, 0, kTimeBarWidth, kTimeBarHeight);
  mask->graphics().endFill();
  mask->setPosition(8, 5);
  auto* maskRaw = s->addChild(std::move(mask));
  auto* barRaw = s->addChild(std::move(bar));
  // Mask and bar have the same size and position, so the bar starts fully shown; moving or scaling
  // the mask then hides part of it. Both are children of the same sprite, which keeps their
  // coordinates comparable.
  barRaw->setMask(maskRaw);
  // The swinging piece is outside the mask and is added last, so it shows in full over the bar. It
  // starts at x 0, not at the bar's left edge of 8.
  auto swing = named("mc_bar");
  swing->graphics().beginFill(0xFFC040, 1);
  swing->graphics().drawRoundRect(0, 0, 36, kTimeBarHeight, 6);
  swing->graphics().endFill();
  swing->setY(5);
  s->addChild(std::move(swing));
  return s;
}

std::unique_ptr<platform::Sprite> LiveClips::chatContent() {
  auto s = named("mc_ChatContent");
  drawFramedPlate(s->graphics(), 560, 56, 12, 0x1A1410, 1, 2, 0xC8A050);
  auto input = FightClips::text("txt_chat", 10, 12, 430, 32, 18, 0x000000, false);
  input->setType(platform::TextFieldType::Input);
  // Text fields from the helper take no taps, so the input field has to be opened to the mouse
  // before a player can focus it. Its black text also needs the white background to be readable on
  // the dark plate.
  input->setMouseEnabled(true);
  input->setBackground(true);
  input->setBackgroundColor(0xFFFFFF);
  s->addChild(std::move(input));
  s->addChild(FightClips::button("btn_send", "Send", 450, 8, 0x305030, 100, 40));
  return s;
}

std::unique_ptr<platform::Sprite> LiveClips::marker(const std::string& name, const std::string& label,
                                                    uint32_t fill) {
  auto s = named(name);
  drawFramedPlate(s->graphics(), 90, 28, 10, fill, 1, 2, 0xFFFFFF);
  auto t = FightClips::text("txt_label", 0, 5, 90, 18, 13);
  t->setText(label);
  s->addChild(std::move(t));
  s->setMouseEnabled(false);
  // Turning off the sprite alone would leave its children able to catch the mouse; with both off,
  // a tap reaches what lies beneath the marker.
  s->setMouseChildren(false);
  return s;
}

std::unique_ptr<platform::MovieClip> LiveClips::roundButtonEffect() {
  constexpr int kFrames = 12;
  auto clip = std::make_unique<platform::MovieClip>(kFrames);
  clip->setName("anim_roundButtonEffect");
  for (int f = 1; f <= kFrames; ++f) {
    auto ring = std::make_unique<platform::Shape>();
    // The stroke and alpha peak at frame 3 (7 px, 0.95) and are lowest at frame 9 (3 px, 0.35);
    // frame 12 leads back into frame 1 without a jump.
    const double t = 0.5 + 0.5 * std::sin(f * 6.2831853 / kFrames);
    ring->graphics().lineStyle(3 + 4 * t, 0xFFE060, 0.35 + 0.6 * t);
    // The ring is a default 110 by 46 button plus 4 px on each side. For btn_end at (845, 345) the
    // clip goes to (1073, 504), and the ring then starts at (841, 341).
    ring->graphics().drawRoundRect(-kGlowOffsetX - 4, -kGlowOffsetY - 4, 118, 54, 14);
    clip->addChildOnFrames(std::move(ring), f, f);
  }
  clip->setMouseEnabled(false);
  clip->setMouseChildren(false);
  return clip;
}

}  // namespace card::res
