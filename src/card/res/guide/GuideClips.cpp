#include "card/res/guide/GuideClips.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>

#include "card/res/FramedPlate.h"
#include "card/res/MarkShapes.h"
#include "card/res/StaticText.h"
#include "card/res/guide/GuideDrawing.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"

namespace card::res {

namespace {

using namespace guideDrawing;

// A hand pointing down whose fingertip is at (x, y).
void drawHand(platform::Graphics& g, double x, double y) {
  g.lineStyle(3, kInk);
  g.beginFill(kSkin);
  // The index finger, then the fist above it with the folded fingers.
  g.drawRoundRect(x - 9, y - 52, 18, 54, 16);
  g.drawRoundRect(x - 24, y - 84, 48, 40, 18);
  g.endFill();
  g.lineStyle(2, kInk);
  for (int i = 0; i < 3; ++i) {
    g.moveTo(x - 20 + 13 * i, y - 50);
    g.lineTo(x - 20 + 13 * i, y - 58);
  }
  g.beginFill(0xFFF4E6);
  g.drawEllipse(x - 5, y - 12, 10, 8);
  g.endFill();
}

}  // namespace

std::unique_ptr<platform::Sprite> GuideClips::guildInfo() {
  auto box = std::make_unique<platform::Sprite>();
  box->setName("mc_GuildInfo");
  quiet(box.get());
  auto* bg = box->addNew<platform::Sprite>();
  bg->setName("mc_bg1");
  drawFramedPlate(bg->graphics(), kInfoWidth, kInfoHeight, 22, 0x1E2A3A, 1, 3, kGold);
  // A small speech tail at the lower left.
  bg->graphics().beginFill(0x1E2A3A, 1);
  bg->graphics().moveTo(40, kInfoHeight - 2);
  bg->graphics().lineTo(60, kInfoHeight + 22);
  bg->graphics().lineTo(78, kInfoHeight - 2);
  bg->graphics().endFill();
  centredText(*box, "txt_guildInfo", 20, 16, kInfoWidth - 40, 145, 22, 0xFFFFFF, true);
  return box;
}

std::unique_ptr<platform::MovieClip> GuideClips::fingerDown() {
  return looping("fingerDown", 24, [](platform::MovieClip& clip, double phase) {
    const double bob = 8 * std::sin(phase * 2 * kPi);
    platform::Graphics& g = clip.graphics();
    g.clear();
    // An empty frame keeps the box steady while the hand bobs inside it.
    g.beginFill(0, 0);
    g.drawRect(0, 0, 64, 84);
    g.endFill();
    drawHand(g, 32, 82 - std::max(0.0, bob));
  });
}

std::unique_ptr<platform::MovieClip> GuideClips::guideFinger() {
  return looping("anim_guideFinger", 36, [](platform::MovieClip& clip, double phase) {
    platform::Graphics& g = clip.graphics();
    g.clear();
    const double r = 12 + 30 * phase;
    g.lineStyle(5, 0xFFE060, 1 - phase);
    g.drawCircle(0, 0, r);
    g.lineStyle(3, 0xFFFFFF, 0.9);
    g.drawCircle(0, 0, 10);
    // The hand taps: it rests on the point in the first half of the loop.
    const double lift = phase < 0.5 ? 0 : 14 * std::sin((phase - 0.5) * 2 * kPi);
    drawHand(g, 0, -lift);
  });
}

std::unique_ptr<platform::Sprite> GuideClips::messageAlert() {
  auto plate = std::make_unique<platform::Sprite>();
  plate->setName("mc_messageAlert");
  quiet(plate.get());
  drawFramedPlate(plate->graphics(), kBannerWidth, kBannerHeight, 28, 0x2A1A40, 1, 4, kGold);
  // A lighter band behind the texts.
  plate->graphics().lineStyle();
  plate->graphics().beginFill(0xFFFFFF, 0.07);
  plate->graphics().drawRoundRect(182, 34, 430, 132, 18);
  plate->graphics().endFill();
  // The picture's dark ground on the plate; the frame itself is only a rim,
  // so that the picture under it shows.
  plate->graphics().beginFill(0x0E0E18);
  plate->graphics().drawRoundRect(49, 37, 124, 116, 12);
  plate->graphics().endFill();
  auto* head = plate->addNew<platform::Sprite>();
  head->setName("mc_headIcon");
  head->setPosition(49, 37);
  drawFramedPlate(head->graphics(), 124, 116, 12, 0x0E0E18, 0, 4, 0xE8C070);
  addStaticText(*plate, "txt_desc1", 190, 50, 414, 40, 24);
  addStaticText(*plate, "txt_desc2", 190, 98, 414, 40, 22);
  centredText(*plate, "txt_itemName", 190, 104, 414, 44, 26, 0xFFE080);
  centredText(*plate, "txt_soloDesc", 40, 46, kBannerWidth - 80, kBannerHeight - 92, 24, 0xFFFFFF, true);
  return plate;
}

std::unique_ptr<platform::Sprite> GuideClips::alert() {
  auto frame = std::make_unique<platform::Sprite>();
  frame->setName("mc_alert");
  drawFramedPlate(frame->graphics(), 820, 230, 26, kNight, 1, 4, kGold);
  platform::TextField* msg = addStaticText(*frame, "txt_msg", 40, 44, 740, 160, 32, true);
  msg->setDefaultTextFormat(platform::TextFormat("_sans", 32, 0xFFFFFF));
  const std::pair<const char*, const char*> plates[] = {{"playerName", "txt_playerName"}, {"npcName", "txt_spriteName"}};
  for (int i = 0; i < 2; ++i) {
    auto* p = frame->addNew<platform::Sprite>();
    p->setName(plates[i].first);
    p->setPosition(i == 0 ? 30 : 820 - 30 - 240, -34);
    drawFramedPlate(p->graphics(), 240, 52, 16, 0x6A3A18, 1, 2, kGold);
    centredText(*p, plates[i].second, 8, 6, 224, 40, 32, 0xFFFFFF);
  }
  quiet(frame.get());
  return frame;
}

std::unique_ptr<platform::MovieClip> GuideClips::cardIntro() {
  constexpr int kFrames = 480;
  auto clip = std::make_unique<platform::MovieClip>(kFrames);
  clip->setName("anim_cardIntroMC");
  quiet(clip.get());
  // The plate along the foot of the screen, the clip's centre being the
  // screen's centre.
  auto* plate = clip->addNew<platform::Sprite>();
  plate->setName("mc_introPlate");
  plate->setPosition(-10, 170);
  drawFramedPlate(plate->graphics(), 470, 140, 22, kNight, 1, 3, kGold);
  MarkShapes::star(plate->graphics(), 32, 34, 18, 0xFFD040);
  platform::TextField* text = addStaticText(*clip, "txt_desc", 50, 182, 400, 118, 20, true);
  text->setDefaultTextFormat(platform::TextFormat("_sans", 20, 0xFFFFFF));
  // The marker visits the card's name, its cost, its attack and health, and
  // its skills, one part per text.
  auto* marker = clip->addNew<platform::Shape>();
  marker->setName("mc_introMarker");
  static constexpr double spots[4][4] = {
      {-330, -292, 300, 64}, {-105, -290, 70, 64}, {-400, 196, 360, 76}, {10, -304, 450, 340}};
  platform::MovieClip* raw = clip.get();
  clip->setFrameHandler([raw, marker](int frame) {
    const int part = std::min(3, (frame - 1) / 120);
    const double pulse = 0.55 + 0.45 * std::sin((frame % 40) / 40.0 * 2 * kPi);
    platform::Graphics& g = marker->graphics();
    g.clear();
    g.lineStyle(5, 0xFFE060, pulse);
    const auto& s = spots[part];
    g.drawRoundRect(s[0], s[1], s[2], s[3], 18);
    (void)raw;
  });
  for (int frame : {120, 240, 360}) {
    clip->addFrameScript(frame, [raw] {
      platform::Event next(NEXT_TEXT);
      raw->dispatchEvent(next);
    });
  }
  clip->addFrameScript(kFrames, [raw] {
    platform::Event done(platform::Event::COMPLETE);
    raw->dispatchEvent(done);
  });
  return clip;
}

std::unique_ptr<platform::Sprite> GuideClips::guideSkillAlert() {
  auto box = std::make_unique<platform::Sprite>();
  box->setName("mc_guideSkillAlert");
  quiet(box.get());
  drawFramedPlate(box->graphics(), 300, 120, 18, 0x1E2A3A, 1, 3, 0xFFE060);
  addStaticText(*box, "txt_desc", 14, 12, 272, 96, 20, true);
  return box;
}

std::unique_ptr<platform::MovieClip> GuideClips::guideSkillName() {
  return looping("anim_guideSkillName", 40, [](platform::MovieClip& clip, double phase) {
    platform::Graphics& g = clip.graphics();
    g.clear();
    g.lineStyle(5, 0xFFE060, 0.5 + 0.5 * std::sin(phase * 2 * kPi));
    // Round the first skill's row of the detail popup, below and left of
    // the clip's place.
    g.drawRoundRect(-178, 34, 312, 42, 14);
  });
}

std::unique_ptr<platform::MovieClip> GuideClips::guideSkillDesc() {
  return looping("anim_gudieSkillDesc", 30, [](platform::MovieClip& clip, double phase) {
    platform::Graphics& g = clip.graphics();
    g.clear();
    // Its tip at the first skill's description in the popup's column.
    const double dx = -16 + 8 * std::sin(phase * 2 * kPi);
    const double y = 84;
    g.lineStyle(3, kInk);
    g.beginFill(0xFFE060);
    g.moveTo(dx + 80, y + 20);
    g.lineTo(dx + 40, y);
    g.lineTo(dx + 40, y + 12);
    g.lineTo(dx, y + 12);
    g.lineTo(dx, y + 28);
    g.lineTo(dx + 40, y + 28);
    g.lineTo(dx + 40, y + 40);
    g.lineTo(dx + 80, y + 20);
    g.endFill();
  });
}

std::unique_ptr<platform::MovieClip> GuideClips::package(int kind) {
  static const char* names[] = {"anim_basePackage2", "anim_hightPackage2", "anim_cardPackage2"};
  static const uint32_t colours[] = {0x3C7A3C, 0x7A3CA0, 0xB07A20};
  kind = std::clamp(kind, 0, 2);
  auto clip = std::make_unique<platform::MovieClip>(2);
  clip->setName(names[kind]);
  quiet(clip.get());
  clip->setPosition(290, 70);
  platform::Graphics& g = clip->graphics();
  // A sealed pack of cards: the wrapper, its ribbon, and its stars.
  g.lineStyle(4, 0x2A1808);
  g.beginFill(colours[kind]);
  g.drawRoundRect(0, 0, 220, 290, 24);
  g.endFill();
  g.lineStyle();
  g.beginFill(0xFFFFFF, 0.12);
  g.drawRoundRect(14, 14, 192, 262, 18);
  g.endFill();
  g.beginFill(0xE8C070);
  g.drawRect(0, 128, 220, 34);
  g.drawRect(93, 0, 34, 290);
  g.endFill();
  for (int i = 0; i <= kind; ++i) MarkShapes::star(g, 110 + (i - kind / 2.0) * 44, 70, 18, 0xFFF0A0);
  if (kind == 2) {
    // The ticket pack wears a ticket.
    g.lineStyle(2, 0x2A1808);
    g.beginFill(0xFFF0D0);
    g.drawRoundRect(50, 200, 120, 56, 10);
    g.endFill();
  }
  platform::MovieClip* raw = clip.get();
  clip->addFrameScript(1, [raw] { raw->stop(); });
  clip->addFrameScript(2, [raw] {
    platform::Event done(platform::Event::COMPLETE);
    raw->dispatchEvent(done);
  });
  return clip;
}

std::unique_ptr<platform::Sprite> GuideClips::fightStep(int step) {
  auto picture = std::make_unique<platform::Sprite>();
  picture->setName("mc_fightStep" + std::to_string(step));
  quiet(picture.get());
  platform::Graphics& g = picture->graphics();
  g.beginFill(0x000000, 0.55);
  g.drawRect(0, 0, 960, 640);
  g.endFill();
  auto card = [&g](double x, double y, uint32_t colour) {
    g.lineStyle(3, kGold);
    g.beginFill(colour);
    g.drawRoundRect(x, y, 90, 120, 10);
    g.endFill();
  };
  if (step == 3) {
    // The two sides: the foe's cards above, the player's below.
    for (int i = 0; i < 4; ++i) card(250 + 120 * i, 110, 0x7A2A2A);
    for (int i = 0; i < 4; ++i) card(250 + 120 * i, 390, 0x2A4A7A);
  } else if (step == 4) {
    // The hand waiting to be played.
    for (int i = 0; i < 5; ++i) card(200 + 115 * i, 420, 0x2A4A7A);
    g.lineStyle(5, 0xFFE060);
    g.drawRoundRect(186, 406, 580, 148, 20);
  } else {
    // The fight button.
    g.lineStyle(4, 0xFFE060);
    g.beginFill(0xA03020);
    g.drawRoundRect(400, 270, 160, 100, 24);
    g.endFill();
  }
  drawHand(g, 480, step == 10 ? 330 : 300);
  return picture;
}

}  // namespace card::res
