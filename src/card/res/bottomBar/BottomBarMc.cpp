/*
 * Builds the whole bar in its constructor: the backdrop first, then the energy panel, then a row
 * of buttons laid out from a table. Children pass to their parents by std::move, so each is named,
 * sized and positioned while the local pointer still owns it. No click handlers are attached here
 * and the energy counter starts without text, so the names are the handle by which other code
 * reaches the parts.
 */
#include "card/res/bottomBar/BottomBarMc.h"

#include "platform/display/TextField.h"

namespace card::bottomBar {

namespace {
// Draws from the sprite's own origin, so the caller can place the plate afterwards without
// allowing for an offset.
std::unique_ptr<platform::Sprite> plate(const char* name, double w, double h, uint32_t colour) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  s->graphics().beginFill(colour);
  s->graphics().drawRoundRect(0, 0, w, h, 14);
  s->graphics().endFill();
  return s;
}
}  // namespace

BottomBarMc::BottomBarMc() {
  setName("mc_BottomBar");
  graphics().beginFill(0x1A1410, 1);
  // The strip starts 20 down and is 110 high, so it ends at 130 and the top 20 stay undrawn.
  graphics().drawRect(0, 20, 960, kHeight - 20);
  graphics().endFill();

  auto energy = std::make_unique<platform::Sprite>();
  energy->setName("mc_energyState");
  energy->setPosition(10, 40);
  energy->graphics().beginFill(0x2A2218);
  energy->graphics().drawRoundRect(0, 0, 270, 70, 12);
  energy->graphics().endFill();
  auto bar = plate("mc_progressBar", kEnergyBarWidth, 16, 0x3FBF5F);
  bar->setPosition(10, 46);
  energy->addChild(std::move(bar));
  auto counter = std::make_unique<platform::TextField>();
  counter->setName("txt_moveAbility");
  counter->setMouseEnabled(false);
  counter->setSelectable(false);
  counter->setDefaultTextFormat(platform::TextFormat("_sans", 22, 0xFFFFFF));
  counter->setPosition(10, 10);
  counter->setWidth(180);
  counter->setHeight(32);
  energy->addChild(std::move(counter));
  auto add = plate("btn_addNum", 44, 44, 0x8D5A1E);
  add->setButtonMode(true);
  add->setPosition(218, 8);
  energy->addChild(std::move(add));
  addChild(std::move(energy));

  // The order of the rows is the order of the buttons from left to right.
  const std::pair<const char*, const char*> buttons[] = {{"btn_menu", "MENU"},       {"btn_mall", "SHOP"},
                                                         {"btn_cardGroup", "DECKS"}, {"btn_friend", "FRIENDS"},
                                                         {"btn_deck", "DECK"},       {"btn_back", "BACK"}};
  double x = 300;
  for (const auto& [name, caption] : buttons) {
    auto b = plate(name, kButtonWidth, kButtonHeight, 0x5A4630);
    auto* label = b->addNew<platform::TextField>();
    label->setMouseEnabled(false);
    label->setSelectable(false);
    platform::TextFormat centred("_sans", 18, 0xFFFFFF);
    centred.align = platform::TextFormatAlign::Center;
    label->setDefaultTextFormat(centred);
    label->setWidth(kButtonWidth);
    label->setHeight(28);
    // Centres the 28 high caption: 90 / 2 - 14 = 31, so it spans 31 to 59.
    label->setY(kButtonHeight / 2 - 14);
    label->setText(caption);
    b->setButtonMode(true);
    b->setPosition(x, 30);
    // With a step of 105 the six buttons start at 300 to 825 and the last ends at 925, inside the
    // 960 strip; a seventh would run past it.
    x += kButtonWidth + 5;
    addChild(std::move(b));
  }
}

}  // namespace card::bottomBar
