/*
 * Lays out the achievements screen and its rows in code, giving each child the name by which it
 * can be found.
 */
#include "card/res/achievement/AchievementClips.h"

#include "card/res/FramedPlate.h"
#include "card/res/StaticText.h"
#include "card/res/menu/PlainControls.h"

namespace card::achievement {

AchMainUIMc::AchMainUIMc() {
  setName("ui_achMainUI");
  res::drawFramedPlate(graphics(), 920, 560, 20, 0x1E1610, 1, 3, 0xC8A050);
  auto* done = res::addStaticText(*this, "txt_achievement", 20, 520, 300, 34, 24);
  // Only the colour of the format is changed, so the font and the size 24 from addStaticText
  // remain.
  platform::TextFormat f = done->defaultTextFormat();
  f.color = 0xFFCC33;
  done->setDefaultTextFormat(f);
}

AchItemMc::AchItemMc() {
  setName("item_achItem");
  res::addStaticText(*this, "txt_name", 120, 10, 470, 36, 26);
  res::addStaticText(*this, "txt_desc", 120, 54, 560, 48, 18, true);
  res::addStaticText(*this, "txt_progress", 600, 14, 130, 32, 22);
  res::plainButton(*this, "btn_get", "CLAIM", 740, 26, 130, 58);
  // The claimed seal: a round stamp with a tick.
  auto* got = addNew<platform::Sprite>();
  // Added after btn_get, so it lies over the button, and its circle is centred on the button's
  // middle: 740 + 130 / 2 = 805 and 26 + 58 / 2 = 55.
  got->setName("mc_got");
  got->setMouseEnabled(false);
  platform::Graphics& g = got->graphics();
  g.beginFill(0x2E7D32, 0.9);
  g.drawCircle(805, 55, 40);
  g.endFill();
  g.lineStyle(7, 0xFFFFFF);
  g.moveTo(785, 56);
  g.lineTo(800, 72);
  g.lineTo(828, 38);
}

}  // namespace card::achievement
