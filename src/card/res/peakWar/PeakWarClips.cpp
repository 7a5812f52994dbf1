/*
 * Builds the peak war screens as sprite trees whose parts carry fixed names. The local helpers do
 * the repeated work: put places a part and hands it to its parent, text adds a label that ignores
 * the mouse, and twoFrames, arenaStar and levelIcon make clips whose frame number selects a look.
 * Children are drawn in the order they are added, so plates go in before what stands on them.
 * Several parts share one spot or start as empty fields; the code that uses a screen has to fill
 * them and choose which to show.
 */
#include "card/res/peakWar/PeakWarClips.h"

#include <string>

#include "card/res/FramedPlate.h"
#include "card/res/MarkShapes.h"
#include "card/res/pvp/PvpClips.h"
#include "platform/display/TextField.h"

namespace card::peakWar {

namespace {

using platform::MovieClip;
using platform::Sprite;
using pvp::PvpClips;
using res::MarkShapes;

constexpr uint32_t kGold = MarkShapes::kGold;
constexpr uint32_t kNavy = 0x1C2A4A;

// Sets the position while the child is still owned here, then moves it into the parent. The typed
// pointer returned stays usable for adding to the child, as entranceUI does with its cards; the
// parent owns the object.
template <class T>
T* put(platform::DisplayObjectContainer& parent, std::unique_ptr<T> child, double x, double y) {
  child->setPosition(x, y);
  return parent.addChild(std::move(child));
}

// The field ignores the mouse, which the tab titles rely on: they lie over twoFrames clips, and a
// tap on the word has to reach the tab.
platform::TextField* text(platform::DisplayObjectContainer& parent, const std::string& name, double x, double y,
                          double w, double h, double size, uint32_t colour = 0xFFFFFF, bool centred = false) {
  auto t = PvpClips::text(name, x, y, w, h, size, colour, centred);
  t->setMouseEnabled(false);
  return parent.addChild(std::move(t));
}

std::unique_ptr<Sprite> plate(const std::string& name, double w, double h, uint32_t colour = kNavy) {
  return PvpClips::plate(name, w, h, colour);
}

// Two crossed swords in a w by h box.
void swords(platform::Graphics& g, double w, double h, uint32_t blade) {
  for (int side = 0; side < 2; ++side) {
    const double x0 = side ? w - 8 : 8, x1 = side ? 8 : w - 8;
    g.lineStyle(6, blade);
    g.moveTo(x0, h - 8);
    g.lineTo(x1, 8);
    g.lineStyle(5, kGold);
    // The guard crosses the blade a fifth of the way up from the hilt. In a 60 by 60 box the first
    // blade runs from (8, 52) to (52, 8), so the crossing is (16.8, 43.2); the sign of the 8 flips
    // with the side to keep the guard square to its blade.
    const double hx = x0 + (x1 - x0) * 0.2, hy = h - 8 + (8 - (h - 8)) * 0.2;
    g.moveTo(hx - 8, hy - 8 * (side ? -1 : 1));
    g.lineTo(hx + 8, hy + 8 * (side ? -1 : 1));
  }
  // Ends the line style so that later shapes on these graphics are not outlined.
  g.lineStyle();
}

// A two-frame clip: frame 1 and frame 2 in the given colours, with a label.
std::unique_ptr<MovieClip> twoFrames(const std::string& name, double w, double h, uint32_t one, uint32_t two,
                                     const std::string& label = "") {
  auto clip = std::make_unique<MovieClip>(2);
  clip->setName(name);
  for (int f = 1; f <= 2; ++f) {
    auto s = std::make_unique<platform::Shape>();
    res::drawFramedPlate(s->graphics(), w, h, 12, f == 1 ? one : two, 1, 2, kGold);
    clip->addChildOnFrames(std::move(s), f, f);
  }
  if (!label.empty()) {
    auto t = PvpClips::text("txt_label", 0, h / 2 - 16, w, 32, 20, 0xFFFFFF, true);
    t->setText(label);
    t->setMouseEnabled(false);
    clip->addChild(std::move(t));
  }
  clip->gotoAndStop(1);
  return clip;
}

// The arena star of an index: frame 1 unlit, frame 2 lit.
std::unique_ptr<MovieClip> arenaStar(const std::string& name) {
  auto clip = std::make_unique<MovieClip>(2);
  clip->setName(name);
  for (int f = 1; f <= 2; ++f) {
    auto s = std::make_unique<platform::Shape>();
    MarkShapes::star(s->graphics(), 20, 20, 18, f == 2 ? 0xFFD040 : 0x4A4A5A);
    clip->addChildOnFrames(std::move(s), f, f);
  }
  clip->gotoAndStop(1);
  return clip;
}

// The arena level badge: frame n a shield with the level's colour and n
// notches.
std::unique_ptr<MovieClip> levelIcon() {
  // One colour for each of the ten frames; the loop below indexes it with f - 1.
  static const uint32_t colours[] = {0x7A8A99, 0x6A9A5A, 0x4E9A5A, 0x3E78C0, 0x3E5AC0,
                                     0x8A4FC0, 0xA04FA0, 0xC07A2E, 0xD49A37, 0xD4AF37};
  auto clip = std::make_unique<MovieClip>(10);
  clip->setName("mc_icon");
  for (int f = 1; f <= 10; ++f) {
    auto s = std::make_unique<platform::Shape>();
    platform::Graphics& g = s->graphics();
    MarkShapes::shield(g, 6, 4, 70, 36, 64, 76, colours[f - 1]);
    for (int i = 0; i < f; ++i) {
      g.beginFill(0xFFF4C0, 1);
      // Five notches to a row: frame 7 fills x 12 to 56 in steps of 11 at y 14, then x 12 and 23
      // at y 28.
      g.drawRect(12 + (i % 5) * 11, 14 + (i / 5) * 14, 8, 8);
      g.endFill();
    }
    clip->addChildOnFrames(std::move(s), f, f);
  }
  clip->gotoAndStop(1);
  clip->setMouseChildren(false);
  return clip;
}

// A small label: a word on a plate, not tappable.
std::unique_ptr<Sprite> tag(const std::string& name, const std::string& word, uint32_t colour) {
  auto s = plate(name, 70, 30, colour);
  auto t = PvpClips::text("txt_tag", 0, 3, 70, 24, 16, 0xFFFFFF, true);
  t->setText(word);
  s->addChild(std::move(t));
  // Both switches are needed: this one for the plate, the next for the word on it.
  s->setMouseEnabled(false);
  s->setMouseChildren(false);
  return s;
}

// The gold square a row's player picture goes in.
std::unique_ptr<Sprite> headFrame(double size) {
  auto head = std::make_unique<Sprite>();
  head->setName("mc_headIcon");
  head->graphics().lineStyle(2, kGold);
  head->graphics().drawRect(0, 0, size, size);
  return head;
}

}  // namespace

std::unique_ptr<Sprite> PeakWarClips::entranceUI() {
  auto ui = std::make_unique<Sprite>();
  ui->setName("bop_entranceUI");
  auto title = put(*ui, std::make_unique<platform::Shape>(), 420, 40);
  swords(title->graphics(), 120, 90, 0xD8E0F0);
  const struct {
    const char* name;
    const char* label;
    double x;
    uint32_t colour;
  } modes[] = {{"btn_relax", "RELAXED MATCH", 90, 0x2A5A7A},
               {"btn_arena", "ARENA MATCH", 360, 0x7A2A2A},
               {"btn_onlookers", "WATCH BATTLES", 630, 0x2A6A4A}};
  for (const auto& m : modes) {
    auto card = plate(std::string(m.name) + "_art", 240, 260, m.colour);
    card->setMouseEnabled(false);
    // The raw pointer from put lets the swords go into the card after ownership has moved. An x of
    // 60 centres the 120-wide swords on the 240-wide card.
    auto* art = put(*ui, std::move(card), m.x, 160);
    auto* s = put(*art, std::make_unique<platform::Shape>(), 60, 40);
    swords(s->graphics(), 120, 120, 0xE8E8F8);
    put(*ui, PvpClips::button(m.name, m.label, 220, 56), m.x + 10, 440);
  }
  // A translucent veil with the exact size and place of the arena card, which spans y 160 to 420;
  // btn_arena at y 440 stays uncovered. It is added after the cards so that it lies over them.
  auto gray = plate("mc_areanGray", 240, 260, 0x303030);
  gray->setAlpha(0.7);
  gray->setMouseEnabled(false);
  put(*ui, std::move(gray), 360, 160);
  // The two wordings are texts on separate frames, so the caller switches between them by frame
  // instead of setting text.
  auto label = std::make_unique<MovieClip>(2);
  label->setName("mc_reduceTimeLabel");
  for (int f = 1; f <= 2; ++f) {
    auto t = PvpClips::text("txt_reduceLabel", 0, 0, 220, 30, 20, 0xFFE070, true);
    t->setText(f == 1 ? "SEASON ENDS IN" : "SEASON STARTS IN");
    label->addChildOnFrames(std::move(t), f, f);
  }
  label->gotoAndStop(1);
  label->setMouseChildren(false);
  put(*ui, std::move(label), 370, 520);
  text(*ui, "txt_residuceTime", 330, 552, 300, 34, 24, 0xFFFFFF, true);
  return ui;
}

std::unique_ptr<Sprite> PeakWarClips::prepareUI() {
  auto ui = std::make_unique<Sprite>();
  ui->setName("bop_prepareUI");
  put(*ui, plate("mc_deckPlate", 380, 120), 40, 90);
  text(*ui, "txt_groupTitle", 60, 100, 340, 30, 18, 0xFFE070)->setText("DECK");
  text(*ui, "txt_groupName", 60, 136, 340, 36, 24);
  put(*ui, PvpClips::button("btn_changeGroup", "CHANGE DECK", 180, 50), 60, 225);
  put(*ui, PvpClips::button("btn_rule", "RULES", 140, 50), 260, 225);
  put(*ui, PvpClips::button("btn_match", "MATCH", 240, 70), 360, 540);

  // The arena parts go into one sprite with its own coordinates, so hiding or moving mc_arena
  // takes the whole panel along. The plate is added first to lie behind the rest.
  auto arena = std::make_unique<Sprite>();
  arena->setName("mc_arena");
  put(*arena, plate("mc_arenaPlate", 440, 420), 0, 0);
  for (int i = 0; i < 3; ++i) put(*arena, arenaStar("mc_star" + std::to_string(i)), 150 + i * 48, 20);
  put(*arena, levelIcon(), 40, 20);
  text(*arena, "txt_lvTitle", 150, 66, 80, 28, 18, 0xFFE070)->setText("LEVEL");
  text(*arena, "txt_lv", 230, 66, 80, 28, 22);
  text(*arena, "txt_rankTitle", 150, 100, 80, 28, 18, 0xFFE070)->setText("RANK");
  text(*arena, "txt_rank", 230, 100, 190, 28, 22);
  text(*arena, "txt_dailyTitle", 40, 150, 360, 28, 18, 0xFFE070)->setText("DAILY REWARD");
  auto reward = std::make_unique<Sprite>();
  reward->setName("mc_reward");
  reward->graphics().lineStyle(2, kGold);
  reward->graphics().drawRoundRect(0, 0, 90, 90, 10);
  put(*arena, std::move(reward), 40, 186);
  text(*arena, "txt_rewardScore", 150, 210, 270, 40, 20);
  put(*arena, PvpClips::button("btn_advance", "PROMOTION", 180, 50), 30, 340);
  put(*arena, PvpClips::button("btn_rank", "RANKING", 180, 50), 230, 340);
  put(*ui, std::move(arena), 480, 90);
  return ui;
}

std::unique_ptr<Sprite> PeakWarClips::gameRule() {
  // The plate itself is the root, so the coordinates below count from its corner: a 140-wide
  // button at 250 is centred in 640.
  auto ui = plate("bop_gameRule", 640, 460, 0x22303F);
  text(*ui, "txt_ruleTitle", 20, 20, 600, 36, 26, 0xFFE070, true);
  auto rule = PvpClips::multilineText("txt_fieldRule", 30, 70, 580, 300, 18);
  rule->setMouseEnabled(false);
  ui->addChild(std::move(rule));
  put(*ui, PvpClips::button("btn_close", "CLOSE", 140, 50), 250, 390);
  return ui;
}

std::unique_ptr<Sprite> PeakWarClips::onlookerUI() {
  auto ui = std::make_unique<Sprite>();
  ui->setName("bop_onlookerMainUI");
  // Frame 2 is the coloured, selected look here and frame 1 the dull one. awardTitle has it the
  // other way round, so tab code cannot use one frame number for both screens.
  auto relax = twoFrames("btn_relax", 200, 50, 0x2A3A4A, 0x2A6A8A);
  auto arena = twoFrames("btn_reane", 200, 50, 0x2A3A4A, 0x8A3A3A);
  put(*ui, std::move(relax), 40, 90);
  put(*ui, std::move(arena), 40, 150);
  text(*ui, "txt_relaxListTitle", 40, 100, 200, 30, 20, 0xFFFFFF, true);
  text(*ui, "txt_reaneListTitle", 40, 160, 200, 30, 20, 0xFFFFFF, true);
  return ui;
}

std::unique_ptr<Sprite> PeakWarClips::onlookerItem() {
  // Name, swords, name and button follow left to right: 20 to 240, 250 to 310, 320 to 540 and 560
  // to 680 of the 700 width.
  auto ui = plate("bop_onlookerItem", 700, 80, 0x26344A);
  text(*ui, "txt_name1", 20, 22, 220, 34, 22, 0xFFFFFF, true);
  auto vs = std::make_unique<platform::Shape>();
  swords(vs->graphics(), 60, 60, 0xE8E8F8);
  put(*ui, std::move(vs), 250, 10);
  text(*ui, "txt_name2", 320, 22, 220, 34, 22, 0xFFFFFF, true);
  put(*ui, PvpClips::button("btn_onlooker", "WATCH", 120, 50), 560, 15);
  return ui;
}

std::unique_ptr<Sprite> PeakWarClips::advancePanel() {
  // There is no backing plate: three 50-high buttons at a step of 70 make a column 190 high.
  auto ui = std::make_unique<Sprite>();
  ui->setName("AdvancePanel");
  put(*ui, PvpClips::button("btn_top", "TOP", 110, 50), 0, 0);
  put(*ui, PvpClips::button("btn_myLocation", "MY PLACE", 110, 50), 0, 70);
  put(*ui, PvpClips::button("btn_seasonRewards", "REWARDS", 110, 50), 0, 140);
  return ui;
}

std::unique_ptr<Sprite> PeakWarClips::listItem() {
  auto ui = plate("ListItem", 800, 90, 0x26344A);
  put(*ui, headFrame(70), 10, 10);
  text(*ui, "txt_rankTitle", 90, 8, 100, 26, 16, 0xFFE070, true);
  text(*ui, "txt_levelDianFeng", 90, 36, 100, 40, 28, 0xFFFFFF, true);
  text(*ui, "txt_name", 200, 12, 250, 32, 22);
  text(*ui, "txt_level", 200, 48, 250, 28, 18, 0xB0C0D0);
  text(*ui, "txt_victoryTitle", 460, 12, 120, 26, 16, 0xFFE070, true)->setText("WIN RATE");
  text(*ui, "txt_victory", 460, 40, 120, 34, 24, 0xFFFFFF, true);
  // SCORE and BATTLES lie in the same box and both start visible. The caller has to hide one, or
  // the words overprint; txt_count below carries the number for either heading.
  auto score = text(*ui, "kingIntegral", 600, 12, 180, 26, 16, 0xFFE070, true);
  score->setText("SCORE");
  auto battles = text(*ui, "warCounts", 600, 12, 180, 26, 16, 0xFFE070, true);
  battles->setText("BATTLES");
  text(*ui, "txt_count", 600, 40, 180, 34, 24, 0xFFFFFF, true);
  return ui;
}

std::unique_ptr<Sprite> PeakWarClips::awardTitle() {
  auto ui = std::make_unique<Sprite>();
  ui->setName("AwardTitle");
  // Frame 1 selected, frame 2 not.
  put(*ui, twoFrames("btn_wangzhe", 200, 50, 0x8A6A2A, 0x2A3A4A), 60, 80);
  put(*ui, twoFrames("btn_jieduan", 200, 50, 0x8A6A2A, 0x2A3A4A), 280, 80);
  text(*ui, "txt_king", 60, 90, 200, 30, 20, 0xFFFFFF, true);
  text(*ui, "txt_dianfeng", 280, 90, 200, 30, 20, 0xFFFFFF, true);
  text(*ui, "txt_myRankTitle", 520, 80, 160, 26, 16, 0xFFE070)->setText("MY RANK");
  text(*ui, "txt_myRanking", 520, 104, 160, 30, 22);
  text(*ui, "txt_topTitle", 690, 80, 160, 26, 16, 0xFFE070)->setText("PEAK LEVEL");
  text(*ui, "txt_top", 690, 104, 160, 30, 22);
  return ui;
}

std::unique_ptr<Sprite> PeakWarClips::awardListItem() {
  auto ui = plate("AwardListItem", 800, 90, 0x26344A);
  // The two tags share one place, as the six reward tags below do. They are built visible, so a
  // row needs all but the fitting one hidden in each set.
  put(*ui, tag("img_wangzhe", "RANK", 0x8A6A2A), 10, 30);
  put(*ui, tag("img_jieduan", "LEVEL", 0x3A6A8A), 10, 30);
  text(*ui, "txt_Num", 90, 26, 150, 38, 26, 0xFFFFFF, true);
  put(*ui, headFrame(80), 270, 5);
  const struct {
    const char* name;
    const char* word;
    uint32_t colour;
  } labels[] = {{"img_coin", "COINS", 0x8A7A2A},  {"img_crystal", "GEMS", 0x2A6A8A},  {"img_magicCrad", "MAGIC", 0x6A2A8A},
                {"img_card", "CARD", 0x2A6A4A},  {"img_fuwen", "RUNE", 0x4A4A8A},    {"img_suiPian", "CHIPS", 0x7A4A2A}};
  for (const auto& l : labels) put(*ui, tag(l.name, l.word, l.colour), 370, 30);
  // A single field beside the tags serves whichever reward is shown.
  text(*ui, "txt_Coins", 450, 26, 330, 38, 22);
  return ui;
}

}  // namespace card::peakWar
