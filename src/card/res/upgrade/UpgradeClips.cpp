/*
 * Lays out the enhancement screens: the menus, the working screen, the selection bar, the result
 * panels and a list item. The builders go through the same local helpers, where panel and button
 * make a sprite, place hands it to its parent and text adds a field directly. Each call returns a
 * new tree owned by the caller, with no handlers attached. showExp is different: it updates an
 * experience bar and field that already exist.
 */
#include "card/res/upgrade/UpgradeClips.h"

#include <utility>
#include <vector>

#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "card/res/cardGroup/DeckClips.h"
#include "platform/display/TextField.h"

namespace card::res {

namespace {

std::unique_ptr<platform::Sprite> panel(const std::string& name, double w, double h) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  drawFramedPlate(s->graphics(), w, h, 16, 0x1C2638, 1, 2, 0xC8A050);
  return s;
}

std::unique_ptr<platform::Sprite> button(const std::string& name, const std::string& label, double w = 170,
                                         double h = 56) {
  auto b = DeckClips::pressButton(name, label, w, h);
  // Rewraps the button as a plain Sprite pointer, the type that place takes; release passes
  // ownership on, so the button is not deleted here.
  return std::unique_ptr<platform::Sprite>(b.release());
}

platform::TextField* text(platform::Sprite& p, const std::string& name, double x, double y, double w, double size = 22,
                          uint32_t color = 0xFFFFFF) {
  // The field is 10 higher than its font size, so size 30 takes 40 units. The parent owns the
  // field; the returned pointer is for access alone.
  return p.addChild(CardClips::text(name, x, y, w, size + 10, size, color));
}

void place(platform::Sprite& parent, std::unique_ptr<platform::Sprite> child, double x, double y) {
  // Position comes first because the move on the next line leaves child empty. Later calls on the
  // same parent draw on top of earlier ones.
  child->setPosition(x, y);
  parent.addChild(std::move(child));
}

}  // namespace

std::unique_ptr<platform::Sprite> UpgradeClips::newStrengFirstView() {
  auto s = panel("mc_newStrengFirstView", 700, 460);
  s->setPosition(130, 110);
  const char* names[][2] = {{"btn_cardStreng", "Card enhance"},
                            {"btn_runeStreng", "Rune enhance"},
                            {"btn_cardEvo", "Evolve"},
                            {"btn_compose", "Compose"},
                            {"btn_decompose", "Decompose"},
                            {"btn_magicCard", "Fragments"},
                            {"btn_sell", "Sell"}};
  // Fills three columns row by row: i = 4 is column 1, row 1, at (250, 170), and i = 6 starts the
  // third row at (30, 300). The count must match the names table.
  for (int i = 0; i < 7; ++i)
    place(*s, button(names[i][0], names[i][1], 200, 70), 30 + (i % 3) * 220, 40 + (i / 3) * 130);
  return s;
}

std::unique_ptr<platform::Sprite> UpgradeClips::strengMainUI(bool withEvolution) {
  auto s = panel(withEvolution ? "mc_strengMainUI" : "mc_strengMainUIOld", 700, 300);
  s->setPosition(130, 170);
  std::vector<std::pair<const char*, const char*>> names{
      {"btn_strengCard", "Card enhance"}, {"btn_strengRune", "Rune enhance"}, {"btn_sellCard", "Sell"}};
  // Inserting at index 2 puts Evolve between rune enhance and sell. It has to happen before pitch
  // is computed, which divides by the number of entries.
  if (withEvolution) names.insert(names.begin() + 2, {"btn_cardEvo", "Evolve"});
  const double width = withEvolution ? 150 : 200;
  // The 660 units between the side margins are shared out evenly and each button is centred in its
  // share. Four buttons get 165 each and start at 27.5; three get 220 each and start at 30.
  const double pitch = (700 - 40) / static_cast<double>(names.size());
  for (size_t i = 0; i < names.size(); ++i)
    place(*s, button(names[i].first, names[i].second, width, 90), 20 + i * pitch + (pitch - width) / 2, 105);
  return s;
}

std::unique_ptr<platform::Sprite> UpgradeClips::strengUI() {
  auto s = std::make_unique<platform::Sprite>();
  s->setName("mc_strengUI");
  auto left = panel("mc_targetPanel", 420, 520);
  // The panels are backdrops: they go in first, to lie beneath the controls, and take no taps
  // themselves.
  left->setMouseEnabled(false);
  place(*s, std::move(left), 20, 80);
  auto right = panel("mc_materialPanel", 400, 450);
  right->setMouseEnabled(false);
  place(*s, std::move(right), 520, 80);
  place(*s, button("btn_selectedStreng", "Target"), 140, 90);
  place(*s, button("btn_selected", "Materials"), 640, 540);
  place(*s, button("btn_preview", "PREVIEW", 140), 40, 560);
  place(*s, button("btn_streng", "ENHANCE", 140), 290, 560);
  text(*s, "txt_strengGold", 40, 526, 200);
  text(*s, "txt_costCoin", 240, 520, 180, 30, 0xFFCC33);
  text(*s, "txt_userCoin", 700, 20, 220, 24, 0xFFCC33);
  text(*s, "txt_strengLevel", 36, 474, 110, 34);
  text(*s, "txt_exp", 336, 478, 100, 18);
  auto frame = std::make_unique<platform::Sprite>();
  frame->setName("mc_expFrame");
  frame->graphics().lineStyle(2, 0xC8A050);
  // The frame shares the bar's position, so its outline starts at -2 to surround the bar: on
  // screen it runs from x 148 to 332 and y 480 to 507.
  frame->graphics().drawRect(-2, -2, 184, 27);
  place(*s, std::move(frame), 150, 482);
  auto bar = DeckClips::expBar();
  place(*s, std::move(bar), 150, 482);
  return s;
}

std::unique_ptr<platform::Sprite> UpgradeClips::strengSelectUI() {
  auto s = std::make_unique<platform::Sprite>();
  s->setName("mc_strengSelectUI");
  place(*s, button("btn_classfyColor", "", 130, 44), 420, 8);
  place(*s, button("btn_classfyRace", "", 130, 44), 560, 8);
  place(*s, button("btn_sort", "", 130, 44), 700, 8);
  // Adds a check box and its text. The names mislead: mark names the tick sprite inside the box,
  // while label names the text field, not a caption. The field is a child of the screen rather
  // than of the box, so it is not part of the button. The tick starts visible, and the caller must
  // set it to match the real state.
  auto check = [&](const char* name, const char* mark, const char* label, double x, double y) {
    auto b = panel(name, 40, 40);
    auto tick = std::make_unique<platform::Sprite>();
    tick->setName(mark);
    tick->graphics().beginFill(0x40D060, 1);
    tick->graphics().drawRect(8, 8, 24, 24);
    tick->graphics().endFill();
    tick->setMouseEnabled(false);
    b->addChild(std::move(tick));
    b->setButtonMode(true);
    place(*s, std::move(b), x, y);
    text(*s, label, kCheckLabelX, y + 6, kCheckLabelEnd - kCheckLabelX, 20);
  };
  check("btn_selectAllItem", "label_selectAll", "txt_selectAll", kCheckX, 70);
  check("btn_showGroupItem", "label_showGroup", "txt_showGroup", kCheckX, 120);
  text(*s, "txt_tips", 420, 70, 300, 20);
  text(*s, "txt_selectedNum", 420, 110, 300, 22, 0xFFCC33);
  text(*s, "txt_exp", 210, 180, 200, 20);
  place(*s, DeckClips::expBar(), 20, 182);
  return s;
}

std::unique_ptr<platform::Sprite> UpgradeClips::cardStrengResUI() {
  auto s = panel("mc_cardStrengResUI", 460, 520);
  s->setPosition(450, 70);
  text(*s, "txt_level", 20, 20, 200, 30);
  text(*s, "txt_addexp", 240, 24, 200);
  text(*s, "txt_oldLv", 20, 80, 150);
  text(*s, "txt_newLv", 240, 80, 150, 22, 0x40D060);
  text(*s, "txt_oldAtk", 20, 130, 150);
  text(*s, "txt_newAtk", 240, 130, 150, 22, 0x40D060);
  text(*s, "txt_oldHp", 20, 180, 150);
  text(*s, "txt_newHp", 240, 180, 150, 22, 0x40D060);
  text(*s, "txt_skill", 20, 240, 420, 20);
  place(*s, DeckClips::expBar(), 20, 300);
  text(*s, "txt_exp", 220, 298, 200, 20);
  return s;
}

std::unique_ptr<platform::Sprite> UpgradeClips::runeStrengResUI() {
  auto s = panel("mc_runeStrengResUI", 460, 520);
  s->setPosition(450, 70);
  text(*s, "txt_level", 20, 20, 200, 30);
  text(*s, "txt_addexp", 240, 24, 200);
  text(*s, "txt_oldLv", 20, 80, 150);
  text(*s, "txt_newLv", 240, 80, 150, 22, 0x40D060);
  text(*s, "txt_oldSkill0", 20, 140, 200, 20);
  text(*s, "txt_newSkill0", 240, 140, 200, 20, 0x40D060);
  for (int i = 1; i <= 2; ++i) {
    auto arrow = std::make_unique<platform::Sprite>();
    arrow->setName("mc_arrow" + std::to_string(i));
    arrow->graphics().beginFill(0xFFCC33, 1);
    arrow->graphics().drawRect(0, 6, 24, 8);
    arrow->graphics().endFill();
    // The bar is drawn 6 below the arrow's origin, at y 92 to 100 and 152 to 160, which puts it
    // about level with the middle of the level row and the skill row.
    place(*s, std::move(arrow), 200, i == 1 ? 86 : 146);
  }
  place(*s, DeckClips::expBar(), 20, 300);
  text(*s, "txt_exp", 220, 298, 200, 20);
  return s;
}

std::unique_ptr<platform::Sprite> UpgradeClips::strengItem() {
  auto s = panel("mc_strengItem", 356, 90);
  text(*s, "txt_name", 100, 14, 240, 22);
  text(*s, "txt_level", 100, 50, 120, 20);
  return s;
}

// An empty progress stands for the top level: the bar gets topFill and the text reads "max".
// Otherwise 30 of 120 fills 0.25 and reads "30/120". A span of zero or less counts as a full bar,
// which avoids dividing by zero. The text field may be null; the bar is passed to fillBar without
// a check here.
void UpgradeClips::showExp(platform::DisplayObject* bar, platform::TextField* text,
                           const std::optional<card::LevelProgress>& progress, double topFill) {
  if (!progress) {
    DeckClips::fillBar(bar, topFill);
    if (text) text->setText("max");
    return;
  }
  DeckClips::fillBar(bar, progress->span > 0 ? double(progress->progress) / double(progress->span) : 1);
  if (text) text->setText(std::to_string(progress->progress) + "/" + std::to_string(progress->span));
}

}  // namespace card::res
