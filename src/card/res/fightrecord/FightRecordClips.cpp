/*
 * Builds the pieces of the fight record screen: the header bar, the player's own row, the list row
 * and the win and loss marks. The header takes its captions from LanConfig while it is being
 * built, so a later change of language does not reach a finished header. The rows come out with
 * blank labels, to be filled through their child names. The local helpers text, button and
 * avatarSlot add their result straight to the sprite passed in.
 */
#include "card/res/fightrecord/FightRecordClips.h"

#include "card/config/LanConfig.h"
#include "card/res/FramedPlate.h"
#include "card/res/StaticText.h"
#include "platform/display/TextField.h"

namespace card::res {

namespace {
platform::TextField* text(platform::Sprite& into, const char* name, double x, double y, double w, double size,
                             uint32_t colour) {
  return addColouredText(into, name, x, y, w, size, colour);
}

void button(platform::Sprite& into, const char* name, const std::string& label, double x, double y, uint32_t fill) {
  auto b = std::make_unique<platform::Sprite>();
  b->setName(name);
  b->setButtonMode(true);
  drawFramedPlate(b->graphics(), 130, 48, 14, fill, 1.0, 2, 0xE8D9A8);
  auto* t = text(*b, "txt_label", 0, 10, 130, 18, 0xFFFFFF);
  // This format replaces the field's earlier default as a whole, so size and colour are given
  // again along with the centring. It has to be set before setText, because a default format
  // applies to text set after it.
  platform::TextFormat f("_sans", 18, 0xFFFFFF);
  f.align = platform::TextFormatAlign::Center;
  t->setDefaultTextFormat(f);
  t->setText(label);
  b->setPosition(x, y);
  into.addChild(std::move(b));
}

void avatarSlot(platform::Sprite& into, double x, double y) {
  auto slot = std::make_unique<platform::Sprite>();
  slot->setName("mc_avatar");
  // The slot ignores the mouse itself, so a tap on the frame is left to the row. It draws an
  // outline without a fill, 96 px square with its corner at the slot's origin.
  slot->setMouseEnabled(false);
  slot->graphics().lineStyle(3, 0xC8A050);
  slot->graphics().drawRoundRect(0, 0, 96, 96, 10);
  slot->setPosition(x, y);
  into.addChild(std::move(slot));
}
}  // namespace

std::unique_ptr<platform::Sprite> FightRecordClips::fightRecordMc() {
  auto clip = std::make_unique<platform::Sprite>();
  clip->setName("FightRecordMc");
  clip->graphics().beginFill(0x22324A, 1);
  clip->graphics().drawRect(0, 0, 960, 90);
  clip->graphics().endFill();
  text(*clip, "txt_title", 30, 26, 300, 26, 0xF2D27A)->setText(config::LanConfig::get("fightRecordTitle"));
  // The buttons are 130 px wide, so the first three, at 300, 440 and 580, stand 10 px apart and
  // end at 710. At y 22 their 48 px height fits the 90 px bar. A further button or a wider plate
  // means moving its neighbours.
  button(*clip, "btn_class", config::LanConfig::get("Label_all"), 300, 22, 0x3A4F6A);
  button(*clip, "btn_addfriend", config::LanConfig::get("fightRecordAddFriend"), 440, 22, 0x2E6A7A);
  button(*clip, "btn_fight", config::LanConfig::get("fightRecordFight"), 580, 22, 0x2E7A3A);
  button(*clip, "btn_return", config::LanConfig::get("fightRecordBack"), 800, 22, 0x7A2E2E);
  return clip;
}

std::unique_ptr<platform::Sprite> FightRecordClips::itemMe() {
  auto clip = std::make_unique<platform::Sprite>();
  clip->setName("FightRecordItemMeMc");
  drawFramedPlate(clip->graphics(), kRowWidth, kOwnRowHeight, 16, 0x34465E, 1.0, 3, 0xC8A050);
  avatarSlot(*clip, 8, 7);
  // The fields are created without text, so until they are filled the row shows just its plate and
  // avatar frame.
  text(*clip, "txt_nick", 130, 16, 260, 24, 0xFFFFFF);
  text(*clip, "txt_level", 130, 60, 160, 20, 0xA8D8FF);
  text(*clip, "txt_fighttimes", 420, 40, 120, 22, 0xFFFFFF);
  text(*clip, "txt_winning", 600, 40, 120, 22, 0xF2D27A);
  return clip;
}

std::unique_ptr<platform::Sprite> FightRecordClips::item() {
  auto clip = std::make_unique<platform::Sprite>();
  clip->setName("FightRecordItemMc");
  // Both faces are prepared up front, so selecting a row is a matter of changing the frame. They
  // have the same size, which keeps the list layout unchanged on selection.
  auto bg = std::make_unique<platform::MovieClip>(2);
  bg->setName("mc_bg");
  // Frame 1 unselected, frame 2 selected.
  for (int frame = 1; frame <= 2; ++frame) {
    auto face = std::make_unique<platform::Sprite>();
    drawFramedPlate(face->graphics(), kRowWidth, kRowHeight, 14, frame == 1 ? 0x2C3D52 : 0x3D5878, 1.0,
                    frame == 1 ? 2 : 3, frame == 1 ? 0x8A7440 : 0xF2D27A);
    bg->addChildOnFrames(std::move(face), frame, frame);
  }
  // The clip has to be held on one frame, as a running one would flicker between the two faces.
  bg->gotoAndStop(1);
  clip->addChild(std::move(bg));
  avatarSlot(*clip, 40, 10);
  // These two fields are never meant to be seen: they are hidden as they are made, and hold text
  // for code that looks them up by name.
  text(*clip, "txt_Uid", 0, 0, 10, 10, 0)->setVisible(false);
  text(*clip, "txt_url", 0, 0, 10, 10, 0)->setVisible(false);
  text(*clip, "txt_nick", 160, 14, 240, 22, 0xFFFFFF);
  text(*clip, "txt_level", 160, 48, 140, 20, 0xA8D8FF);
  text(*clip, "txt_time", 160, 80, 160, 18, 0xCCCCCC);
  // txt_zy and txt_pw occupy the same rectangle in different colours, so text in both at once
  // would overlap.
  text(*clip, "txt_zy", 330, 48, 160, 20, 0xF2D27A);
  text(*clip, "txt_pw", 330, 48, 160, 20, 0xF2B27A);
  text(*clip, "txt_fighttimes", 500, 44, 100, 22, 0xFFFFFF);
  text(*clip, "txt_winning", 600, 44, 80, 22, 0xF2D27A);
  auto video = std::make_unique<platform::Sprite>();
  video->setName("btn_video");
  video->setButtonMode(true);
  drawFramedPlate(video->graphics(), 84, 56, 14, 0x2E7A3A, 1.0, 2, 0xE8D9A8);
  // A line of alpha 0 ends the plate's border style, so the white triangle is drawn without an
  // outline.
  video->graphics().lineStyle(0, 0, 0);
  video->graphics().beginFill(0xFFFFFF, 1);
  video->graphics().moveTo(32, 14);
  video->graphics().lineTo(56, 28);
  video->graphics().lineTo(32, 42);
  video->graphics().lineTo(32, 14);
  video->graphics().endFill();
  // The 84 px button ends 16 px before the row's right edge and is centred vertically; 56 is the
  // height of its plate and must change with it.
  video->setPosition(kRowWidth - 100, (kRowHeight - 56) / 2);
  clip->addChild(std::move(video));
  return clip;
}

std::unique_ptr<platform::Sprite> FightRecordClips::won() {
  auto mark = std::make_unique<platform::Sprite>();
  mark->setName("bm_FightRecordItemWin");
  mark->setMouseEnabled(false);
  mark->graphics().beginFill(0x4FB34F, 1);
  mark->graphics().drawCircle(9, 9, 9);
  mark->graphics().endFill();
  // The line style is set after the disc is finished, so the white stroke applies to the tick and
  // leaves the disc without an outline.
  mark->graphics().lineStyle(3, 0xFFFFFF);
  mark->graphics().moveTo(4, 9);
  mark->graphics().lineTo(8, 13);
  mark->graphics().lineTo(14, 5);
  return mark;
}

std::unique_ptr<platform::Sprite> FightRecordClips::lost() {
  auto mark = std::make_unique<platform::Sprite>();
  mark->setName("bm_FightRecordItemLost");
  mark->setMouseEnabled(false);
  mark->graphics().beginFill(0xB04040, 1);
  // The disc has the same 18 px size and origin as the one in won, so either mark fits the same
  // place in a row.
  mark->graphics().drawCircle(9, 9, 9);
  mark->graphics().endFill();
  mark->graphics().lineStyle(3, 0xFFFFFF);
  mark->graphics().moveTo(5, 5);
  mark->graphics().lineTo(13, 13);
  // Lifting the pen here separates the two diagonals, which cross at (9, 9), the disc's centre.
  mark->graphics().moveTo(13, 5);
  mark->graphics().lineTo(5, 13);
  return mark;
}

}  // namespace card::res
