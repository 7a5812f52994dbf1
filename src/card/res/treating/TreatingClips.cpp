/*
 * Builds the sprite trees of the compose and decompose screens. Each public method makes a fresh
 * tree and hands it to the caller, who then owns it; nothing is cached between calls. The local
 * helpers return named, unattached sprites, and Parts::put places them in a parent. Names, places
 * and starting visibility are set here, but no handlers or player data, so the child names are the
 * contract with whatever drives the screens.
 */
#include "card/res/treating/TreatingClips.h"

#include <string>

#include "card/res/ClipParts.h"
#include "card/res/FramedPlate.h"
#include "card/res/MarkShapes.h"
#include "card/res/card/CardClips.h"
#include "card/res/cardGroup/DeckClips.h"
#include "platform/display/TextField.h"

namespace card::res {

namespace {

constexpr uint32_t kGold = ClipParts::kGold;
using Parts = ClipParts;

void starShape(platform::Graphics& g, double cx, double cy, double r, uint32_t colour) {
  res::MarkShapes::star(g, cx, cy, r, colour, 1, 0.42);
}

// A green tick.
std::unique_ptr<platform::Sprite> tick(const std::string& name, double size) {
  // Stroke and points scale with size: at 44 the line is about 7.3 thick and runs from (6.6, 24.2)
  // through (18.5, 36.1) to (39.6, 8.8).
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  platform::Graphics& g = s->graphics();
  g.lineStyle(size / 6, 0x40D060);
  g.moveTo(size * 0.15, size * 0.55);
  g.lineTo(size * 0.42, size * 0.82);
  g.lineTo(size * 0.9, size * 0.2);
  s->setMouseEnabled(false);
  return s;
}

// The badge of a universal card of the colour: a card back with its stars.
std::unique_ptr<platform::Sprite> universalBadge(int colour) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName("mc_universal" + std::to_string(colour));
  platform::Graphics& g = s->graphics();
  g.lineStyle(2, kGold);
  g.beginFill(0x4A3A7A, 1);
  g.drawRoundRect(0, 0, 34, 46, 6);
  g.endFill();
  g.lineStyle();
  // Five stars have centres at 8, 15.5, 23, 30.5 and 38, so the last ends at 42, inside the
  // 46-high back. A sixth would reach 49.5 and stick out; a higher colour needs a tighter step.
  for (int i = 0; i < colour; ++i) starShape(g, 17, 8 + i * 7.5, 4, 0xFFE080);
  s->setMouseEnabled(false);
  return s;
}

// A coin.
std::unique_ptr<platform::Sprite> coin(const std::string& name) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  platform::Graphics& g = s->graphics();
  g.lineStyle(2, 0x8A6010);
  g.beginFill(0xF2C230, 1);
  g.drawCircle(12, 12, 11);
  g.endFill();
  g.lineStyle(2, 0xFFF0A0);
  g.drawCircle(12, 12, 6);
  s->setMouseEnabled(false);
  return s;
}

// A page arrow: a round button with a triangle pointing left or right.
std::unique_ptr<platform::Sprite> pageButton(const std::string& name, bool right) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  platform::Graphics& g = s->graphics();
  g.lineStyle(2, kGold);
  g.beginFill(0x2A4060, 1);
  g.drawCircle(24, 24, 23);
  g.endFill();
  g.lineStyle();
  g.beginFill(0xFFE080, 1);
  // Mirrors the triangle about x = 24: pointing right, its base is at 16 and its tip at 34;
  // pointing left, they are at 32 and 14.
  const double d = right ? 1 : -1;
  g.moveTo(24 - 8 * d, 12);
  g.lineTo(24 + 10 * d, 24);
  g.lineTo(24 - 8 * d, 36);
  g.lineTo(24 - 8 * d, 12);
  g.endFill();
  s->setButtonMode(true);
  return s;
}

}  // namespace

std::unique_ptr<platform::Sprite> TreatingClips::composeMainView() {
  auto ui = std::make_unique<platform::Sprite>();
  ui->setName("mc_composeMainView");
  Parts::put(*ui, Parts::plate("mc_listPanel", 730, 462), 115, 66);
  auto container = std::make_unique<platform::Sprite>();
  container->setName("mc_itemContainer");
  // The offset of 15 from the plate's corner leaves kListWidth by kListHeight inside an even
  // border (730 - 30 = 700, 462 - 30 = 432). Change the plate, this offset and those constants
  // together.
  Parts::put(*ui, std::move(container), 130, 81);

  // The coins, top right.
  Parts::put(*ui, coin("mc_goldIcon"), 740, 22);
  Parts::text(*ui, "txt_gold", 770, 18, 170, 32, 24, 0xFFCC33);

  // The usable universal cards of colour 3, 4 and 5.
  Parts::text(*ui, "txt_universal", 140, 18, 230, 32, 18, 0xE8D8A8);
  for (int c = 3; c <= 5; ++c) {
    // The badges land at x 380, 490 and 600. Each is 34 wide, so its count starts 4 after it; the
    // last count ends at 698, short of the coin at 740.
    Parts::put(*ui, universalBadge(c), 380 + (c - 3) * 110, 10);
    Parts::text(*ui, "txt_superNum" + std::to_string(c), 418 + (c - 3) * 110, 20, 60, 32, 24);
  }

  // The universal switch.
  auto frame = std::make_unique<platform::Sprite>();
  frame->setName("mc_gouFrame");
  drawFramedPlate(frame->graphics(), 44, 44, 8, 0x0C1018, 1, 2, kGold);
  frame->setButtonMode(true);
  Parts::put(*ui, std::move(frame), 130, 560);
  // Added after the frame at the same spot, so it is drawn over it while taps still reach
  // mc_gouFrame. It starts hidden, so the switch reads as off until the screen shows it.
  auto* gou = Parts::put(*ui, tick("mc_gou", 44), 130, 560);
  gou->setVisible(false);
  Parts::text(*ui, "lbl_useUniversal", 182, 566, 240, 30, 18, 0xE8D8A8)->setText("Use universal cards");

  Parts::put(*ui, pageButton("btn_leftPage", false), 420, 556);
  Parts::text(*ui, "txt_page", 470, 564, 80, 32, 22, 0xFFFFFF, true);
  Parts::put(*ui, pageButton("btn_rightPage", true), 552, 556);

  Parts::put(*ui, coin("mc_costIcon"), 616, 568);
  Parts::text(*ui, "txt_cost", 644, 564, 110, 32, 22, 0xFFCC33);
  Parts::put(*ui, DeckClips::pressButton("btn_compose", "COMPOSE", 150, 56), 780, 552);
  return ui;
}

std::unique_ptr<platform::Sprite> TreatingClips::composeItem() {
  auto cell = std::make_unique<platform::Sprite>();
  cell->setName("mc_treatingComposeItem");
  // The plate is the cell's own drawing, so that a tap anywhere on it lands
  // on the cell; the portrait's slot is its first child.
  drawFramedPlate(cell->graphics(), kCellWidth, kCellHeight, 14, 0x222C40, 1, 2, kGold);
  auto slot = std::make_unique<platform::Sprite>();
  slot->setName("mc_photoSlot");
  slot->graphics().beginFill(0x0C1018, 1);
  slot->graphics().drawRoundRect(0, 0, 114, 114, 10);
  slot->graphics().endFill();
  slot->setMouseEnabled(false);
  Parts::put(*cell, std::move(slot), 3, 3);
  Parts::text(*cell, "txt_name", 126, 10, 200, 28, 20);
  auto universal = std::make_unique<platform::Sprite>();
  universal->setName("mc_levelIcon");
  universal->graphics().lineStyle(2, kGold);
  universal->graphics().beginFill(0x4A3A7A, 1);
  universal->graphics().drawRoundRect(0, 0, 22, 30, 4);
  universal->graphics().endFill();
  universal->setMouseEnabled(false);
  Parts::put(*cell, std::move(universal), 126, 46);
  Parts::text(*cell, "txt_level", 154, 46, 60, 28, 20, 0xFFE080);
  Parts::text(*cell, "txt_progress", 126, 82, 120, 28, 20, 0x60E0FF);
  // The compose sign: an anvil with a spark.
  auto sign = std::make_unique<platform::Sprite>();
  sign->setName("mc_compose");
  platform::Graphics& g = sign->graphics();
  g.beginFill(0x40D060, 1);
  g.drawRoundRect(0, 0, 80, 30, 10);
  g.endFill();
  starShape(g, 15, 15, 9, 0xFFF4C0);
  sign->addChild(CardClips::text("txt_sign", 26, 4, 54, 24, 15, 0x0C2010))->setText("READY");
  sign->setMouseEnabled(false);
  // The loop at the end reaches direct children alone; txt_sign lies one level deeper and is kept
  // from taking taps here.
  sign->setMouseChildren(false);
  Parts::put(*cell, std::move(sign), 254, 80);
  auto* t = Parts::put(*cell, tick("mc_gou", 40), 292, 10);
  t->setVisible(false);
  // Must follow the last child added: a part put in later would keep its own mouse setting and
  // could take the tap instead of the cell. The cast passes over children that are not
  // interactive.
  for (int i = 0; i < cell->numChildren(); ++i)
    if (auto* part = dynamic_cast<platform::InteractiveObject*>(cell->getChildAt(i))) part->setMouseEnabled(false);
  return cell;
}

std::unique_ptr<platform::Sprite> TreatingClips::decomposeMainUI() {
  auto ui = std::make_unique<platform::Sprite>();
  ui->setName("mc_decomposeMainUI");
  Parts::put(*ui, Parts::plate("mc_panel", 800, 560), 80, 66);
  auto seat = std::make_unique<platform::Sprite>();
  seat->setName("mc_cardSeat");
  seat->graphics().beginFill(0x0C1018, 0.8);
  seat->graphics().drawRoundRect(0, 0, 225, 322, 16);
  seat->graphics().endFill();
  seat->graphics().lineStyle(2, 0x6A7888);
  // A stroke is centred on its path, so this 2-wide outline is inset by 1 to keep its outer edge
  // on the 225 by 322 seat.
  seat->graphics().drawRoundRect(1, 1, 223, 320, 16);
  seat->setMouseEnabled(false);
  Parts::put(*ui, std::move(seat), kDecomposeCardX, kDecomposeCardY);
  Parts::text(*ui, "txt_desc", 120, 450, 720, 70, 20, 0xE8D8A8, true, true);
  Parts::put(*ui, DeckClips::pressButton("btn_choiceCard", "", 220, 56), 250, 540);
  Parts::put(*ui, DeckClips::pressButton("btn_decompose", "DECOMPOSE", 220, 56), 500, 540);
  return ui;
}

std::unique_ptr<platform::Sprite> TreatingClips::decomposeResultUI() {
  auto ui = std::make_unique<platform::Sprite>();
  ui->setName("mc_decomposeResultUI");
  Parts::put(*ui, Parts::plate("mc_panel", 880, 560), 40, 66);
  Parts::text(*ui, "txt_tips", 140, 22, 700, 30, 22, 0xFFE070, true);
  // The bound matches the three entries of kSlotX; another slot needs both changed. Each field is
  // 10 wider than its slot: the first runs from 80 to 315, still clear of the next at 367.
  for (int i = 0; i < 3; ++i)
    Parts::text(*ui, "txt_chips" + std::to_string(i), kSlotX[i], kSlotY, kSlotWidth + 10, 60, 20, 0xFFFFFF, true, true);
  return ui;
}

}  // namespace card::res
