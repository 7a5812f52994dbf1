#include "card/res/main/MainUIMc.h"

#include "card/res/StaticText.h"
#include "card/resource/BitmapResource.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

namespace card::main {

namespace {
platform::TextField* text(platform::DisplayObjectContainer& parent, const char* name, double x, double y, double size) {
  return res::addStaticText(parent, name, x, y, 160, size * 1.5, size);
}
}  // namespace

MainUIMc::MainUIMc() {
  setName("mc_mainUI");
  graphics().beginFill(0x20304A);
  graphics().drawRect(0, 0, 960, 640);
  graphics().endFill();

  auto* card = addNew<platform::Sprite>();
  card->setName("mc_userIcon");
  card->setPosition(10, -10);
  card->graphics().beginFill(0x3A2A1A, 1);
  card->graphics().drawRoundRect(0, 20, 300, 140, 14);
  card->graphics().endFill();
  // The avatar circle (radius 55 around (73, 87)) fills the left of the card.
  text(*card, "txt_level", 140, 40, 20)->setWidth(150);
  text(*card, "txt_nickName", 140, 80, 20)->setWidth(150);

  auto* gold = addNew<platform::Sprite>();
  gold->setName("mc_gold");
  // The coin, centred on the clip's point.
  auto* coin = gold->addNew<platform::Bitmap>(resource::BitmapResource::sharedPicture("icon_rewardCoin"),
                                              platform::Bitmap::PixelSnapping::Auto, true);
  coin->setScale(0.5);
  coin->setPosition(-12, -12);
  gold->setPosition(600, 30);
  text(*this, "txt_gold", 620, 18, 20);
  text(*this, "txt_diamond", 780, 18, 20);

  struct Spot {
    const char* name;
    double x, y;
    uint32_t colour;
    const char* label;
  };
  // Three rows of four between the currency line and the bottom bar, right
  // of the player card and the event list; no two overlap, and the bar's
  // badges keep the strip above the bar. The third row's third place
  // is the award box's.
  const Spot buttons[] = {
      {"btn_map", 320, 50, 0x4A7A3A, "MAP"},            {"btn_enhance", 480, 50, 0x7A4A3A, "ENHANCE"},
      {"btn_arena", 640, 50, 0x7A3A5A, "ARENA"},        {"btn_temple", 800, 50, 0x3A5A7A, "TEMPLE"},
      {"btn_action", 320, 185, 0x6A6A2A, "EVENTS"},     {"btn_reward", 480, 185, 0x2A6A6A, "REWARDS"},
      {"btn_worldBoss", 640, 185, 0x5A2A2A, "WORLD BOSS"}, {"btn_thief", 800, 185, 0x4A4A4A, "THIEF"},
      {"btn_dwarfShop", 320, 320, 0x5A3A1A, "EXCHANGE"}, {"btn_dungeons", 480, 320, 0x3A2A5A, "TOWER"},
      // The last place of the third row: the award box stands in the one
      // before it.
      {"btn_worship", 800, 320, 0x6A4A7A, "WORSHIP"},
  };
  for (const Spot& b : buttons) {
    auto* button = addNew<platform::Sprite>();
    button->setName(b.name);
    button->setButtonMode(true);
    button->setPosition(b.x, b.y);
    button->graphics().beginFill(b.colour);
    button->graphics().drawRoundRect(0, 0, 150, 120, 20);
    button->graphics().endFill();
    platform::TextField* label = text(*button, "txt_label", 0, 46, 20);
    label->setWidth(150);
    platform::TextFormat centred("_sans", 20, 0xFFFFFF);
    centred.align = platform::TextFormatAlign::Center;
    label->setDefaultTextFormat(centred);
    label->setText(b.label);
  }
}

}  // namespace card::main
