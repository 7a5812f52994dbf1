/*
 * Draws the arena's screens, rows, badges and effects as vector clips. Helpers in the unnamed
 * namespace make plates, tabs and emblems; the static builders put them together and hand back a
 * detached tree that the caller owns. arenaView holds the parts of several states in one tree,
 * some at the same spot, so the screen has to choose what shows. Fields for run-time values start
 * empty. Later children lie over earlier ones, and a line style stays in force on a Graphics until
 * it is changed, which fixes the order of many drawing steps.
 */
#include "card/res/arena/ArenaClips.h"

#include <algorithm>
#include <cmath>

#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "platform/display/TextField.h"

namespace card::res {

namespace {

constexpr uint32_t kGold = 0xC8A050;

std::unique_ptr<platform::Sprite> named(const std::string& name) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  return s;
}

// A plate that shows and takes no taps of its own.
std::unique_ptr<platform::Sprite> plate(const std::string& name, double w, double h, uint32_t fill, double alpha = 1,
                                        uint32_t rim = kGold) {
  auto s = named(name);
  drawFramedPlate(s->graphics(), w, h, 12, fill, alpha, 2, rim);
  return s;
}

// The emblems of the hub's entries, drawn inside a 164 by 190 area.
void crossedSwords(platform::Graphics& g, double cx, double cy) {
  // One pass draws one sword, and side mirrors it about cx. With side 1 the blade runs from upper
  // left to lower right.
  for (int side : {-1, 1}) {
    g.lineStyle(9, 0xD8DCE4);
    g.moveTo(cx - side * 46, cy - 46);
    g.lineTo(cx + side * 36, cy + 36);
    // The grip starts at 30 while the blade ends at 36, so the thicker grip covers the blade's
    // end. The guard is drawn last and crosses them both.
    g.lineStyle(12, 0x8A5A2B);
    g.moveTo(cx + side * 30, cy + 30);
    g.lineTo(cx + side * 46, cy + 46);
    g.lineStyle(5, kGold);
    g.moveTo(cx + side * 18, cy + 40);
    g.lineTo(cx + side * 40, cy + 18);
  }
}

void tower(platform::Graphics& g, double cx, double cy) {
  g.lineStyle(2, 0x2A2A2A);
  g.beginFill(0x9A9080, 1);
  g.drawRect(cx - 30, cy - 40, 60, 90);
  g.endFill();
  g.beginFill(0x9A9080, 1);
  // Four battlements of 12 with gaps of 8: they run from cx - 36 to cx + 36, which is 6 beyond the
  // wall on each side, and end at cy - 40, where the wall begins.
  for (int i = 0; i < 4; ++i) g.drawRect(cx - 36 + i * 20, cy - 56, 12, 16);
  g.endFill();
  g.beginFill(0x3A2A1A, 1);
  // The door ends at cy + 50, level with the foot of the wall.
  g.drawRoundRect(cx - 12, cy + 14, 24, 36, 20, 20);
  g.drawRect(cx - 18, cy - 24, 10, 14);
  g.drawRect(cx + 8, cy - 24, 10, 14);
  g.endFill();
}

void trophy(platform::Graphics& g, double cx, double cy) {
  g.lineStyle(2, 0x7A5A10);
  g.beginFill(0xF0C040, 1);
  g.moveTo(cx - 40, cy - 46);
  g.lineTo(cx + 40, cy - 46);
  g.curveTo(cx + 40, cy + 6, cx, cy + 14);
  // The second curve ends where the outline began, which closes the cup for the fill.
  g.curveTo(cx - 40, cy + 6, cx - 40, cy - 46);
  g.endFill();
  g.beginFill(0xF0C040, 1);
  g.drawRect(cx - 8, cy + 12, 16, 22);
  g.drawRoundRect(cx - 30, cy + 34, 60, 14, 6, 6);
  g.endFill();
  // Drawn after the fill has ended, so the handles are open rings and not discs.
  g.lineStyle(6, 0xF0C040);
  g.drawEllipse(cx - 56, cy - 40, 24, 34);
  g.drawEllipse(cx + 32, cy - 40, 24, 34);
}

void cardFan(platform::Graphics& g, double cx, double cy) {
  const uint32_t fills[] = {0x8040A0, 0x4060C0, 0xC04040};
  for (int i = 0; i < 3; ++i) {
    // Offsets of -26, 0 and 26. The cards are 48 wide, so each covers 22 of the one before it, and
    // the outer two sit 8 lower than the middle one.
    const double dx = (i - 1) * 26;
    g.lineStyle(3, kGold);
    g.beginFill(fills[i], 1);
    g.drawRoundRect(cx + dx - 24, cy - 44 + std::abs(i - 1) * 8, 48, 72, 10, 10);
    g.endFill();
  }
  // Alpha 0 hides the line; without this the dot would get the cards' gold rim.
  g.lineStyle(0, 0, 0);
  g.beginFill(0xFFE9A0, 1);
  g.drawCircle(cx, cy - 8, 10);
  g.endFill();
}

void banner(platform::Graphics& g, double cx, double cy) {
  g.lineStyle(6, 0x6A4A2A);
  g.moveTo(cx - 40, cy - 56);
  g.lineTo(cx - 40, cy + 52);
  g.lineStyle(2, 0x601010);
  g.beginFill(0xB02828, 1);
  // The cloth starts at cx - 37, the edge of the pole, whose line of 6 is centred on cx - 40. The
  // point at cx + 30 cuts the notch into the free end.
  g.moveTo(cx - 37, cy - 50);
  g.lineTo(cx + 44, cy - 50);
  g.lineTo(cx + 30, cy - 20);
  g.lineTo(cx + 44, cy + 10);
  g.lineTo(cx - 37, cy + 10);
  g.lineTo(cx - 37, cy - 50);
  g.endFill();
  g.beginFill(0xFFD24A, 1);
  g.drawCircle(cx + 2, cy - 20, 13);
  g.endFill();
}

// A big entry of the hub: a tile with its emblem and its name.
std::unique_ptr<platform::Sprite> entry(const std::string& name, const std::string& label, uint32_t fill,
                                        void (*emblem)(platform::Graphics&, double, double)) {
  // emblem is called without a check and must not be null. It gets a shape of its own, so it lies
  // over the tile's plate, centred across the width of 164.
  auto s = named(name);
  drawFramedPlate(s->graphics(), 164, 250, 18, fill, 1, 3, kGold);
  auto art = std::make_unique<platform::Shape>();
  emblem(art->graphics(), 82, 100);
  s->addChild(std::move(art));
  s->addChild(CardClips::text("txt_label", 2, 200, 160, 36, 18, 0xFFFFFF, true))->setText(label);
  s->setButtonMode(true);
  // The emblem and the label take no taps themselves; the entry is the target, and its name tells
  // which one was chosen.
  s->setMouseChildren(false);
  return s;
}

// A two-frame tab: frame 1 plain, frame 2 chosen.
std::unique_ptr<platform::MovieClip> tab(const std::string& name, const std::string& label, double w) {
  auto clip = std::make_unique<platform::MovieClip>(2);
  clip->setName(name);
  // Holds the tab on one frame; the choice is shown by moving it to frame 1 or 2.
  clip->stop();
  auto plain = std::make_unique<platform::Shape>();
  drawFramedPlate(plain->graphics(), w, 52, 12, 0x26384E, 1, 2, 0x8090A0);
  clip->addChildOnFrames(std::move(plain), 1, 1);
  auto chosen = std::make_unique<platform::Shape>();
  drawFramedPlate(chosen->graphics(), w, 52, 12, 0x3C6A9A, 1, 3, 0xFFE070);
  clip->addChildOnFrames(std::move(chosen), 2, 2);
  // On both frames, so that the chosen plate coming back stays beneath it.
  clip->addChildOnFrames(CardClips::text("txt_label", 0, 12, w, 30, 20, 0xFFFFFF, true), 1, 2)->setText(label);
  clip->setButtonMode(true);
  clip->setMouseChildren(false);
  return clip;
}

// A title band above the list, with a caption and the named value field.
std::unique_ptr<platform::Sprite> title(const std::string& name) {
  // The four bands made here share one place, so show no more than one at a time.
  auto s = plate(name, 560, 56, 0x1A2636, 1, 0x8090A0);
  s->setPosition(170, 20);
  // plate leaves the mouse flags alone, so the band turns them off for itself and its children
  // here.
  s->setMouseChildren(false);
  s->setMouseEnabled(false);
  return s;
}

}  // namespace

std::unique_ptr<platform::TextField> ArenaClips::text(const std::string& name, double x, double y, double width,
                                                      double height, double size, uint32_t color, bool centred) {
  return CardClips::text(name, x, y, width, height, size, color, centred);
}

// height / 2 - 15 centres the label's 30: a button of 56 puts it at 13. The fixed size means long
// words need a wider button, not a higher one.
std::unique_ptr<platform::Sprite> ArenaClips::button(const std::string& name, const std::string& label, double width,
                                                     double height, uint32_t fill) {
  auto s = named(name);
  drawFramedPlate(s->graphics(), width, height, 14, fill, 1, 2, kGold);
  s->addChild(text("txt_label", 0, height / 2 - 15, width, 30, 20, 0xFFFFFF, true))->setText(label);
  s->setButtonMode(true);
  s->setMouseChildren(false);
  return s;
}

// Painted from back to front on one Graphics: ground, bands, floor rings, then the header over
// them.
std::unique_ptr<platform::Sprite> ArenaClips::background() {
  auto s = named("UI_BG");
  platform::Graphics& g = s->graphics();
  g.beginFill(0x101824, 1);
  g.drawRect(0, 0, 960, 640);
  g.endFill();
  // Lighter bands down the screen, and the ring of an arena floor.
  for (int i = 0; i < 8; ++i) {
    // Bands of 60 at steps of 130. The first starts at -20 and is cut by the left edge; the last
    // spans 890 to 950.
    g.beginFill(0x16223A, 0.6);
    g.drawRect(i * 130 - 20, 0, 60, 640);
    g.endFill();
  }
  // No fill is open here, so the ellipses are outlines. Both are centred on (480, 450), and a
  // change to one has to keep that centre or the rings drift apart.
  g.lineStyle(6, 0x2A3A56, 0.8);
  g.drawEllipse(120, 300, 720, 300);
  g.lineStyle(2, 0x3A4E70, 0.6);
  g.drawEllipse(200, 340, 560, 220);
  // The header band.
  g.lineStyle(0, 0, 0);
  // Slightly see-through, so the bands still show faintly beneath the header.
  g.beginFill(0x0A1018, 0.85);
  g.drawRect(0, 0, 960, 88);
  g.endFill();
  g.lineStyle(2, kGold, 0.9);
  g.moveTo(0, 88);
  g.lineTo(960, 88);
  s->setMouseEnabled(false);
  s->setMouseChildren(false);
  return s;
}

// Builds the hub, the list buttons, the rank panel, the timer and the titles together and hides
// none of them. Several overlap, such as the title bands and the ranking tabs at the top, so the
// owner has to set what is visible before the view is of use.
std::unique_ptr<platform::Sprite> ArenaClips::arenaView() {
  auto v = named("mc_ArenaView");
  // The hub's entries, left to right in the order of their level badges.
  struct Entry {
    const char* name;
    const char* label;
    uint32_t fill;
    void (*emblem)(platform::Graphics&, double, double);
  };
  // The row order here is the order on screen, so a move also shifts the tile against its level
  // badge.
  const Entry entries[] = {{"btn_freeFight", "FREE FIGHT", 0x2A5070, crossedSwords},
                           {"btn_dungeon", "TOWER", 0x4A4A3A, tower},
                           {"btn_rankFight", "RANKED", 0x6A4A20, trophy},
                           {"btn_melee", "TOURNAMENT", 0x4A2A60, cardFan},
                           {"btn_legion", "CORPS BATTLE", 0x602A2A, banner}};
  // The count is written out and has to follow the table. Tiles of 164 at steps of 186 span 26 to
  // 934, which leaves 26 on both sides. A sixth would start at 956, at the very edge of the stage,
  // so it needs a smaller step as well.
  for (int i = 0; i < 5; ++i) {
    auto e = entry(entries[i].name, entries[i].label, entries[i].fill, entries[i].emblem);
    e->setPosition(26 + i * 186, 200);
    v->addChild(std::move(e));
  }

  v->addChild(button("btn_return", "RETURN", 130, 56, 0x2A3A50))->setPosition(14, 16);

  // The column of the list states' buttons; the screen stacks those shown.
  const std::pair<const char*, const char*> column[] = {{"btn_fight", "FIGHT"},
                                                        {"btn_watch", "VIEW"},
                                                        {"btn_top", "TOP"},
                                                        {"btn_refresh", "REFRESH"},
                                                        {"btn_myRank", "MY RANK"},
                                                        {"btn_myLegion", "MY LEGION"},
                                                        {"btn_rank", "RANKING"},
                                                        {"btn_rankReward", "REWARDS"},
                                                        {"btn_LegionRankReward", "REWARDS"},
                                                        {"btn_WinAndLoseReward", "WIN & LOSS"},
                                                        {"btn_report", "RECORDS"},
                                                        {"btn_help", "FIND HELP"},
                                                        {"btn_reward", "REWARD"},
                                                        {"btn_cardGroup", "DECKS"}};
  // These are starting places. The order of the table also sets the stacking order of buttons that
  // share a slot.
  double y = kColumnY;
  for (const auto& [name, label] : column) {
    // Turning the name into a std::string compares the characters; comparing the two pointers
    // would not.
    const uint32_t fill = std::string(name) == "btn_fight" ? 0x8A3A20 : 0x2A4060;
    v->addChild(button(name, label, 170, 56, fill))->setPosition(kColumnX, y);
    // The column has seven slots. The cap holds y at the seventh, so btn_rank and the seven
    // buttons after it start on top of each other there instead of running off the screen.
    y = std::min(y + kColumnStep, kColumnY + 6 * kColumnStep);
  }

  // The tabs of the journey-boss rankings.
  auto players = button("btn_playerRank", "PLAYERS", 170, 52, 0x3C6A9A);
  players->setPosition(170, 22);
  v->addChild(std::move(players));
  auto legions = button("btn_legionRank", "LEGIONS", 170, 52, 0x3C6A9A);
  legions->setPosition(350, 22);
  v->addChild(std::move(legions));

  // The rank panel of the ranked fights.
  {
    auto rank = plate("mc_rank", kListWidth, 68, 0x1A2636);
    rank->setPosition(kListX, kRankPanelY);
    rank->addChild(text("txt_curRank", 16, 18, 150, 32, 20, 0xFFE9A0));
    rank->addChild(text("txt_rank", 170, 14, 130, 40, 28, 0xFFFFFF));
    rank->addChild(text("txt_chaNum1", 320, 18, 180, 32, 20, 0xFFE9A0));
    rank->addChild(text("txt_chaNum", 500, 14, 60, 40, 28, 0xFFFFFF));
    rank->addChild(text("txt_chaNum3", 560, 18, 40, 32, 20));
    // The panel must keep its children's taps on for this button, unlike the title bands. Its
    // height of 52 from 8 centres it in the plate's 68.
    rank->addChild(button("btn_addNum", "+", 56, 52, 0x2F6A3A))->setPosition(650, 8);
    v->addChild(std::move(rank));
  }

  // The cooldown timer: a clock, the time and the button that clears it.
  {
    auto timer = plate("mc_timer", 210, 56, 0x1A2636);
    timer->setPosition(740, 20);
    auto clock = std::make_unique<platform::Shape>();
    platform::Graphics& g = clock->graphics();
    g.lineStyle(3, 0xFFE9A0);
    g.beginFill(0x2A3A50, 1);
    g.drawCircle(28, 28, 17);
    g.endFill();
    // The hands come after endFill and keep the rim's line style. Both start at the dial's centre,
    // (28, 28).
    g.moveTo(28, 28);
    g.lineTo(28, 17);
    g.moveTo(28, 28);
    g.lineTo(36, 32);
    timer->addChild(std::move(clock));
    timer->addChild(text("txt_time", 50, 12, 100, 34, 24, 0xFFFFFF));
    // This button clears the timer's plate on the right by 6, and like btn_addNum it needs the
    // plate to let taps through to its children.
    timer->addChild(button("btn_plusTime", "+", 48, 46, 0x2F6A3A))->setPosition(156, 5);
    v->addChild(std::move(timer));
  }

  // The titles of the reward and contribution lists.
  {
    // The caption is fixed, while txt_friendNum waits for its value.
    auto t = title("mc_gve_friendContributionTitle");
    t->addChild(text("txt_caption", 20, 12, 260, 32, 22, 0xFFE9A0))->setText("Friends helping:");
    t->addChild(text("txt_friendNum", 290, 12, 200, 32, 22));
    v->addChild(std::move(t));
  }
  {
    auto t = title("mc_gve_rankRewardTitle");
    t->addChild(text("txt_caption", 20, 12, 240, 32, 22, 0xFFE9A0))->setText("Your points:");
    t->addChild(text("txt_point", 270, 12, 240, 32, 22));
    v->addChild(std::move(t));
  }
  {
    // Here the left text has a name of its own and starts empty, so the screen has to set both
    // fields.
    auto t = title("mc_gve_LegionRankRewardTitle");
    t->addChild(text("txt_myLegionScore", 20, 12, 260, 32, 22, 0xFFE9A0));
    t->addChild(text("txt_point", 290, 12, 240, 32, 22));
    v->addChild(std::move(t));
  }
  {
    auto t = title("mc_arena_RankRewardTitle");
    t->addChild(text("txt_myRank", 20, 12, 520, 32, 22));
    v->addChild(std::move(t));
  }
  {
    // Made with named and not with title, because the tabs inside have to take taps, which title
    // turns off. Tabs of 200 at 0 and 220 leave a gap of 20.
    auto t = named("mc_tsb_RankRewardTitle");
    t->setPosition(170, 22);
    t->addChild(tab("btn_loseAndWinReward", "WIN & LOSS", 200));
    t->addChild(tab("btn_personalRankReward", "RANK REWARDS", 200))->setX(220);
    v->addChild(std::move(t));
  }
  return v;
}

// The row of a player in a list. Its texts are left empty apart from the two captions, so a row
// that is used again needs all its value fields set anew.
std::unique_ptr<platform::Sprite> ArenaClips::playerInfoBar() {
  auto s = named("mc_PlayerInfoBar");
  s->addChild(plate("mc_bg1", kRowWidth, kRowHeight, 0x22303F, 1, 0x6A7A8A));
  // Same size as mc_bg1 and opaque, so while it shows it hides the plain plate. Toggling this one
  // is enough to mark a row.
  s->addChild(plate("mc_bg2", kRowWidth, kRowHeight, 0x2C4A6A, 1, 0xFFE070));
  // The fill has alpha 0 and leaves a gold frame. A picture has to go beneath it, at (14, 8) and
  // 80 square, to keep the rim in sight.
  auto head = plate("mc_headIcon", 80, 80, 0x101010, 0, kGold);
  head->setPosition(14, 8);
  s->addChild(std::move(head));
  s->addChild(text("txt_rankTitle", 108, 10, 110, 28, 18, 0xFFE9A0));
  s->addChild(text("txt_rank", 108, 40, 110, 44, 30, 0xFFFFFF));
  s->addChild(text("txt_playerName", 228, 12, 270, 34, 24));
  s->addChild(text("txt_level", 228, 54, 200, 28, 20, 0xFFE9A0));
  s->addChild(text("txt_winRateTitle", 500, 10, 90, 24, 16, 0xA8B4C0))->setText("WIN RATE");
  s->addChild(text("txt_percent", 500, 38, 90, 40, 28));
  s->addChild(text("txt_numTitle", 600, 10, 80, 24, 16, 0xA8B4C0))->setText("FIGHTS");
  s->addChild(text("txt_num", 600, 38, 80, 40, 28));
  return s;
}

std::unique_ptr<platform::Sprite> ArenaClips::rankRewardBar(int layout) {
  static const char* const names[] = {"mc_gve_RankRewardInfoBar", "mc_gve_LegionRankRewardInfoBar",
                                      "mc_arena_RankRewardInfoBar"};
  // Has to come before names and fills are indexed, as both hold three entries. Any other layout,
  // such as -1 or 3, gets an empty sprite without txt_rank or txt_reward, so a caller must expect
  // those lookups to find nothing.
  if (layout < 0 || layout > 2) return named("mc_RankRewardInfoBar");
  const uint32_t fills[] = {0x22303F, 0x2A2A40, 0x302A20};
  auto s = plate(names[layout], kRowWidth, kRowHeight, fills[layout], 1, 0x6A7A8A);
  auto head = plate("mc_headIcon", 80, 80, 0x101010, 0, kGold);
  head->setPosition(14, 8);
  s->addChild(std::move(head));
  // Layout 2 is captioned RANKS, the other two PLACES.
  s->addChild(text("txt_rankTitle", 110, 12, 200, 26, 18, 0xFFE9A0))->setText(layout == 2 ? "RANKS" : "PLACES");
  s->addChild(text("txt_rank", 110, 40, 220, 40, 28));
  s->addChild(text("txt_reward", 340, 30, 300, 40, 24));
  return s;
}

// The caller chooses the name, so one build serves several lists; the child names stay the same
// for all of them.
std::unique_ptr<platform::Sprite> ArenaClips::rankingRow(const std::string& name) {
  auto s = plate(name, kRowWidth, kRowHeight, 0x22303F, 1, 0x6A7A8A);
  s->addChild(text("txt_rank", 20, 28, 110, 40, 28, 0xFFE070));
  s->addChild(text("txt_name", 140, 16, 300, 34, 24));
  s->addChild(text("txt_extra", 140, 54, 300, 28, 18, 0xA8B4C0));
  s->addChild(text("txt_point", 470, 28, 220, 40, 26));
  // Taps anywhere on the texts count for the row itself.
  s->setMouseChildren(false);
  return s;
}

std::unique_ptr<platform::Sprite> ArenaClips::levelLimit() {
  auto s = plate("mc_levelLimit", 96, 36, 0x801818, 1, 0xFFD060);
  s->addChild(text("txt_levelLimit", 0, 4, 96, 28, 20, 0xFFFFFF, true));
  s->setMouseEnabled(false);
  s->setMouseChildren(false);
  return s;
}

// A summary of five score lines and a total; the figures are set by the caller.
std::unique_ptr<platform::Sprite> ArenaClips::fightResult() {
  auto s = plate("mc_gve_FightResult", 520, 440, 0x141E2C);
  s->addChild(text("txt_bossName", 20, 18, 480, 40, 30, 0xFFFFFF, true));
  // The entries become parts of child names: basicScore gives txt_basicScore and
  // txt_basicScoreTitle. Their spelling, capitals included, has to match what the filling code
  // looks up.
  const char* rows[] = {"basicScore", "finderScore", "MVPScore", "lastAttackScore", "CardExtraScore"};
  double y = 80;
  for (const char* r : rows) {
    s->addChild(text(std::string("txt_") + r + "Title", 40, y, 300, 32, 22, 0x6AFFDE));
    s->addChild(text(std::string("txt_") + r, 360, y, 120, 32, 24, 0x6AFFDE));
    // The lines stand at 80, 124, 168, 212 and 256, and y leaves the loop at 300. The total is
    // placed from that, so a further line moves it down by 44, towards the button fixed at 370.
    y += 44;
  }
  s->addChild(text("txt_totalScoreTitle", 40, y + 10, 300, 36, 24, 0xFFE070));
  s->addChild(text("txt_totalScore", 200, y + 6, 280, 44, 32, 0xFFE070, true));
  s->addChild(button("btn_close", "OK", 150, 52, 0x2F6A3A))->setPosition(185, 370);
  return s;
}

// Each frame is a full drawing of its own, so the effect needs no code while it runs. The mouse is
// off, so the flash takes no taps although it covers the stage.
std::unique_ptr<platform::MovieClip> ArenaClips::bossAppear() {
  constexpr int kFrames = 23;
  auto clip = std::make_unique<platform::MovieClip>(kFrames);
  clip->setName("mc_BossAppear");
  clip->setMouseEnabled(false);
  clip->setMouseChildren(false);
  // A red flash that opens from the middle of the screen and fades, with
  // the boss's horned outline rising in it.
  for (int f = 1; f < kFrames; ++f) {
    auto frame = std::make_unique<platform::Shape>();
    platform::Graphics& g = frame->graphics();
    // The cast matters: whole-number division would give 0 up to frame 21. The loop leaves frame
    // 23 without a drawing, so t runs from 1/22 to 1 and the clip ends on an empty frame.
    const double t = f / double(kFrames - 1);
    // Rises by sixths to 1 at frame 6, then falls: frame 3 gives 0.5, frame 22 gives 1 - 16/17,
    // about 0.06. Both parts meet at 1, so there is no jump.
    const double fade = f < 6 ? f / 6.0 : 1.0 - (f - 6) / double(kFrames - 6);
    g.beginFill(0x600000, 0.5 * fade);
    g.drawRect(0, 0, 960, 640);
    g.endFill();
    for (int ring = 0; ring < 3; ++ring) {
      // The rings follow each other 60 apart. On frame 1 the first has a radius of about 59 and
      // the second about -1, so that one and the third are skipped until they have grown above 0.
      // On frame 22 they reach 460, 400 and 340.
      const double r = 40 + t * 420 - ring * 60;
      if (r <= 0) continue;
      g.lineStyle(8 - ring * 2, 0xFF5020, fade);
      g.drawCircle(480, 320, r);
    }
    g.lineStyle(3, 0xFFB060, fade);
    g.beginFill(0x1A0000, 0.9 * fade);
    // The outline rises over the first half and then stands: top is about 306 on frame 1, 170 on
    // frame 11 and stays there. The base is fixed at 420, so the figure stretches upwards.
    const double top = 320 - 150 * std::min(1.0, t * 2);
    g.moveTo(400, 420);
    g.lineTo(400, top + 60);
    g.lineTo(380, top);
    g.lineTo(430, top + 40);
    g.lineTo(530, top + 40);
    g.lineTo(580, top);
    g.lineTo(560, top + 60);
    g.lineTo(560, 420);
    g.lineTo(400, 420);
    g.endFill();
    // Takes the outline off, so that the eyes are plain discs. They hang on top and rise with the
    // head.
    g.lineStyle(0, 0, 0);
    g.beginFill(0xFFE040, fade);
    g.drawCircle(450, top + 90, 9);
    g.drawCircle(510, top + 90, 9);
    g.endFill();
    clip->addChildOnFrames(std::move(frame), f, f);
  }
  return clip;
}

std::unique_ptr<platform::Sprite> ArenaClips::ruleButton() { return button("Gve_BtnRule", "RULES", 170, 56, 0x4A3A20); }

// An uneven shard whose last point is its first, which closes both the fill and the rim.
std::unique_ptr<platform::Sprite> ArenaClips::fragmentIcon() {
  auto s = named("UI_FragmentIcon");
  platform::Graphics& g = s->graphics();
  g.lineStyle(2, 0x402060);
  g.beginFill(0xB070F0, 1);
  g.moveTo(4, 10);
  g.lineTo(20, 2);
  g.lineTo(34, 12);
  g.lineTo(28, 22);
  g.lineTo(34, 34);
  g.lineTo(12, 34);
  g.lineTo(16, 22);
  g.lineTo(4, 10);
  g.endFill();
  s->setMouseEnabled(false);
  s->setMouseChildren(false);
  return s;
}

// Types 1 to 7 get a numbered name and a drawing. Any other type gets the bare name and an empty
// sprite, never null, so the caller can place the result without a check.
std::unique_ptr<platform::Sprite> ArenaClips::rewardBadge(int type) {
  auto s = named(type >= 1 && type <= 7 ? "bm_Reward_Type" + std::to_string(type) : std::string("bm_Reward_Type"));
  s->setMouseEnabled(false);
  s->setMouseChildren(false);
  platform::Graphics& g = s->graphics();
  // Only some of the drawings use this centre; the others have fixed coordinates. A change of
  // kBadgeSize would therefore shift parts of the gem, the rune and the medal and leave the rest
  // where it is.
  const double c = kBadgeSize / 2;
  switch (type) {
    case 1:  // coins: a stack of two gold coins
      g.lineStyle(2, 0x8A6010);
      g.beginFill(0xF0C030, 1);
      g.drawEllipse(4, 14, 26, 14);
      g.drawEllipse(4, 6, 26, 14);
      g.endFill();
      break;
    case 2:  // diamonds: a cut gem
      g.lineStyle(2, 0x1A4A8A);
      g.beginFill(0x60C0FF, 1);
      g.moveTo(c, 32);
      g.lineTo(2, 12);
      g.lineTo(9, 4);
      g.lineTo(25, 4);
      g.lineTo(32, 12);
      g.lineTo(c, 32);
      g.endFill();
      // A single line after the fill, from side to side of the gem, marks the edge between its
      // crown and its point.
      g.moveTo(2, 12);
      g.lineTo(32, 12);
      break;
    case 3:  // tickets: a ticket with notched ends
      g.lineStyle(2, 0x6A3A10);
      g.beginFill(0xF09040, 1);
      g.drawRoundRect(2, 8, 30, 18, 6, 6);
      g.endFill();
      // The notches are discs painted in the ground colour of background(), not holes, so on a
      // plate of another colour they show as dark spots.
      g.beginFill(0x101824, 1);
      g.drawCircle(2, 17, 4);
      g.drawCircle(32, 17, 4);
      g.endFill();
      break;
    case 4:  // a card
      g.lineStyle(2, kGold);
      g.beginFill(0x4060C0, 1);
      g.drawRoundRect(7, 2, 20, 30, 5, 5);
      g.endFill();
      break;
    case 5:  // a rune: a stone circle with its sign
      g.lineStyle(2, 0x2A4A2A);
      g.beginFill(0x70B070, 1);
      g.drawCircle(c, c, 15);
      g.endFill();
      // The thicker, lighter line is set after the stone is filled, so the sign lies on it: a stem
      // down the middle and one branch to the upper right.
      g.lineStyle(3, 0xE0FFE0);
      g.moveTo(c, 7);
      g.lineTo(c, 27);
      g.moveTo(c, 14);
      g.lineTo(c + 8, 8);
      break;
    case 6:  // honour: a medal on its ribbon
      g.lineStyle(0, 0, 0);
      g.beginFill(0xC03030, 1);
      // The ribbon comes first and ends at 14, while the medal's top is at 12, so the medal covers
      // the ribbon's ends.
      g.drawRect(10, 0, 6, 14);
      g.drawRect(18, 0, 6, 14);
      g.endFill();
      g.lineStyle(2, 0x8A6010);
      g.beginFill(0xF0C030, 1);
      g.drawCircle(c, 22, 10);
      g.endFill();
      break;
    case 7:  // a card chip: the broken corner of a card
      g.lineStyle(2, kGold);
      g.beginFill(0x8040A0, 1);
      // The right side runs in and out between 28, 22 and 18 for the broken edge; the left side
      // stays straight.
      g.moveTo(6, 4);
      g.lineTo(28, 4);
      g.lineTo(22, 14);
      g.lineTo(28, 22);
      g.lineTo(18, 32);
      g.lineTo(6, 32);
      g.lineTo(6, 4);
      g.endFill();
      break;
    default:
      break;
  }
  return s;
}

}  // namespace card::res
