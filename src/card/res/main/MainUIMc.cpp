#include "card/res/main/MainUIMc.h"

#include "platform/display/TextField.h"

namespace card::main {

namespace {
platform::TextField* text(platform::DisplayObjectContainer& parent, const char* name, double x, double y, double size) {
  auto* t = parent.addNew<platform::TextField>();
  t->setName(name);
  t->setMouseEnabled(false);
  t->setSelectable(false);
  t->setDefaultTextFormat(platform::TextFormat("_sans", size, 0xFFFFFF));
  t->setPosition(x, y);
  t->setWidth(160);
  t->setHeight(size * 1.5);
  return t;
}
}  // namespace

MainUIMc::MainUIMc() {
  setName("mc_mainUI");
  graphics().beginFill(0x20304A);
  graphics().drawRect(0, 0, 960, 640);
  graphics().endFill();

  auto* card = addNew<platform::Sprite>();
  card->setName("mc_userIcon");
  card->setPosition(10, 10);
  card->graphics().beginFill(0x3A2A1A, 0.9);
  card->graphics().drawRoundRect(0, 0, 260, 80, 14);
  card->graphics().endFill();
  text(*card, "txt_level", 12, 8, 20);
  text(*card, "txt_nickName", 12, 42, 20);

  auto* gold = addNew<platform::Sprite>();
  gold->setName("mc_gold");
  gold->graphics().beginFill(0xE8C040);
  gold->graphics().drawCircle(0, 0, 12);
  gold->graphics().endFill();
  gold->setPosition(600, 30);
  text(*this, "txt_gold", 620, 18, 20);
  text(*this, "txt_diamond", 780, 18, 20);

  struct Spot {
    const char* name;
    double x, y;
    uint32_t colour;
  };
  const Spot buttons[] = {
      {"btn_map", 120, 170, 0x4A7A3A},       {"btn_enhance", 330, 170, 0x7A4A3A}, {"btn_arena", 540, 170, 0x7A3A5A},
      {"btn_temple", 750, 170, 0x3A5A7A},    {"btn_action", 120, 330, 0x6A6A2A},  {"btn_reward", 330, 330, 0x2A6A6A},
      {"btn_worldBoss", 540, 330, 0x5A2A2A}, {"btn_thief", 750, 330, 0x4A4A4A},   {"btn_dwarfShop", 120, 420, 0x5A3A1A},
  };
  for (const Spot& b : buttons) {
    auto* button = addNew<platform::Sprite>();
    button->setName(b.name);
    button->setButtonMode(true);
    button->setPosition(b.x, b.y);
    button->graphics().beginFill(b.colour);
    button->graphics().drawRoundRect(0, 0, 180, 120, 20);
    button->graphics().endFill();
  }
}

}  // namespace card::main
