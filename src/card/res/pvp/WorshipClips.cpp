/*
 * Builds the worship screen, a row of numbered panels, and the burst shown for a multiplier. Names
 * inside a panel end in its number, except the txt_time within each time plate, so a screen can
 * address a panel's parts by index. Time plates and the reward text start hidden until a screen
 * has something to show. The burst reports its end through a COMPLETE event, on which its owner
 * can act.
 */
#include "card/res/pvp/WorshipClips.h"

#include <string>

#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "card/res/cardGroup/DeckClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "platform/core/Concat.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"

namespace card::res {

namespace {

constexpr double kSlotWidth = 270, kSlotHeight = 430, kSlotTop = 120;
// Counts from 1: the panels start at 45, 345 and 645. With a width of 270 that leaves gaps of 30
// and ends the row at 915.
double slotX(int n) { return 45 + (n - 1) * 300; }

// A text that takes no taps, so the panel's button stays the tap's target.
platform::TextField* label(platform::Sprite& parent, const std::string& name, double x, double y, double w,
                           double size, uint32_t colour, bool centred = true) {
  auto* t = parent.addChild(CardClips::text(name, x, y, w, size * 1.5, size, colour, centred));
  t->setMouseEnabled(false);
  return t;
}

}  // namespace

std::unique_ptr<platform::Sprite> WorshipClips::mainView() {
  auto ui = std::make_unique<platform::Sprite>();
  ui->setName("worship_mc_mainView");
  label(*ui, "txt_desc", 180, 70, 600, 20, 0xFFE080);
  // One tint per panel, read at n - 1, so a larger kSlots needs more entries.
  const uint32_t tints[] = {0x3A2A4A, 0x2A3A4A, 0x4A3A2A};
  for (int n = 1; n <= kSlots; ++n) {
    const std::string s = std::to_string(n);
    auto* panel = ui->addNew<platform::Sprite>();
    panel->setName("mc_slot" + s);
    panel->setPosition(slotX(n), kSlotTop);
    drawFramedPlate(panel->graphics(), kSlotWidth, kSlotHeight, 16, tints[n - 1], 1, 2, 0xC8A050);
    label(*panel, "txt_desc" + s, 10, 14, kSlotWidth - 20, 20, 0xFFCC33);
    auto* holder = panel->addNew<platform::Sprite>();
    holder->setName("mc_user" + s);
    holder->setPosition((kSlotWidth - 110) / 2, 56);
    drawFramedPlate(holder->graphics(), 110, 110, 10, 0x101820, 0.9, 2, 0x8A6C3A);
    holder->setMouseEnabled(false);
    holder->setMouseChildren(false);
    label(*panel, "txt_name" + s, 10, 180, kSlotWidth - 20, 22, 0xFFFFFF);
    label(*panel, "txt_num" + s, 10, 218, kSlotWidth - 20, 24, 0x80E0FF);
    label(*panel, "txt_today" + s, 10, 262, kSlotWidth - 20, 17, 0xD0D0D0);
    auto button = DeckClips::pressButton("btn_worship" + s, "WORSHIP", 180, 56);
    button->setPosition((kSlotWidth - 180) / 2, 340);
    // The local pointer is empty after the move, so pressable gets the pointer that addChild
    // returns.
    DeckClips::pressable(panel->addChild(std::move(button)));
    // Same place and size as the button, and added after it, so once visible it covers the button.
    auto* time = panel->addNew<platform::Sprite>();
    time->setName("mc_time" + s);
    time->setPosition((kSlotWidth - 180) / 2, 340);
    drawFramedPlate(time->graphics(), 180, 56, 12, 0x202020, 1, 2, 0x707070);
    time->setMouseEnabled(false);
    time->setMouseChildren(false);
    label(*time, "txt_time", 0, 12, 180, 22, 0xFFFFFF);
    time->setVisible(false);
  }
  auto* reward = label(*ui, "txt_reward", 180, kRewardTop, 600, 30, 0xFFE040);
  reward->setVisible(false);
  auto close = IllustratedClips::button("btn_close", "RETURN");
  close->setPosition(12, 8);
  ui->addChild(std::move(close));
  return ui;
}

std::unique_ptr<platform::MovieClip> WorshipClips::effect(int multiplier) {
  constexpr int kFrames = 36;
  auto clip = std::make_unique<platform::MovieClip>(kFrames);
  clip->setName("worship_jb_" + std::to_string(multiplier));
  clip->setMouseEnabled(false);
  clip->setMouseChildren(false);
  const uint32_t colour = multiplier >= 10 ? 0xFF7030 : 0xFFD040;
  for (int f = 1; f <= kFrames; ++f) {
    // Runs from 1/36 to 1. At frame 18 it is 0.5: the disc has radius 190 and the ring 140 at half
    // opacity. At frame 36 both have faded out entirely, leaving the text.
    const double grow = f / double(kFrames);
    auto burst = std::make_unique<platform::Shape>();
    auto& g = burst->graphics();
    g.beginFill(colour, 0.35 * (1 - grow));
    g.drawCircle(0, 0, 80 + 220 * grow);
    g.endFill();
    g.lineStyle(6, colour, 1 - grow);
    g.drawCircle(0, 0, 60 + 160 * grow);
    clip->addChildOnFrames(std::move(burst), f, f);
  }
  // Box and circles are centred on the clip's origin, so the clip is positioned by its middle.
  auto times = CardClips::text("txt_times", -200, -60, 400, 120, 96, colour, true);
  times->setText(platform::concat("x", std::to_string(multiplier)));
  clip->addChildOnFrames(std::move(times), 1, kFrames);
  // The script is stored in the clip itself, so it captures a plain pointer; clip is moved out to
  // the caller on return.
  platform::MovieClip* raw = clip.get();
  clip->addFrameScript(kFrames, [raw] {
    platform::Event done(platform::Event::COMPLETE);
    raw->dispatchEvent(done);
  });
  return clip;
}

}  // namespace card::res
