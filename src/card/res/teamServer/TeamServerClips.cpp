/*
 * Builds the panels and list rows of the cross-server battle as named display trees that the
 * caller owns. Backings are added first and texts and buttons after them, since later children
 * paint on top. Where something has two states, such as a bet open or placed, a coin or a diamond,
 * a cross or a tick, both pictures are built on the same spot. Nothing here hides either of them;
 * the screen that uses the tree has to choose.
 */
#include "card/res/teamServer/TeamServerClips.h"

#include <string>

#include "card/res/ClipParts.h"
#include "card/res/FramedPlate.h"
#include "card/res/MarkShapes.h"
#include "card/res/StaticText.h"
#include "card/res/menu/PlainControls.h"
#include "platform/display/TextField.h"

namespace card::teamServerBattle {

namespace {

constexpr uint32_t kGold = res::MarkShapes::kGold;
// Blue marks the first server of a pair and red the second.
constexpr uint32_t kBlue = 0x2F6FD0;
constexpr uint32_t kRed = 0xC83228;

using res::ClipParts;
using res::MarkShapes;

// A panel's backing, opaque as every plate here: nothing under a panel or
// a row reads through it.
void plate(platform::Sprite& parent, double x, double y, double w, double h, uint32_t fill = 0x1E2436) {
  MarkShapes::goldPlateAt(parent, "", x, y, w, h, 22, fill, 1, 3);
}

// A plate with the thin gold rim put in place, taking no mouse.
platform::Sprite* goldPlate(platform::Sprite& parent, const std::string& name, double x, double y, double w, double h,
                            double radius, uint32_t fill) {
  return MarkShapes::goldPlateAt(parent, name, x, y, w, h, radius, fill, 1, 2);
}

// The parent owns the new sprite and the returned pointer only borrows it. The mouse is switched
// off, so this suits pictures; the holders of bet buttons further down are made with addNew
// directly and keep it on.
platform::Sprite* child(platform::Sprite& parent, const std::string& name, double x, double y) {
  auto* s = parent.addNew<platform::Sprite>();
  s->setName(name);
  s->setPosition(x, y);
  s->setMouseEnabled(false);
  return s;
}

// A caption written once into the clip (not a field the screens set).
void caption(platform::Sprite& parent, const std::string& text, double x, double y, double w, double size) {
  // The field is 12 higher than the type size, so a caption of size 24 gets a box 36 high.
  platform::TextField* t = res::addStaticText(parent, "", x, y, w, size + 12, size);
  t->setText(text);
}

// A gold coin and a blue diamond, the two stake currencies.
void coin(platform::Sprite& parent, const std::string& name, double x, double y) {
  // The disc is centred at (12, 12), so (x, y) is the top left corner of a 24 wide box. The
  // diamond uses the same corner and width, which lets the two stand in for each other at one
  // position.
  auto& g = child(parent, name, x, y)->graphics();
  g.beginFill(0xE8B830);
  g.drawCircle(12, 12, 12);
  g.endFill();
  g.lineStyle(2, 0x9A7010);
  g.drawCircle(12, 12, 8);
}
void diamond(platform::Sprite& parent, const std::string& name, double x, double y) {
  MarkShapes::diamond(child(parent, name, x, y)->graphics(), 0, 0, 24, 26, 9, 0x6FD0F8);
}

// A small green tick on a plate: a stake is placed.
platform::Sprite* tickButton(platform::Sprite& parent, const std::string& name, double x, double y, double w,
                             double h) {
  // Made without child(), as a button has to keep the mouse. The tick scales with the plate: on
  // 110 by 44 it starts at about (33, 12) and measures about 46 by 19.
  auto* b = parent.addNew<platform::Sprite>();
  b->setName(name);
  b->setButtonMode(true);
  b->setPosition(x, y);
  auto& g = b->graphics();
  g.beginFill(0x2F6A3A);
  g.drawRoundRect(0, 0, w, h, 12);
  g.endFill();
  MarkShapes::tick(g, w * 0.3, h * 0.28, w * 0.42, h * 0.44, 4, 0xE8F8C0);
  return b;
}

// A box of a server's name in the bracket.
platform::Sprite* serverBox(platform::Sprite& parent, const std::string& name, double x, double y, double w,
                            uint32_t side) {
  // The field inside has the same name in each box, so it must be looked up through its box and
  // not from the panel. It is inset by 6 on both sides: a box 140 wide leaves 128 for the name.
  platform::Sprite* s = goldPlate(parent, name, x, y, w, 40, 10, side);
  res::addStaticText(*s, "txt_serverName", 6, 8, w - 12, 26, 16);
  return s;
}

}  // namespace

std::unique_ptr<platform::Sprite> TeamServerClips::signUpPanel() {
  auto p = ClipParts::named("mc_SignUpPanel");
  plate(*p, 110, 60, 740, 520);
  caption(*p, "CROSS-SERVER BATTLE", 330, 80, 300, 24);
  // Two crossed swords under a "VS" between the servers.
  platform::Sprite* vs = child(*p, "mc_vsIcon", 440, 170);
  {
    MarkShapes::cross(vs->graphics(), 0, 0, 80, 6, 0xD8D8E0);
    platform::TextField* t = res::addStaticText(*vs, "", 14, 22, 52, 40, 30);
    t->setText("VS");
  }
  platform::Sprite* tip = goldPlate(*p, "mc_tip", 170, 180, 620, 110, 16, 0x2A3040);
  res::addStaticText(*tip, "txt_tip", 20, 20, 580, 70, 20, true);
  platform::Sprite* timer = goldPlate(*p, "mc_teamServer_timer", 330, 330, 300, 60, 14, 0x101420);
  {
    // The two captions overlap exactly and share the one time field to their right, so only one of
    // them should be visible at a time.
    platform::Sprite* c1 = child(*timer, "mc_count1", 10, 16);
    caption(*c1, "Starts in", 0, 0, 140, 18);
    platform::Sprite* c2 = child(*timer, "mc_count2", 10, 16);
    caption(*c2, "Ends in", 0, 0, 140, 18);
    res::addStaticText(*timer, "txt_time", 150, 14, 140, 32, 24);
  }
  res::plainButton(*p, "btn_bet", "BET", 170, 420, 170, 60);
  // Lies exactly over btn_bet and, being opaque and added later, covers it while both are visible.
  // It is a plate without the mouse, not a button.
  platform::Sprite* beted = goldPlate(*p, "mc_beted", 170, 420, 170, 60, 14, 0x2F6A3A);
  caption(*beted, "STAKE PLACED", 8, 16, 154, 18);
  res::plainButton(*p, "btn_join", "JOIN", 395, 420, 170, 60);
  res::plainButton(*p, "btn_matchDetail", "MATCHES", 620, 420, 170, 60);
  res::plainButton(*p, "btn_rules", "RULES", 170, 500, 150, 54);
  res::plainButton(*p, "btn_return", "BACK", 640, 500, 150, 54);
  return p;
}

std::unique_ptr<platform::Sprite> TeamServerClips::overPanel() {
  auto p = ClipParts::named("mc_OverPanel");
  plate(*p, 20, 60, 920, 520);
  caption(*p, "MATCH OVER", 380, 80, 200, 26);
  // A laurel crown over the winning server.
  platform::Sprite* crown = child(*p, "mc_success", 19.85, 96);
  {
    auto& g = crown->graphics();
    g.beginFill(0xF0C030);
    // Three peaks at x 75, 110 and 145, even about 110. The caption below is 100 wide from x 60,
    // so it has the same middle. The last lineTo returns to the start and closes the shape.
    g.moveTo(60, 40);
    g.lineTo(75, 5);
    g.lineTo(95, 30);
    g.lineTo(110, 0);
    g.lineTo(125, 30);
    g.lineTo(145, 5);
    g.lineTo(160, 40);
    g.lineTo(60, 40);
    g.endFill();
    caption(*crown, "WINNER", 60, 42, 100, 16);
  }
  diamond(*p, "mc_stone1", 90, 340);
  res::addStaticText(*p, "txt_stone1", 120, 338, 140, 30, 24);
  diamond(*p, "mc_stone2", 790, 340);
  res::addStaticText(*p, "txt_stone2", 820, 338, 110, 30, 24);
  res::plainButton(*p, "btn_rank", "RANK", 395, 400, 170, 60);
  res::plainButton(*p, "btn_rules", "RULES", 170, 500, 150, 54);
  res::plainButton(*p, "btn_return", "BACK", 640, 500, 150, 54);
  return p;
}

std::unique_ptr<platform::Sprite> TeamServerClips::serverInfo() {
  auto p = ClipParts::named("mc_ServerInfo");
  // The banner leans to its right, so that the mirrored one on the right
  // of a panel leans to the middle too.
  auto* bg = p->addNew<platform::Sprite>();
  bg->setMouseEnabled(false);
  auto& g = bg->graphics();
  g.beginFill(0x2A3A5A);
  g.moveTo(0, 0);
  g.lineTo(kServerInfoWidth, 20);
  g.lineTo(kServerInfoWidth, 150);
  g.lineTo(0, 150);
  g.lineTo(0, 0);
  g.endFill();
  // Only the sloping top edge is outlined in gold: the stroke begins after endFill and runs from
  // the left corner to the point 20 lower on the right.
  g.lineStyle(2, kGold);
  g.moveTo(0, 0);
  g.lineTo(kServerInfoWidth, 20);
  res::addStaticText(*p, "txt_serverName", 10, 110, kServerInfoWidth - 20, 30, 18);
  return p;
}

std::unique_ptr<platform::Sprite> TeamServerClips::matchInformation() {
  // The row's plate lies beneath the row's lines (drawMatchRowPlate).
  auto p = ClipParts::named("mc_MatchInformation");
  serverBox(*p, "mc_server1", 20, 10, 260, kBlue);
  serverBox(*p, "mc_server2", 500, 10, 260, kRed);
  // The boxes leave x 280 to 500 free, and a button 110 wide at 335 sits in the middle of that
  // gap.
  res::plainButton(*p, "btn_bet", "BET", 335, 8, 110, 44);
  tickButton(*p, "btn_beted", 335, 8, 110, 44);
  return p;
}

// Draws at the origin of g and does not clear it, so a caller that redraws a row clears first, and
// a caller with several rows needs a Graphics or an offset for each.
void TeamServerClips::drawMatchRowPlate(platform::Graphics& g) {
  g.beginFill(0x151A28);
  g.drawRoundRect(0, 0, kRowWidth, kRowHeight, 12);
  g.endFill();
}

std::unique_ptr<platform::Sprite> TeamServerClips::matchPanel() {
  auto p = ClipParts::named("mc_MatchPanel");
  // Slots 1 to 8 down the left, 9 to 16 down the right.
  for (int i = 0; i < 16; ++i) {
    const bool left = i < 8;
    // Both columns use the same eight heights. For i = 8 the row is 0 again, so mc_serverInfo9
    // stands at the top right, level with mc_serverInfo1.
    const int row = i % 8;
    serverBox(*p, "mc_serverInfo" + std::to_string(i + 1), left ? 20 : 800, 110 + row * 58, 140,
              row % 2 == 0 ? kBlue : kRed);
  }
  // Adds one match's pair of bet buttons under a numbered holder. The button names repeat from
  // marker to marker, so a button is found through its holder. The holder keeps the mouse on.
  auto marker = [&](int k, double x, double y) {
    platform::Sprite* m = p->addNew<platform::Sprite>();
    m->setName("mc_betStatus" + std::to_string(k));
    m->setPosition(x, y);
    // An unseen plate keeps the marker's size while both buttons hide.
    m->graphics().beginFill(0x000000, 0);
    m->graphics().drawRect(0, 0, 60, 40);
    m->graphics().endFill();
    res::plainButton(*m, "btn_bet", "BET", 0, 0, 60, 40);
    tickButton(*m, "btn_beted", 0, 0, 60, 40);
  };
  // Each marker halfway down between the two sides that meet there.
  auto between = [](double a, double b) { return (a + b) / 2 + 2; };
  // Boxes and markers are both 40 high, so averaging the tops also averages the centres. The first
  // pair has tops 110 and 168, which gives 139 plus 2, 141; the next three come to 257, 373 and
  // 489.
  double y16[8];
  for (int k = 0; k < 4; ++k) {
    y16[k] = between(110 + 2 * k * 58, 110 + (2 * k + 1) * 58);
    y16[k + 4] = y16[k];
    // Markers 1 to 4 belong to the left column's pairs and 5 to 8 to the right's. Both columns of
    // markers keep a gap of 30 to their boxes.
    marker(k + 1, 190, y16[k]);
    marker(k + 5, 710, y16[k]);
  }
  // The next round sits between the markers of the round before: q1 is 201 and q2 is 433. The
  // extra 2 adds up with each round, so s below is 319, which is 6 under the plain middle of the
  // column.
  const double q1 = between(y16[0], y16[1]);
  const double q2 = between(y16[2], y16[3]);
  marker(9, 290, q1);
  marker(10, 290, q2);
  marker(11, 610, q1);
  marker(12, 610, q2);
  const double s = between(q1, q2);
  // The last two markers share one height, one for each half of the bracket. Left and right
  // markers mirror each other about x 480.
  marker(13, 370, s);
  marker(14, 530, s);
  platform::Sprite* champion = child(*p, "mc_champion", 420, 180);
  res::drawFramedPlate(champion->graphics(), 120, 60, 14, 0x5A4010, 1, 3, 0xF0D060);
  res::addStaticText(*champion, "txt_champion", 6, 16, 108, 28, 18);
  // The deciding match has its own holder instead of a numbered marker, and positions inside it
  // are relative to (300, 300): the button at 150 lands at 450 and is centred on 480. final is a
  // keyword only in certain places, so it may name a variable.
  platform::Sprite* final = p->addNew<platform::Sprite>();
  final->setName("mc_finalInformation");
  final->setPosition(300, 300);
  serverBox(*final, "mc_server1", 10, 70, 150, kBlue);
  serverBox(*final, "mc_server2", 200, 70, 150, kRed);
  res::plainButton(*final, "btn_bet", "BET", 150, 140, 60, 40);
  tickButton(*final, "btn_beted", 150, 140, 60, 40);
  platform::Sprite* t1 = child(*p, "mc_title1", 330, 30);
  caption(*t1, "EDITION", 0, 0, 110, 22);
  platform::Sprite* t2 = child(*p, "mc_title2", 520, 30);
  caption(*t2, "KNOCKOUT", 0, 0, 140, 22);
  res::plainButton(*p, "btn_close", "CLOSE", 830, 24, 110, 48);
  return p;
}

std::unique_ptr<platform::Sprite> TeamServerClips::pourMain() {
  auto p = ClipParts::named("ts_pourMainUI");
  plate(*p, 60, 20, 840, 600);
  res::addStaticText(*p, "txt_pourTips", 100, 110, 760, 30, 18);
  res::addStaticText(*p, "txt_rewardTips", 100, 145, 760, 30, 16);
  for (int side = 0; side < 2; ++side) {
    const double x = side == 0 ? 130 : 570;
    // The side's word goes into the child names, giving txt_leftSN and txt_rightSN and so on, so
    // the screen can build the same names from a side.
    const std::string s = side == 0 ? "left" : "right";
    const std::string S = side == 0 ? "Left" : "Right";
    res::addStaticText(*p, "txt_" + s + "SN", x, 260, 260, 34, 22);
    res::addStaticText(*p, "txt_" + s + "Rate", x + 40, 306, 180, 30, 22);
    // These marks are numbered and do not carry the side's word: mc_rate1 is the left one and
    // mc_rate2 the right.
    platform::Sprite* mark = child(*p, std::string("mc_rate") + (side == 0 ? "1" : "2"), x + 10, 308);
    mark->graphics().beginFill(0xF0C030);
    mark->graphics().drawRect(0, 0, 22, 22);
    mark->graphics().endFill();
    // The two currency icons share one spot beside the reward, and the screen shows the one the
    // stake uses.
    diamond(*p, "mc_" + s + "Cash", x + 20, 348);
    coin(*p, "mc_" + s + "Coin", x + 20, 348);
    res::addStaticText(*p, "txt_" + s + "Reward", x + 50, 346, 190, 30, 20);
    res::plainButton(*p, "btn_" + s + "Pour", "BET", x + 45, 410, 170, 60);
    (void)S;
  }
  diamond(*p, "mc_cashIcon", 640, 40);
  res::addStaticText(*p, "txt_cash", 670, 40, 120, 28, 20);
  coin(*p, "mc_coinIcon", 640, 74);
  res::addStaticText(*p, "txt_coin", 670, 74, 120, 28, 20);
  res::plainButton(*p, "btn_myPour", "MY BETS", 395, 520, 170, 60);
  res::plainButton(*p, "btn_returnBtn", "BACK", 90, 40, 130, 50);
  return p;
}

std::unique_ptr<platform::Sprite> TeamServerClips::pourPopPanel() {
  auto p = ClipParts::named("ts_pourPopPanelUI");
  auto& g = p->graphics();
  // The dimming covers the full 960 by 640 and is drawn on the root, so it lies beneath the
  // popup's children.
  g.beginFill(0x000000, 0.55);
  g.drawRect(0, 0, 960, 640);
  g.endFill();
  plate(*p, 260, 170, 440, 300, 0x2A1E14);
  res::addStaticText(*p, "txt_tips", 290, 195, 380, 30, 18);
  diamond(*p, "mc_cash", 320, 262);
  coin(*p, "mc_coin", 320, 262);
  platform::TextField* input = res::plainText(*p, "txt_input", 355, 255, 200, 40, true, 22);
  // Only digits can be typed, so a stake has no sign or decimal point. The field may still be
  // empty, as it is at the start, so a reader has to handle that case.
  input->setRestrict(std::string("0-9"));
  input->setText("");
  res::plainButton(*p, "btn_plus", "+", 570, 250, 60, 50);
  res::plainButton(*p, "btn_max", "MAX", 400, 320, 160, 50);
  res::plainButton(*p, "btn_confirm", "OK", 300, 395, 160, 56);
  res::plainButton(*p, "btn_cancel", "CANCEL", 500, 395, 160, 56);
  return p;
}

std::unique_ptr<platform::Sprite> TeamServerClips::myPour() {
  auto p = ClipParts::named("ts_myPourUI");
  plate(*p, 60, 20, 840, 600);
  // The header is as wide as a row of myPourRow, 800, and its captions start at the same x as the
  // row's fields: 10, 180, 500 and 630. Rows line up only when placed at x 80, and a column moved
  // in one builder must move in the other.
  platform::Sprite* top = goldPlate(*p, "mc_top", 80, 100, 800, 40, 10, 0x3A2A18);
  caption(*top, "TIME", 10, 8, 150, 18);
  caption(*top, "MATCH", 180, 8, 300, 18);
  caption(*top, "STAKE", 500, 8, 120, 18);
  caption(*top, "SIDE", 630, 8, 120, 18);
  res::plainButton(*p, "btn_returnBtn", "BACK", 90, 40, 130, 50);
  return p;
}

std::unique_ptr<platform::Sprite> TeamServerClips::myPourRow() {
  auto p = ClipParts::named("ts_myPourGridUI");
  auto& g = p->graphics();
  g.beginFill(0x151A28);
  g.drawRect(0, 0, 800, kMyPourRowHeight);
  g.endFill();
  g.lineStyle(1, kGold, 0.5);
  // The rule lies one unit above the bottom edge, so the next row's background does not cover it.
  g.moveTo(0, kMyPourRowHeight - 1);
  g.lineTo(800, kMyPourRowHeight - 1);
  res::addStaticText(*p, "txt_time", 10, 10, 160, 26, 16);
  res::addStaticText(*p, "txt_detail", 180, 10, 310, 26, 16);
  res::addStaticText(*p, "txt_gold", 500, 10, 120, 26, 16);
  res::addStaticText(*p, "txt_pour", 630, 10, 100, 26, 16);
  // Frame 1 a red cross (lost), frame 2 a green tick (won); the row picks.
  platform::Sprite* result = child(*p, "mc_result", 745, 6);
  // The two frames are plain sprites and not frames of a MovieClip, so they are switched by
  // visibility, and both show until one is hidden.
  MarkShapes::cross(child(*result, "frame1", 0, 0)->graphics(), 4, 4, 24, 5, 0xD04030);
  MarkShapes::tick(child(*result, "frame2", 0, 0)->graphics(), 4, 4, 24, 22, 5, 0x40C050);
  return p;
}

}  // namespace card::teamServerBattle
