/*
 * Draws the season's screens, list rows and effects in code, handing each back as an owning
 * pointer to a newly built display tree. Small builders make the parts, such as plates, buttons,
 * texts, emblems and slots, and the screen builders lay them out at fixed coordinates through put
 * and putText. Children stack in the order they are added, so backing plates go in before the
 * texts and buttons they carry. No listeners are attached here: a screen finds children by name,
 * fills in texts, picks frames and decides which of several parts sharing one place is shown.
 */
#include "card/res/pvp/PvpClips.h"

#include <functional>
#include <map>

#include "card/res/ClipParts.h"
#include "card/res/FramedPlate.h"
#include "card/res/MarkShapes.h"
#include "card/res/card/CardClips.h"
#include "card/res/cardGroup/DeckClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "platform/display/Filters.h"
#include "platform/display/TextField.h"

namespace card::pvp {

namespace {

using platform::MovieClip;
using platform::Sprite;

constexpr uint32_t kGold = res::MarkShapes::kGold;

// The zones' colours, from the lowest to the top zone.
constexpr uint32_t kZoneColours[] = {0x7A8A99, 0x4E9A5A, 0x3E78C0, 0x8A4FC0, 0xC07A2E, 0xD4AF37};

// The position is set before the move, because child is empty afterwards. The parent then owns the
// object, and the plain pointer returned keeps the child's own type and is good only while the
// child lives.
template <class T>
T* put(platform::DisplayObjectContainer& parent, std::unique_ptr<T> child, double x, double y) {
  child->setPosition(x, y);
  return parent.addChild(std::move(child));
}

// Ownership works as in put, but the position travels through PvpClips::text, so no separate
// setPosition is needed.
platform::TextField* putText(platform::DisplayObjectContainer& parent, const std::string& name, double x, double y,
                             double w, double h, double size, uint32_t colour = 0xFFFFFF, bool centred = false) {
  return parent.addChild(PvpClips::text(name, x, y, w, h, size, colour, centred));
}

using res::MarkShapes;

// A shield of the zone's colour with one star per zone level.
void drawZoneShield(platform::Graphics& g, int zone) {
  // The colour index wraps, but rows below is read at zone - 1 directly, so zone has to lie in 1
  // to 6, the range zoneIcon loops over.
  MarkShapes::shield(g, 6, 4, 58, 30, 52, 62, kZoneColours[(zone - 1) % 6]);
  // Star counts of the upper and lower row for each zone. The two add up to the zone number: zone
  // 5 has 3 above and 2 below.
  const int rows[][2] = {{1, 0}, {2, 0}, {3, 0}, {2, 2}, {3, 2}, {3, 3}};
  const int top = rows[zone - 1][0], bottom = rows[zone - 1][1];
  // Centres the row on x 32 with 15 between stars: three stars fall at 17, 32 and 47, two at 24.5
  // and 39.5. A single row sits at y 30; when there is a second one at y 40, the first moves up to
  // 22.
  for (int i = 0; i < top; ++i) MarkShapes::star(g, 32 + (i - (top - 1) / 2.0) * 15, bottom ? 22 : 30, 7, 0xFFF4C0);
  for (int i = 0; i < bottom; ++i) MarkShapes::star(g, 32 + (i - (bottom - 1) / 2.0) * 15, 40, 7, 0xFFF4C0);
}

// A pulsing frame that plays on a loop, the size of the given rectangle.
std::unique_ptr<MovieClip> glow(const std::string& name, double w, double h, uint32_t colour) {
  constexpr int kFrames = 16;
  auto clip = std::make_unique<MovieClip>(kFrames);
  clip->setName(name);
  // The glow is meant to lie over a control, so it takes no mouse input itself and leaves the tap
  // to what is beneath.
  clip->setMouseEnabled(false);
  clip->setMouseChildren(false);
  for (int f = 1; f <= kFrames; ++f) {
    auto ring = std::make_unique<platform::Shape>();
    // Rises by 0.6 a frame to 4.8 at frame 8, then falls to 0 at frame 16. Frame 1 follows with
    // 0.6, so the loop has no visible jump. The same value drives the opacity, from 0.5 at rest to
    // 0.98 at the peak.
    const double grow = (f <= kFrames / 2 ? f : kFrames - f) * 0.6;
    ring->graphics().lineStyle(4, colour, 0.5 + grow / 10);
    // Moving the corner out by grow and adding twice that to the size widens the ring equally on
    // both sides, so it stays centred on the rectangle.
    ring->graphics().drawRoundRect(-grow, -grow, w + grow * 2, h + grow * 2, 16);
    clip->addChildOnFrames(std::move(ring), f, f);
  }
  // Already running when it is returned, unlike fire, which is left stopped on its first frame.
  clip->play();
  return clip;
}

// A card back that catches fire from below and burns away, played once.
std::unique_ptr<MovieClip> fire() {
  constexpr int kFrames = 14;
  auto clip = std::make_unique<MovieClip>(kFrames);
  clip->setName(PvpClips::FIRE_EFFECT);
  clip->setMouseEnabled(false);
  clip->setMouseChildren(false);
  for (int f = 1; f <= kFrames; ++f) {
    auto s = std::make_unique<platform::Shape>();
    platform::Graphics& g = s->graphics();
    // Height burnt away so far, out of a card 220 tall: 110 at frame 7 and the full 220 at frame
    // 14. That last frame therefore skips the plate and shows flames alone.
    const double burnt = 220.0 * f / kFrames;
    if (burnt < 220) {
      res::drawFramedPlate(g, 150, 220 - burnt, 10, 0x5A2E1E, 1, 3, kGold);
      // Clears the outline style before the flames are drawn, so that they are plain fills without
      // the plate's border.
      g.lineStyle();
    }
    for (int i = 0; i < 5; ++i) {
      // Five flames, 30 apart and 24 wide, stand on the burning edge. As base moves from about 204
      // in frame 1 to 0 in frame 14, they climb with it.
      const double x = 15 + i * 30, base = 220 - burnt;
      // Gives a flicker without random numbers: heights stay within 30 to 49, differ between
      // neighbours and repeat every four frames. In frame 1 the first three flames are 35, 42 and
      // 49 tall.
      const double tall = 30 + ((i * 7 + f * 5) % 20);
      g.beginFill(i % 2 ? 0xFF8A1E : 0xFFD040, 0.9);
      g.moveTo(x - 12, base);
      g.curveTo(x - 6, base - tall / 2, x, base - tall);
      g.curveTo(x + 6, base - tall / 2, x + 12, base);
      g.endFill();
    }
    clip->addChildOnFrames(std::move(s), f, f);
  }
  // Stopped on frame 1, so the burning begins only when the user of the clip plays it.
  clip->gotoAndStop(1);
  return clip;
}

// The zone names' banner behind a reward row: frame n the ribbon of zone n.
std::unique_ptr<MovieClip> zoneRibbon(const std::string& name) {
  auto clip = std::make_unique<MovieClip>(6);
  clip->setName(name);
  for (int zone = 1; zone <= 6; ++zone) {
    auto s = std::make_unique<platform::Shape>();
    platform::Graphics& g = s->graphics();
    g.beginFill(kZoneColours[zone - 1], 1);
    // The outline cuts a notch 12 deep into both ends, at x 12 and x 108 on the middle line.
    g.moveTo(0, 0);
    g.lineTo(120, 0);
    g.lineTo(108, 25);
    g.lineTo(120, 50);
    g.lineTo(0, 50);
    g.lineTo(12, 25);
    g.lineTo(0, 0);
    g.endFill();
    // The stars are centred on x 60, 16 apart. Six of them run from x 20 to x 100, which with
    // radius 6 still fits between the two notches.
    for (int i = 0; i < zone; ++i) MarkShapes::star(g, 60 + (i - (zone - 1) / 2.0) * 16, 25, 6, 0xFFF4C0);
    clip->addChildOnFrames(std::move(s), zone, zone);
  }
  clip->gotoAndStop(1);
  clip->setMouseEnabled(false);
  return clip;
}

// Fills a grid row by row with slots named prefix plus an index counted from 0; screens depend on
// that numbering. With 5 columns, index 7 lands in column 2 of row 1, so the hall's mc_card7 is at
// x 196 + 2 * 66 = 328 and y 34 + 112 = 146. Columns must not be 0, as it is a divisor.
void cardSlots(Sprite& ui, const std::string& prefix, int count, int columns, double x, double y, double dx, double dy,
               double w, double h) {
  for (int i = 0; i < count; ++i)
    put(ui, PvpClips::slot(prefix + std::to_string(i), w, h), x + (i % columns) * dx, y + (i / columns) * dy);
}

}  // namespace

std::unique_ptr<platform::TextField> PvpClips::text(const std::string& name, double x, double y, double width,
                                                    double height, double size, uint32_t color, bool centred) {
  return res::CardClips::text(name, x, y, width, height, size, color, centred);
}

// Starts from the single-line text and then turns on line breaks and wrapping, so long rule or
// description texts fold at the given width.
std::unique_ptr<platform::TextField> PvpClips::multilineText(const std::string& name, double x, double y, double width,
                                                             double height, double size, uint32_t color) {
  auto t = text(name, x, y, width, height, size, color);
  t->setMultiline(true);
  t->setWordWrap(true);
  return t;
}

std::unique_ptr<MovieClip> PvpClips::button(const std::string& name, const std::string& label, double width,
                                            double height) {
  return res::DeckClips::pressButton(name, label, width, height);
}

std::unique_ptr<Sprite> PvpClips::plate(const std::string& name, double width, double height, uint32_t color) {
  return MarkShapes::screenPlate(name, width, height, color);
}

std::unique_ptr<Sprite> PvpClips::background() { return res::IllustratedClips::background(); }

std::unique_ptr<MovieClip> PvpClips::returnButton() { return res::ClipParts::returnButton(); }

// Frame n holds the emblem of zone n. The clip stays on frame 1 until a screen moves it, so an
// icon whose zone was not set shows zone 1. Scaling applies to the clip as a whole, leaving the
// drawing in its 64 by 64 space.
std::unique_ptr<MovieClip> PvpClips::zoneIcon(const std::string& name, double scale) {
  auto clip = std::make_unique<MovieClip>(6);
  clip->setName(name);
  for (int zone = 1; zone <= 6; ++zone) {
    auto s = std::make_unique<platform::Shape>();
    drawZoneShield(s->graphics(), zone);
    clip->addChildOnFrames(std::move(s), zone, zone);
  }
  clip->gotoAndStop(1);
  clip->setScale(scale);
  clip->setMouseChildren(false);
  return clip;
}

// Both shapes fill the same 30 by 30 box, so changing the frame does not shift the arrow. Frame 1
// is red and frame 2 green, and the clip rests on frame 1 until told otherwise.
std::unique_ptr<MovieClip> PvpClips::arrow(const std::string& name) {
  auto clip = std::make_unique<MovieClip>(2);
  clip->setName(name);
  for (int f = 1; f <= 2; ++f) {
    auto s = std::make_unique<platform::Shape>();
    platform::Graphics& g = s->graphics();
    const bool up = f == 2;
    g.beginFill(up ? 0x40D060 : 0xE04040, 1);
    if (up) {
      g.moveTo(15, 0);
      g.lineTo(30, 16);
      g.lineTo(21, 16);
      g.lineTo(21, 30);
      g.lineTo(9, 30);
      g.lineTo(9, 16);
      g.lineTo(0, 16);
      g.lineTo(15, 0);
    } else {
      g.moveTo(9, 0);
      g.lineTo(21, 0);
      g.lineTo(21, 14);
      g.lineTo(30, 14);
      g.lineTo(15, 30);
      g.lineTo(0, 14);
      g.lineTo(9, 14);
      g.lineTo(9, 0);
    }
    g.endFill();
    clip->addChildOnFrames(std::move(s), f, f);
  }
  clip->gotoAndStop(1);
  clip->setMouseEnabled(false);
  return clip;
}

std::unique_ptr<Sprite> PvpClips::resultMark(const std::string& name, bool win) {
  return MarkShapes::resultBadge(name, win);
}

std::unique_ptr<Sprite> PvpClips::padlock(const std::string& name) {
  auto s = std::make_unique<Sprite>();
  s->setName(name);
  platform::Graphics& g = s->graphics();
  // The shackle goes first, because later drawing in the same graphics paints over earlier: the
  // body, from y 20 down, covers the part that reaches into it.
  MarkShapes::shackle(g, 12, 32, 2, 14, 22, 6, 0xB0B8C0);
  g.lineStyle(2, 0x303840);
  g.beginFill(0xD8B040, 1);
  g.drawRoundRect(2, 20, 40, 28, 8);
  g.endFill();
  g.beginFill(0x303840, 1);
  g.drawCircle(22, 32, 4);
  g.endFill();
  s->setMouseEnabled(false);
  return s;
}

std::unique_ptr<MovieClip> PvpClips::skillIcon() {
  // One colour per frame, read at f - 1. Raising kSkillKinds needs further entries here, or the
  // loop would read past the end.
  static constexpr uint32_t kColours[] = {0xC04040, 0x40A040, 0x4060C0, 0xC0A030, 0x9040B0,
                                          0x30A0A0, 0xD07030, 0x808890, 0xE060A0, 0x60C0E0};
  auto clip = std::make_unique<MovieClip>(kSkillKinds);
  clip->setName("mc_skillIcon");
  for (int f = 1; f <= kSkillKinds; ++f) {
    auto s = std::make_unique<platform::Shape>();
    platform::Graphics& g = s->graphics();
    res::drawFramedPlate(g, 56, 56, 12, 0x1A2230, 1, 2, kGold);
    g.lineStyle(2, 0xFFFFFF);
    g.beginFill(kColours[f - 1], 1);
    // One gem shape per kind: the number of its corners.
    MarkShapes::polygon(g, 28, 28, 18, 3 + (f - 1) % 5);
    g.endFill();
    // The second round of shapes gets a white dot, which tells kind 6 from kind 1 by more than its
    // colour.
    if (f > 5) {
      g.beginFill(0xFFFFFF, 0.8);
      g.drawCircle(28, 28, 5);
      g.endFill();
    }
    clip->addChildOnFrames(std::move(s), f, f);
  }
  clip->gotoAndStop(1);
  clip->setMouseEnabled(false);
  return clip;
}

// The table is built once, on the first call, and holds factories rather than clips, so each call
// returns a new clip. Both spellings of the next effect lead to the same glow, and that clip
// carries NEXT_EFFECT as its name whichever key was used. Glows come back playing, while the fire
// clip waits on frame 1.
std::unique_ptr<MovieClip> PvpClips::effect(const std::string& className) {
  // The season's own effect clips; nothing else is looked up by name.
  static const std::map<std::string, std::function<std::unique_ptr<MovieClip>()>> table{
      {NEXT_EFFECT, [] { return glow(NEXT_EFFECT, 150, 50, 0xFFE060); }},
      {"pvp_nextEffect", [] { return glow(NEXT_EFFECT, 150, 50, 0xFFE060); }},
      {FIRE_EFFECT, [] { return fire(); }},
      {SKILL_EFFECT, [] { return glow(SKILL_EFFECT, 120, 44, 0x60E0FF); }},
      {"anim_roundButtonEffect", [] { return res::DeckClips::roundButtonEffect(); }},
  };
  auto it = table.find(className);
  if (it != table.end()) return it->second();
  // Here the requested name does become the clip's name, so a later look-up by that name still
  // finds it.
  return glow(className, 100, 50, 0xFFFFFF);
}

std::unique_ptr<Sprite> PvpClips::slot(const std::string& name, double width, double height) {
  auto s = std::make_unique<Sprite>();
  s->setName(name);
  res::drawFramedPlate(s->graphics(), width, height, 8, 0x1A2230, 1, 2, 0x6A7888);
  return s;
}

std::unique_ptr<Sprite> PvpClips::mainUI() {
  auto ui = std::make_unique<Sprite>();
  ui->setName("pvp_mc_mainUI");
  put(*ui, plate("mc_timePlate", 600, 150, 0x2A2438), 180, 30);
  putText(*ui, "txt_timeTips", 200, 42, 560, 36, 24, 0xFFE070, true);
  putText(*ui, "txt_time", 200, 80, 560, 54, 40, 0xFFFFFF, true);
  putText(*ui, "txt_tips", 200, 138, 560, 32, 20, 0xC0D0E0, true);
  put(*ui, plate("mc_rulePlate", 700, 330), 130, 195);
  const char* rules[] = {"txt_rune", "txt_cardRule", "txt_cost", "txt_level", "txt_order"};
  // Each text is 60 high in steps of 64, so the five run from y 205 to 521, inside the plate that
  // spans 195 to 525. gameRule uses the same five names.
  for (int i = 0; i < 5; ++i) ui->addChild(multilineText(rules[i], 150, 205 + i * 64, 660, 60, 20));
  put(*ui, button("btn_create", "CREATE", 170, 56), 395, 555);
  return ui;
}

std::unique_ptr<Sprite> PvpClips::battleFieldUI() {
  auto ui = std::make_unique<Sprite>();
  ui->setName("pvp_mc_BattleFieldUI");
  putText(*ui, "txt_tips", 60, 70, 840, 34, 22, 0xFFE070, true);
  put(*ui, zoneIcon(), 40, 8);
  putText(*ui, "txt_myBattleField", 114, 22, 400, 36, 24);
  putText(*ui, "txt_battleField", 280, 400, 400, 44, 30, 0xFFFFFF, true);
  put(*ui, button("btn_rank", "RANKING", 160, 56), 220, 500);
  put(*ui, button("btn_rankReward", "REWARDS", 160, 56), 400, 500);
  put(*ui, button("btn_fielRule", "ZONE RULES", 160, 56), 580, 500);
  return ui;
}

// At scale 2 the emblem is 128 wide, which centres it in the 160 wide tile. The padlock is added
// after it and so covers its lower right corner. With mouse children off, a tap anywhere reports
// the tile, not a part of it.
std::unique_ptr<Sprite> PvpClips::battleFieldBigIcon() {
  auto ui = MarkShapes::goldPlate("pvp_mc_BattleFieldBigIcon", 160, 140, 16, 0x1E2838, 1, 2);
  put(*ui, zoneIcon("mc_fieldIcon", 2), 16, 6);
  put(*ui, padlock("mc_lock"), 108, 86);
  ui->setMouseChildren(false);
  return ui;
}

// The slot number goes only into the name; position is left to deploySkillUI, which makes items 0
// to 2.
std::unique_ptr<Sprite> PvpClips::deploySkillItem(int slot) {
  auto item = plate("mc_skill" + std::to_string(slot), 520, 140, 0x1E2838);
  auto mark = std::make_unique<platform::Shape>();
  mark->setName("mc_selectedLabel");
  mark->graphics().lineStyle(5, 0x60E0FF);
  // An outline without a fill, 3 outside the 520 by 140 plate on every side, hence 526 by 146. It
  // starts visible, so a screen has to hide it on items that are not selected.
  mark->graphics().drawRoundRect(-3, -3, 526, 146, 18);
  item->addChild(std::move(mark));
  put(*item, skillIcon(), 12, 12);
  putText(*item, "txt_name", 80, 10, 280, 32, 22, 0xFFE070);
  item->addChild(multilineText("txt_desc", 80, 46, 243, 81, 18, 0xE0E8F0));
  put(*item, button("btn_choice", "CHOOSE", 130, 50), 370, 45);
  return item;
}

std::unique_ptr<Sprite> PvpClips::deploySkillUI() {
  auto ui = std::make_unique<Sprite>();
  ui->setName("pvp_mc_deploySkillUI");
  put(*ui, plate("mc_panel", 800, 520, 0x242C3C), 80, 60);
  // Items 140 high in steps of 160 leave gaps of 20 and end at y 540, within the panel that ends
  // at 580.
  for (int i = 0; i < 3; ++i) put(*ui, deploySkillItem(i), 300, 80 + i * 160);
  // An empty sprite that just marks the place for the currency icon, left of its amount.
  auto cash = std::make_unique<Sprite>();
  cash->setName("mc_cash");
  put(*ui, std::move(cash), 110, 340);
  putText(*ui, "txt_cash", 150, 340, 120, 34, 24, 0xFFE070);
  put(*ui, button("btn_refresh", "REFRESH", 160, 54), 110, 400);
  put(*ui, button("btn_save", "SAVE", 160, 54), 110, 470);
  // Takes the very place of btn_save. Both start visible and this one, added later, lies on top,
  // so the screen has to choose which of them shows.
  put(*ui, button("btn_wash", "CONFIRM", 160, 54), 110, 470);
  return ui;
}

std::unique_ptr<Sprite> PvpClips::createCardView() {
  auto ui = std::make_unique<Sprite>();
  ui->setName("pvp_mc_createCardView");
  putText(*ui, "txt_tips", 40, 16, 760, 34, 22, 0xFFE070);
  putText(*ui, "txt_myGroup", 40, 56, 300, 32, 22);
  putText(*ui, "txt_extraTimes", 360, 56, 400, 32, 22);
  for (int i = 0; i < 3; ++i) {
    put(*ui, slot("mc_no" + std::to_string(i), 150, 220), 205 + i * 200, 96);
    // The button is 20 narrower than the card slot and starts 10 further right, so it is centred
    // below it.
    put(*ui, button("btn_card" + std::to_string(i), "TAKE", 130, 44), 215 + i * 200, 326);
  }
  put(*ui, button("btn_rule", "RULES", 140, 52), 30, 575);
  put(*ui, button("btn_viewRune", "RUNES", 140, 52), 190, 575);
  put(*ui, button("btn_return", "RETURN", 140, 52), 350, 575);
  put(*ui, button("btn_extra", "EXTRA DRAW", 170, 52), 600, 575);
  put(*ui, button("btn_next", "NEXT", 150, 52), 790, 575);
  auto grey = plate("btn_nextGray", 150, 52, 0x505860);
  // addChild returns a plain pointer to the field, so the text can be set while grey already owns
  // it.
  grey->addChild(text("txt_label", 0, 12, 150, 28, 20, 0xA0A8B0, true))->setText("NEXT");
  put(*ui, std::move(grey), 790, 575);
  return ui;
}

std::unique_ptr<Sprite> PvpClips::deployView() {
  auto ui = std::make_unique<Sprite>();
  ui->setName("pvp_deployView");
  // Slots mc_rune0 to mc_rune3 in two columns and mc_card0 to mc_card9 in five. hallUI repeats
  // these names and counts with other sizes, so code that fills slots by name can work on either.
  cardSlots(*ui, "mc_rune", 4, 2, 14, 20, 74, 82, 66, 66);
  cardSlots(*ui, "mc_card", 10, 5, 176, 20, 72, 82, 66, 66);
  const char* menus[] = {"btn_classfyColor", "btn_classfyRace", "btn_sort"};
  for (int i = 0; i < 3; ++i) put(*ui, button(menus[i], "", 120, 44), 560 + i * 130, 70);
  putText(*ui, "txt_cost", 560, 20, 250, 34, 24, 0xFFE070);
  put(*ui, button("btn_save", "SAVE", 120, 56), 830, 230);
  put(*ui, button("btn_deployCard", "Cards", 140, 50), 340, 585);
  put(*ui, button("btn_deployRune", "Runes", 140, 50), 490, 585);
  return ui;
}

std::unique_ptr<Sprite> PvpClips::runeViewer() {
  auto ui = std::make_unique<Sprite>();
  ui->setName("pvp_runeViwer");
  putText(*ui, "txt_title", 40, 30, 700, 40, 28, 0xFFE070);
  return ui;
}

// The display name is pvp_mc_deployViewUI, easily confused with deployView's pvp_deployView; a
// look-up by name has to use the right one.
std::unique_ptr<Sprite> PvpClips::hallUI() {
  auto ui = std::make_unique<Sprite>();
  ui->setName("pvp_mc_deployViewUI");
  put(*ui, plate("mc_deckPlate", 540, 250, 0x1E2838), 20, 20);
  cardSlots(*ui, "mc_rune", 4, 2, 36, 40, 74, 100, 66, 66);
  cardSlots(*ui, "mc_card", 10, 5, 196, 34, 66, 112, 62, 96);
  put(*ui, plate("mc_infoPlate", 370, 250, 0x242C3C), 570, 20);
  putText(*ui, "txt_rank", 590, 34, 330, 30, 22, 0xFFE070);
  putText(*ui, "txt_winTimes", 590, 72, 330, 30, 22);
  putText(*ui, "txt_faileTimes", 590, 110, 250, 30, 22);
  put(*ui, button("btn_plus", "+", 50, 40), 870, 104);
  putText(*ui, "txt_faileCD", 590, 148, 250, 30, 22, 0x80E0FF);
  putText(*ui, "txt_choiceTimes", 590, 186, 330, 30, 22);
  auto cash = std::make_unique<Sprite>();
  cash->setName("mc_cashIcon");
  put(*ui, std::move(cash), 590, 222);
  putText(*ui, "txt_cash", 630, 224, 200, 30, 22, 0xFFE070);
  putText(*ui, "txt_timeTips", 20, 286, 920, 34, 24, 0xFFE070, true);
  put(*ui, button("btn_deployCard", "DEPLOY", 150, 56), 30, 350);
  put(*ui, button("btn_switchCard", "DECKS", 150, 56), 195, 350);
  put(*ui, button("btn_resetGroup", "RESET", 150, 56), 360, 350);
  // Made by button like its neighbours, with a pressed frame and txt_label, despite the mc_
  // prefix.
  put(*ui, button("mc_extractCard", "EXTRA DRAW", 170, 56), 525, 350);
  put(*ui, button("btn_enterRace", "ENTER RACE", 220, 64), 715, 346);
  put(*ui, button("btn_return", "RETURN", 150, 56), 785, 570);
  return ui;
}

std::unique_ptr<Sprite> PvpClips::raceView() {
  auto ui = std::make_unique<Sprite>();
  ui->setName("pvp_mc_raceView");
  put(*ui, plate("mc_headPlate", 816, 126, 0x242C3C), 10, 8);
  put(*ui, zoneIcon(), 20, 20);
  putText(*ui, "txt_fieldName", 90, 22, 190, 32, 22, 0xFFE070);
  put(*ui, arrow("mc_rankArrow"), 282, 24);
  putText(*ui, "txt_rankLabel", 90, 62, 110, 28, 20);
  putText(*ui, "txt_rank", 200, 62, 110, 28, 20, 0xFFE070);
  putText(*ui, "txt_score", 90, 96, 220, 28, 20);
  putText(*ui, "txt_wins", 330, 20, 190, 28, 20);
  putText(*ui, "txt_loses", 330, 54, 150, 28, 20);
  put(*ui, button("btn_plus", "+", 44, 38), 480, 48);
  auto bar = plate("mc_timebar", 150, 32, 0x1A3A4A);
  // The time text is a child of the bar, so its coordinates count from the bar's corner and it
  // moves or hides together with it.
  bar->addChild(text("txt_time", 0, 2, 150, 28, 20, 0x80E0FF, true));
  put(*ui, std::move(bar), 330, 92);
  ui->addChild(multilineText("txt_rewardScore", 540, 16, 160, 100, 18, 0xE0E8F0));
  auto reward = plate("mc_reward", 110, 110, 0x1A2230);
  put(*ui, std::move(reward), 700, 16);
  // Added after the reward plate, which spans y 16 to 126, so the number shows over its lower
  // edge.
  putText(*ui, "txt_rewardNum", 724, 96, 90, 26, 20, 0xFFE070);
  put(*ui, button("btn_fight", "FIGHT", 120, 60), 834, 190);
  put(*ui, button("btn_rank", "RANKING", 120, 56), 834, 270);
  put(*ui, button("btn_revenge", "REVENGE", 120, 56), 834, 346);
  return ui;
}

// The blue plate lies exactly over the gray one and starts hidden; making it visible highlights
// the row without touching the gray plate.
std::unique_ptr<Sprite> PvpClips::raceViewItem() {
  auto row = std::make_unique<Sprite>();
  row->setName("pvp_mc_raceViewItem");
  row->addChild(plate("mc_gray", 790, 72, 0x2A3038));
  auto blue = plate("mc_blue", 790, 72, 0x24507A);
  blue->setVisible(false);
  row->addChild(std::move(blue));
  put(*row, zoneIcon("mc_fieldIcon", 0.9), 90, 6);
  putText(*row, "txt_name", 160, 8, 300, 30, 22);
  putText(*row, "txt_score", 470, 20, 140, 32, 22, 0xFFE070);
  putText(*row, "txt_winRate", 610, 20, 100, 32, 22);
  put(*row, resultMark("mc_win", true), 724, 12);
  // Win and loss marks share one place and both start visible, so whoever fills the row must hide
  // one of them.
  put(*row, resultMark("mc_lost", false), 724, 12);
  // Texts and icons inside are no mouse targets, so the tap is reported for the whole row.
  row->setMouseChildren(false);
  return row;
}

std::unique_ptr<Sprite> PvpClips::rankView() {
  auto ui = std::make_unique<Sprite>();
  ui->setName("pvp_mc_rankView");
  // Icon and zone name sit in one titled group, so they are placed together and looked up through
  // mc_battleTitle.
  auto title = std::make_unique<Sprite>();
  title->setName("mc_battleTitle");
  put(*title, zoneIcon(), 0, 0);
  putText(*title, "txt_fieldName", 76, 16, 400, 36, 26, 0xFFE070);
  put(*ui, std::move(title), 24, 10);
  put(*ui, button("btn_top", "TOP", 120, 56), 836, 120);
  put(*ui, button("btn_report", "REPORTS", 120, 56), 836, 196);
  put(*ui, button("btn_allBattleField", "ZONES", 120, 56), 836, 272);
  return ui;
}

// The plate itself is the row, so its background and its name come from one call. The arrow, 30
// high at y 25, is centred in the height of 80.
std::unique_ptr<Sprite> PvpClips::rankItem() {
  auto row = plate("pvp_mc_rankItem", 810, 80, 0x26323F);
  putText(*row, "txt_rank", 8, 24, 70, 32, 24, 0xFFE070, true);
  putText(*row, "txt_name", 160, 10, 250, 30, 22);
  putText(*row, "txt_score", 420, 24, 120, 32, 22, 0xFFE070);
  putText(*row, "txt_win", 550, 24, 100, 32, 22);
  put(*row, arrow("mc_arrow"), 660, 25);
  putText(*row, "txt_fieldName", 700, 24, 110, 32, 20);
  row->setMouseChildren(false);
  return row;
}

// The emblem and the ribbon are separate six-frame clips, both resting on frame 1; a screen has to
// move both to the same zone to keep them in step.
std::unique_ptr<Sprite> PvpClips::rankRewardItem() {
  auto row = plate("pvp_mc_RankRewardInfoBar", 810, 90, 0x26323F);
  put(*row, zoneIcon(), 10, 13);
  put(*row, zoneRibbon("mc_battleField"), 84, 20);
  putText(*row, "txt_rank", 220, 28, 170, 32, 24, 0xFFE070);
  auto head = std::make_unique<Sprite>();
  head->setName("mc_headIcon");
  put(*row, std::move(head), 400, 5);
  putText(*row, "txt_reward", 500, 28, 300, 32, 22);
  return row;
}

// The two titles occupy the same place, with the revenge one on top, and the screen shows one at a
// time. Both contain a txt_title, so that text has to be reached through its own plate.
std::unique_ptr<Sprite> PvpClips::battleReportUI() {
  auto ui = std::make_unique<Sprite>();
  ui->setName("pvp_mc_battleReportUI");
  auto report = plate("mc_reportTitle", 360, 56, 0x2A3A50);
  report->addChild(text("txt_title", 0, 12, 360, 32, 26, 0xFFE070, true))->setText("BATTLE REPORTS");
  put(*ui, std::move(report), 24, 10);
  auto revenge = plate("mc_revengeTitle", 360, 56, 0x502A2A);
  revenge->addChild(text("txt_title", 0, 12, 360, 32, 26, 0xFFB070, true))->setText("REVENGE");
  put(*ui, std::move(revenge), 24, 10);
  return ui;
}

// Mouse children stay on here, unlike in rankItem and raceViewItem, because the row's own buttons
// must receive taps. The two result marks again share one place.
std::unique_ptr<Sprite> PvpClips::battleReportItem() {
  auto row = plate("pvp_mc_battleReportItemUI", 810, 90, 0x26323F);
  putText(*row, "txt_name", 90, 10, 240, 30, 22);
  putText(*row, "txt_challenger", 90, 48, 240, 30, 18, 0xC0D0E0);
  putText(*row, "txt_time", 340, 30, 200, 30, 18, 0xC0D0E0);
  put(*row, resultMark("mc_winLabel", true), 550, 21);
  put(*row, resultMark("mc_lostLabel", false), 550, 21);
  putText(*row, "txt_score", 606, 28, 80, 32, 24);
  put(*row, button("btn_play", "REPLAY", 110, 38), 692, 5);
  put(*row, button("btn_revenge", "REVENGE", 110, 38), 692, 47);
  return row;
}

// Holds two alternative pages on one panel: the race rules, grouped in mc_raceRule, and the zone
// rules, made of mc_fieldRuleTitle and txt_fieldRule. Their areas overlap and both start visible,
// so the screen shows one page and hides the other.
std::unique_ptr<Sprite> PvpClips::gameRule() {
  auto ui = std::make_unique<Sprite>();
  ui->setName("pvp_mc_gameRule");
  put(*ui, plate("mc_rulePanel", 700, 520, 0x242C3C), 130, 60);
  auto race = std::make_unique<Sprite>();
  race->setName("mc_raceRule");
  const char* rules[] = {"txt_rune", "txt_cardRule", "txt_cost", "txt_level", "txt_order"};
  // Coordinates count from mc_raceRule, placed at y 110 below, so the last text ends at 110 + 336
  // + 78 = 524.
  for (int i = 0; i < 5; ++i) race->addChild(multilineText(rules[i], 0, i * 84, 660, 78, 20));
  put(*ui, std::move(race), 150, 110);
  auto title = plate("mc_fieldRuleTitle", 300, 44, 0x2A3A50);
  title->addChild(text("txt_title", 0, 8, 300, 30, 24, 0xFFE070, true))->setText("ZONES");
  put(*ui, std::move(title), 150, 80);
  ui->addChild(multilineText("txt_fieldRule", 150, 140, 660, 420, 20));
  put(*ui, button("btn_close", "CLOSE", 110, 44), 706, 72);
  return ui;
}

}  // namespace card::pvp
