#include "card/res/dwarfShop/DwarfShopClips.h"

#include "card/res/FramedPlate.h"
#include "card/res/StaticText.h"
#include "card/res/menu/PlainControls.h"

namespace card::dwarfShop {

namespace {
std::unique_ptr<platform::Sprite> named(const char* name) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  return s;
}
// A picture frame: an ornamented square border.
void frame(platform::Sprite& parent, const char* name, double x, double y, double size) {
  auto* f = parent.addNew<platform::Sprite>();
  f->setName(name);
  f->setPosition(x, y);
  f->graphics().lineStyle(4, 0xC8A050);
  f->graphics().drawRoundRect(0, 0, size, size, 10);
  f->graphics().lineStyle(1, 0x6A4A20);
  f->graphics().drawRoundRect(5, 5, size - 10, size - 10, 6);
  f->setMouseEnabled(false);
}
}  // namespace

std::unique_ptr<platform::Sprite> DwarfShopClips::panel(bool withRank) {
  auto p = named("mc_DwarfShopPanel");
  res::drawScreenBackground(p->graphics());
  auto* plate = p->addNew<platform::Sprite>();
  res::drawFramedPlate(plate->graphics(), 780, 560, 22, 0x2A1E14, 1, 3, 0xC8A050);
  plate->setPosition(20, 60);
  plate->setMouseEnabled(false);
  auto* title = p->addNew<platform::Sprite>();
  title->setName("mv_titleFrame");
  title->graphics().beginFill(0x000000, 0.01);
  title->graphics().drawRect(0, 0, 380, 90);
  title->graphics().endFill();
  title->setPosition(220, 0);
  title->setMouseEnabled(false);
  res::addStaticText(*p, "txt_time", 40, 76, 150, 26, 18);
  res::addStaticText(*p, "txt_start", 190, 76, 70, 26, 18);
  res::addStaticText(*p, "txt_startTime", 260, 76, 200, 26, 18);
  res::addStaticText(*p, "txt_end", 470, 76, 70, 26, 18);
  res::addStaticText(*p, "txt_endTime", 540, 76, 220, 26, 18);
  res::addStaticText(*p, "txt_roleName", 40, 108, 300, 30, 22);
  res::addStaticText(*p, "txt_point", 420, 108, 340, 30, 22);
  res::plainButton(*p, "btn_close", "CLOSE", 830, 10, 120, 54);
  res::plainButton(*p, "btn_exchange", "EXCHANGE", 600, 540, 180, 60);
  if (withRank) res::plainButton(*p, "btn_rank", "RANK", 600, 390, 180, 60);
  return p;
}

std::unique_ptr<platform::Sprite> DwarfShopClips::exchangeItem() {
  auto s = named("mc_ExchangeItem");
  res::drawFramedPlate(s->graphics(), 141, 170, 12, 0x3A2A1C, 1, 2, 0x8A6A3A);
  auto* n = res::addStaticText(*s, "txt_num", 96, 18, 40, 26, 20);
  platform::TextFormat f = n->defaultTextFormat();
  f.color = 0xFFCC33;
  n->setDefaultTextFormat(f);
  res::addStaticText(*s, "txt_point", 4, 140, 133, 26, 14);
  return s;
}

std::unique_ptr<platform::Sprite> DwarfShopClips::exchangeInfoBar() {
  auto s = named("mc_ExchangeInfoBar");
  res::drawFramedPlate(s->graphics(), 730, 50, 10, 0x241A12, 1, 2, 0x6A5A40);
  res::addStaticText(*s, "txt_itemName", 12, 10, 380, 30, 18);
  res::addStaticText(*s, "txt_point", 400, 10, 160, 30, 18);
  res::addStaticText(*s, "txt_result", 570, 10, 150, 30, 18);
  return s;
}

std::unique_ptr<platform::Sprite> DwarfShopClips::rankPlayerBar() {
  auto s = named("mc_dwarfShop_RankPlayerInfoBar");
  res::drawFramedPlate(s->graphics(), 860, 110, 14, 0x2C2418, 1, 2, 0x8A6A3A);
  frame(*s, "mc_headIcon", 12, 5, 100);
  res::addStaticText(*s, "txt_rankTitle", 130, 12, 90, 28, 18);
  res::addStaticText(*s, "txt_rank", 130, 50, 90, 40, 30);
  res::addStaticText(*s, "txt_playerName", 240, 18, 330, 34, 24);
  res::addStaticText(*s, "txt_level", 240, 60, 200, 30, 18);
  res::addStaticText(*s, "txt_point", 600, 36, 220, 36, 26);
  return s;
}

std::unique_ptr<platform::Sprite> DwarfShopClips::rankRewardBar() {
  auto s = named("mc_dwarfShop_RankRewardInfoBar");
  res::drawFramedPlate(s->graphics(), 860, 110, 14, 0x2C2418, 1, 2, 0x8A6A3A);
  frame(*s, "mc_headIcon", 12, 5, 100);
  res::addStaticText(*s, "txt_rank", 130, 36, 200, 40, 28);
  res::addStaticText(*s, "txt_reward", 360, 36, 420, 40, 24);
  return s;
}

}  // namespace card::dwarfShop
