/*
 * Each factory builds a fresh, named clip and hands its ownership to the caller, with placeholders
 * that are empty unless a caption is fixed here. All of them get their fields from text(), and
 * those with a backing draw it through the framed plate helper; the two popup panels also share
 * addExpBar. Positions are relative to the clip's own origin, so a caller may place the clip
 * anywhere. Children are added from back to front, so the order of the calls matters wherever
 * parts overlap.
 */
#include "card/res/card/CardClips.h"

#include "card/res/FramedPlate.h"
#include "platform/display/TextField.h"

namespace card::res {

namespace {

// Gives the clips one common rim and corner, so a change to the fixed values here alters every
// clip that is built through this helper.
std::unique_ptr<platform::Sprite> plate(const std::string& name, double w, double h, uint32_t fill, double alpha) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  drawFramedPlate(s->graphics(), w, h, 10, fill, alpha, 2, 0xC8A050);
  return s;
}

// The panels share the bar and its back at the foot of their first block.
void addExpBar(platform::Sprite& panel, double y) {
  // The back goes in before the bar because both have the same place and size. The bar is drawn at
  // its full 180, so it covers the back until it is made narrower.
  auto back = std::make_unique<platform::Sprite>();
  back->setName("mc_expBack");
  back->graphics().beginFill(0x202020, 1);
  back->graphics().drawRect(0, 0, CardClips::kBarWidth, CardClips::kBarHeight);
  back->graphics().endFill();
  back->setPosition(CardClips::kBarX, y);
  panel.addChild(std::move(back));
  auto bar = std::make_unique<platform::Sprite>();
  bar->setName("bar_exp");
  bar->graphics().beginFill(0x3FB0FF, 1);
  bar->graphics().drawRect(0, 0, CardClips::kBarWidth, CardClips::kBarHeight);
  bar->graphics().endFill();
  bar->setPosition(CardClips::kBarX, y);
  panel.addChild(std::move(bar));
  // The figure starts 10 to the right of the bar, at 20 + 180 + 10 = 210, and 2 higher, so that
  // its 28 high field straddles the 23 high bar.
  panel.addChild(CardClips::text("txt_exp", CardClips::kBarX + CardClips::kBarWidth + 10, y - 2, 160, 28, 20));
}

}  // namespace

// The mouse is switched off so that a field lying over a card or button does not catch the pointer
// in its place. The field starts empty, and the alignment is left alone unless centred is set.
std::unique_ptr<platform::TextField> CardClips::text(const std::string& name, double x, double y, double width,
                                                     double height, double size, uint32_t color, bool centred) {
  auto t = std::make_unique<platform::TextField>();
  t->setName(name);
  t->setSelectable(false);
  t->setMouseEnabled(false);
  platform::TextFormat f("_sans", size, color);
  if (centred) f.align = platform::TextFormatAlign::Center;
  t->setDefaultTextFormat(f);
  t->setPosition(x, y);
  t->setWidth(width);
  t->setHeight(height);
  return t;
}

std::unique_ptr<platform::Sprite> CardClips::smallCardFrame() {
  auto s = std::make_unique<platform::Sprite>();
  s->setName("mc_smallCardFrame");
  // The name has a row of its own at 112, the attack and hit point pairs share the row at 130, and
  // the level is at 147 and ends at 163, inside the picture's 170.
  s->addChild(text("txt_name", 4, 112, 102, 18, 12, 0xFFFFFF, true));
  s->addChild(text("txt_atkTxt", 6, 130, 26, 16, 11));
  s->addChild(text("txt_atk", 30, 130, 30, 16, 11));
  s->addChild(text("txt_hpTxt", 58, 130, 24, 16, 11));
  s->addChild(text("txt_hp", 80, 130, 28, 16, 11));
  s->addChild(text("txt_level", 6, 147, 98, 16, 11));
  return s;
}

std::unique_ptr<platform::Sprite> CardClips::maxCardFrame() {
  auto s = std::make_unique<platform::Sprite>();
  s->setName("mc_maxCardFrame");
  s->addChild(text("txt_cardName", 60, 22, 250, 40, 30, 0xFFFFFF, true));
  s->addChild(text("txt_atk", 90, 508, 110, 36, 28));
  s->addChild(text("txt_hp", 220, 508, 110, 36, 28));
  return s;
}

std::unique_ptr<platform::Sprite> CardClips::cardSkill() {
  auto s = plate("mc_cardSkill", 300, 34, 0x101828, 0.8);
  s->addChild(text("txt_skillName", 10, 4, 280, 28, 20));
  return s;
}

std::unique_ptr<platform::Sprite> CardClips::maxRuneFrame() {
  auto s = std::make_unique<platform::Sprite>();
  s->setName("mc_maxRuneFrame");
  // Unlike the card's frame, this one draws its own plate over the full picture area; the low
  // alpha of 0.35 lets what lies behind show through.
  drawFramedPlate(s->graphics(), 370, 570, 20, 0x18243A, 0.35, 4, 0x9AB0D0);
  s->addChild(text("txt_cardName", 60, 22, 250, 40, 30, 0xFFFFFF, true));
  return s;
}

std::unique_ptr<platform::Sprite> CardClips::runeSkillFrame() {
  auto s = plate("mc_runeSkillFrame", 280, 36, 0x101828, 0.8);
  s->addChild(text("txt_skillName", 10, 4, 260, 30, 24));
  return s;
}

std::unique_ptr<platform::Sprite> CardClips::maxCardDesc() {
  auto s = plate("mc_maxCardDesc", 450, 100, 0x1E2A3A, 1);
  s->addChild(text("txt_cardName", 20, 6, 410, 36, 28));
  s->addChild(text("txt_level", 20, 40, 120, 30, 24));
  s->addChild(text("txt_cardRace", 150, 40, 280, 30, 24));
  // This field starts at the plate's lower edge, so it hangs below the 100 high panel, from 100 to
  // 128. Anything placed under the panel has to leave room for it.
  s->addChild(text("txt_washTimes", 20, 100, 410, 28, 22, 0x57D9FF));
  // At 72 the bar ends at 95, just inside the 100 high plate.
  addExpBar(*s, 72);
  // Both settings are needed to make the panel ignore the pointer: one covers the panel itself,
  // the other its children.
  s->setMouseEnabled(false);
  s->setMouseChildren(false);
  return s;
}

std::unique_ptr<platform::Sprite> CardClips::maxRuneDesc() {
  auto s = plate("mc_maxRuneDesc", 450, 100, 0x1E2A3A, 1);
  s->addChild(text("txt_name", 20, 6, 410, 36, 28));
  s->addChild(text("txt_level", 20, 40, 120, 34, 28));
  s->addChild(text("txt_prop", 150, 40, 280, 34, 28));
  addExpBar(*s, 72);
  s->setMouseEnabled(false);
  s->setMouseChildren(false);
  return s;
}

std::unique_ptr<platform::Sprite> CardClips::maxRuneSkillItem() {
  auto s = std::make_unique<platform::Sprite>();
  s->setName("mc_maxRuneSkillItem");
  s->addChild(text("txt_skillName", 20, 0, 410, 32, 24, 0xFFCC33));
  auto desc = text("txt_skillDesc", 20, 34, 410, 30, 20);
  // Word wrap breaks the description at the field's 410 width, in line with the skill name above
  // it.
  desc->setMultiline(true);
  desc->setWordWrap(true);
  s->addChild(std::move(desc));
  s->setMouseEnabled(false);
  s->setMouseChildren(false);
  return s;
}

std::unique_ptr<platform::MovieClip> CardClips::cardMaxAnima() {
  auto m = std::make_unique<platform::MovieClip>(3);
  m->setName("mc_cardMaxAnima");
  const char* labels[] = {"oneCardMax", "twoCardMax", "activity"};
  const char* texts[] = {"1", "2", "!"};
  // Frames count from 1 and the arrays from 0, hence frame - 1. Each badge is put on a single
  // frame, so frame 2 shows only "2" and answers to "twoCardMax".
  for (int frame = 1; frame <= 3; ++frame) {
    auto badge = plate("badge", 60, 60, 0xA02020, 1);
    badge->addChild(text("txt_badge", 0, 12, 60, 36, 28, 0xFFFFFF, true))->setText(texts[frame - 1]);
    m->addChildOnFrames(std::move(badge), frame, frame);
    m->addFrameLabel(frame, labels[frame - 1]);
  }
  // Stops on the first badge so that the clip does not run through all three; the owner picks
  // another frame by its label.
  m->gotoAndStop(1);
  m->setMouseEnabled(false);
  m->setMouseChildren(false);
  return m;
}

std::unique_ptr<platform::Sprite> CardClips::lockButton(bool unlock) {
  auto s = plate(unlock ? "btn_unlockCard" : "btn_lockCard", 110, 50, unlock ? 0x206040 : 0x604020, 1);
  s->addChild(text("txt_label", 0, 10, 110, 30, 22, 0xFFFFFF, true))->setText(unlock ? "UNLOCK" : "LOCK");
  s->setButtonMode(true);
  // Keeps the caption and other children out of mouse handling, so the pointer deals with the
  // button as a whole.
  s->setMouseChildren(false);
  return s;
}

}  // namespace card::res
