/*
 * Assembles the team maze's screens, rows and small pictures from framed plates, polygons and text
 * fields. The local helpers make named pieces, and the public functions join them into a tree that
 * the caller receives and owns. Looks that change at run time are built up front, as clip frames
 * or as siblings in one place, and the clip's user picks one by frame or visibility. No listeners
 * are attached here, so the child names are what the rest of the program works with. Later
 * children cover earlier ones, which several layouts rely on.
 */
#include "card/res/teamMaze/TeamMazeClips.h"

#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "card/res/stage/StageClips.h"
#include "platform/display/TextField.h"

namespace card::res {

namespace {

constexpr uint32_t kGold = 0xC8A050;
// The four towers' colours: stone, ice, fire and shadow.
constexpr uint32_t kTowerColours[] = {0x6A6A72, 0x3A7AA8, 0xA8442A, 0x5A3A7A};

std::unique_ptr<platform::Sprite> named(const std::string& name) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  return s;
}

// The parent owns the field; the returned pointer is for further settings in the same statement.
// The mouse is off so that the field is not itself a click target over a row or a player slot.
platform::TextField* text(platform::DisplayObjectContainer& parent, const std::string& name, double x, double y,
                          double w, double h, double size, uint32_t color = 0xFFFFFF, bool centred = false) {
  auto* t = parent.addChild(CardClips::text(name, x, y, w, h, size, color, centred));
  t->setMouseEnabled(false);
  return t;
}

void button(platform::DisplayObjectContainer& parent, const std::string& name, const std::string& label, double x,
            double y, double w = 130, double h = 50) {
  // The position is the button's top left corner: at 14, 14 the default 130 by 50 reaches x = 144,
  // which leaves 16 before a neighbour at 160.
  parent.addChild(StageClips::button(name, label, w, h))->setPosition(x, y);
}

// A lobby screen's clip over the whole stage, on the lobby's night blue.
std::unique_ptr<platform::Sprite> screen(const std::string& name) {
  auto mc = named(name);
  platform::Graphics& g = mc->graphics();
  g.beginFill(0x141A28, 1);
  g.drawRect(0, 0, 960, 640);
  g.endFill();
  return mc;
}

// A tower drawn with its colour: a tapering keep with battlements and a lit
// gate.
void drawTower(platform::Graphics& g, double x, double y, double w, double h, uint32_t colour) {
  // All points are fractions of the given box, so the same code draws the 80 by 96 tower of the
  // banner and the 160 by 250 one of the main screen. The last line returns to the first point to
  // close the shape.
  g.beginFill(colour, 1);
  g.moveTo(x + w * 0.2, y + h);
  g.lineTo(x + w * 0.28, y + h * 0.2);
  g.lineTo(x + w * 0.72, y + h * 0.2);
  g.lineTo(x + w * 0.8, y + h);
  g.lineTo(x + w * 0.2, y + h);
  g.endFill();
  for (int i = 0; i < 4; ++i) {
    g.beginFill(colour, 1);
    // The four blocks start at 0.26, 0.39, 0.52 and 0.65 of the width. They reach down to 0.21 of
    // the height, just past the keep's top at 0.2, so no gap shows between them.
    g.drawRect(x + w * 0.26 + i * w * 0.13, y + h * 0.12, w * 0.07, h * 0.09);
    g.endFill();
  }
  g.beginFill(0xFFD070, 0.9);
  // 0.72 and 0.28 add up to the full height, so the gate stands on the tower's base.
  g.drawRoundRect(x + w * 0.42, y + h * 0.72, w * 0.16, h * 0.28, 10);
  g.endFill();
  g.beginFill(0xFFD070, 0.6);
  g.drawRect(x + w * 0.46, y + h * 0.38, w * 0.08, h * 0.1);
  g.endFill();
}

// A padlock.
void drawLock(platform::Graphics& g, double cx, double cy) {
  g.lineStyle(6, 0xD0D0D0);
  g.drawCircle(cx, cy - 14, 14);
  // A line of zero alpha ends the thick grey stroke; otherwise the body and the keyhole would be
  // outlined with it too.
  g.lineStyle(0, 0, 0);
  g.beginFill(0xC8A050, 1);
  // Drawn after the ring and over its lower part, from cy - 8 down, so that what remains visible
  // looks like a shackle.
  g.drawRoundRect(cx - 22, cy - 8, 44, 36, 8);
  g.endFill();
  g.beginFill(0x2A2A2A, 1);
  g.drawCircle(cx, cy + 8, 5);
  g.endFill();
}

// A medal of the colour with its ribbon.
std::unique_ptr<platform::Sprite> medal(const std::string& name, uint32_t colour) {
  auto s = named(name);
  platform::Graphics& g = s->graphics();
  g.beginFill(0xA02A2A, 1);
  g.moveTo(18, 0);
  g.lineTo(30, 0);
  g.lineTo(36, 26);
  g.lineTo(24, 22);
  g.lineTo(12, 26);
  g.lineTo(18, 0);
  g.endFill();
  g.beginFill(colour, 1);
  // The disc covers the ribbon's lower end, so the ribbon has to be drawn first.
  g.drawCircle(24, 40, 18);
  g.endFill();
  g.lineStyle(2, 0xFFFFFF, 0.6);
  g.drawCircle(24, 40, 12);
  return s;
}

std::unique_ptr<platform::Sprite> markBox(const std::string& name, double w, double h, uint32_t colour,
                                          double alpha) {
  auto s = named(name);
  drawFramedPlate(s->graphics(), w, h, 10, colour, alpha, 2, kGold);
  s->setMouseEnabled(false);
  return s;
}

// The tick of a ready player and the hourglass of one who is not.
std::unique_ptr<platform::Sprite> readyMark(bool ready) {
  // The two marks get different names because a player slot holds both at once.
  auto s = named(ready ? "mc_prepare" : "mc_unprepare");
  platform::Graphics& g = s->graphics();
  g.beginFill(ready ? 0x2A8A3A : 0x7A5A2A, 1);
  g.drawCircle(20, 20, 20);
  g.endFill();
  g.lineStyle(5, 0xFFFFFF);
  if (ready) {
    g.moveTo(9, 20);
    g.lineTo(17, 29);
    g.lineTo(31, 11);
  } else {
    // The two slanting lines cross at 20, 20, the centre of the disc, which gives the hourglass
    // its waist.
    g.moveTo(12, 9);
    g.lineTo(28, 9);
    g.lineTo(12, 31);
    g.lineTo(28, 31);
    g.lineTo(12, 9);
  }
  s->setMouseEnabled(false);
  return s;
}

// The leader's crown.
std::unique_ptr<platform::Sprite> crown() {
  auto s = named("mc_leader");
  platform::Graphics& g = s->graphics();
  g.beginFill(0xF0C040, 1);
  g.moveTo(0, 30);
  g.lineTo(4, 4);
  g.lineTo(14, 18);
  g.lineTo(22, 0);
  g.lineTo(30, 18);
  g.lineTo(40, 4);
  g.lineTo(44, 30);
  g.lineTo(0, 30);
  g.endFill();
  s->setMouseEnabled(false);
  return s;
}

std::unique_ptr<platform::Sprite> rewardMarker(const std::string& name, double x, double y) {
  // Draws nothing: the empty sprite fixes a name and a place to which a reward's picture can be
  // added.
  auto s = named(name);
  s->setPosition(x, y);
  s->setMouseEnabled(false);
  return s;
}

// The tower's panel shared by the team list and the team room: the banner,
// the description and the pass experience.
void towerPanel(platform::Sprite& mc) {
  auto* panel = mc.addChild(StageClips::panelBackground(330, 500));
  // Replaces the common name UI_BG, since joinTeam puts a second such plate on the same screen.
  panel->setName("towerPanel");
  panel->setPosition(20, 90);
  auto* name = mc.addChild(TeamMazeClips::towerName());
  // The banner is 280 wide in a panel of 330 that starts at 20, so x = 45 leaves 25 on both sides.
  name->setPosition(45, 100);
  text(mc, "txt_Desc", 40, 230, 290, 120, 18)->setWordWrap(true);
  static_cast<platform::TextField*>(mc.getChildByName("txt_Desc"))->setMultiline(true);
  text(mc, "txt_Exp", 40, 360, 290, 30, 18, 0xF0D060);
  mc.addChild(rewardMarker("mc_reward1", 60, 410));
  mc.addChild(rewardMarker("mc_reward2", 200, 410));
}

}  // namespace

std::unique_ptr<platform::MovieClip> TeamMazeClips::towerName() {
  auto mc = std::make_unique<platform::MovieClip>(4);
  mc->setName("mc_name");
  mc->setMouseEnabled(false);
  mc->setMouseChildren(false);
  for (int f = 1; f <= 4; ++f) {
    auto banner = named("banner");
    platform::Graphics& g = banner->graphics();
    drawFramedPlate(g, 280, 110, 16, 0x20202A, 1, 3, kGold);
    drawTower(g, 100, 8, 80, 96, kTowerColours[f - 1]);
    // Each banner lives on a single frame, so one tower shows at a time. Frames count from 1 and
    // colours from 0: frame 3 takes kTowerColours[2], the fire tower.
    mc->addChildOnFrames(std::move(banner), f, f);
  }
  return mc;
}

std::unique_ptr<platform::Sprite> TeamMazeClips::teamMazeMain() {
  auto mc = named("mc_TeamMazeMain");
  {
    platform::Graphics& g = mc->graphics();
    g.beginFill(0x141A28, 1);
    g.drawRect(0, 0, 960, 640);
    g.endFill();
    g.beginFill(0x2A3450, 1);
    g.drawRect(0, 0, 960, 80);
    g.endFill();
  }
  button(*mc, "btn_return", "RETURN", 14, 14);
  // An empty holder for the title, which the screen's user adds.
  auto* stageName = mc->addChild(named("stageName"));
  stageName->setPosition(380, 10);
  stageName->setMouseEnabled(false);
  for (int i = 0; i < 4; ++i) {
    auto tower = named("mc_Tower" + std::to_string(i));
    // The columns start at 24, 256, 488 and 720. With a width of 216 they stand 16 apart, and the
    // last ends at 936, leaving the same margin of 24 on the right.
    tower->setPosition(24 + i * 232, 110);
    auto bg = std::make_unique<platform::MovieClip>(4);
    bg->setName("mc_BG");
    for (int f = 1; f <= 4; ++f) {
      auto face = named("face");
      drawFramedPlate(face->graphics(), 216, 400, 18, 0x202838, 1, 3, kGold);
      drawTower(face->graphics(), 28, 40, 160, 250, kTowerColours[f - 1]);
      bg->addChildOnFrames(std::move(face), f, f);
    }
    // The click target of a tower is mc_BG, not the tower sprite; the shadow, the lock and the
    // texts above it have their own mouse handling turned off.
    bg->setButtonMode(true);
    bg->setMouseChildren(false);
    tower->addChild(std::move(bg));
    // The shadow and the lock are both visible at first, so a tower looks closed until the two are
    // hidden.
    auto shadow = named("mc_shadow");
    shadow->graphics().beginFill(0x000000, 0.55);
    shadow->graphics().drawRoundRect(0, 0, 216, 400, 18);
    shadow->graphics().endFill();
    shadow->setMouseEnabled(false);
    tower->addChild(std::move(shadow));
    auto lock = named("mc_lock");
    drawLock(lock->graphics(), 108, 170);
    lock->setMouseEnabled(false);
    tower->addChild(std::move(lock));
    // Added after the shadow, so the texts keep their full brightness on a closed tower.
    text(*tower, "txt_chaTimes", 0, 310, 216, 30, 16, 0xFFFFFF, true);
    // The screen itself has a txt_time as well, so look this one up through its tower.
    text(*tower, "txt_time", 8, 344, 200, 40, 22, 0xF0D060, true);
    mc->addChild(std::move(tower));
  }
  text(*mc, "txt_openTime", 40, 560, 880, 34, 20, 0xF0D060, true);
  // Hidden but present, so that a lookup by name still finds the field.
  text(*mc, "txt_time", 700, 24, 200, 30, 18)->setVisible(false);
  text(*mc, "txt_lucky", 700, 50, 200, 30, 18)->setVisible(false);
  return mc;
}

std::unique_ptr<platform::Sprite> TeamMazeClips::joinTeam() {
  auto mc = screen("mc_JoinTeam");
  // The panels go in before the buttons, because some buttons overlap them: btn_left starts at x
  // 330 while the tower's panel reaches 350.
  towerPanel(*mc);
  auto* listBg = mc->addChild(StageClips::panelBackground(520, 520));
  listBg->setName("listPanel");
  listBg->setPosition(380, 80);
  button(*mc, "btn_close", "CLOSE", 14, 14);
  button(*mc, "btn_rank", "DAY RANK", 160, 14);
  button(*mc, "btn_cardGroup", "DECK", 640, 14, 120);
  button(*mc, "btn_shop", "SHOP", 780, 14, 120);
  button(*mc, "btn_left", "<", 330, 320, 44, 60);
  // The arrow on the right bears the name btn_light, and a lookup has to use that spelling.
  button(*mc, "btn_light", ">", 906, 320, 44, 60);
  // The bottom row starts at 584 and the list's panel ends at 600, so these buttons lie over its
  // edge; they end at 634, still on the stage.
  button(*mc, "btn_create", "CREATE", 400, 584, 150);
  button(*mc, "btn_Join", "RANDOM JOIN", 565, 584, 170);
  button(*mc, "btn_joinTeam", "JOIN", 750, 584, 150);
  return mc;
}

std::unique_ptr<platform::Sprite> TeamMazeClips::partyItem() {
  auto mc = named("mc_TeamMazePartyItem");
  mc->addChild(markBox("mc_gray", kRowWidth, kRowHeight, 0x2A3040, 1));
  // Same size as mc_gray and on top of it, so showing or hiding this box alone switches the row's
  // look. The texts come later and stay readable over either.
  auto* blue = mc->addChild(markBox("mc_blue", kRowWidth, kRowHeight, 0x2A5A9A, 1));
  blue->setVisible(false);
  text(*mc, "txt_LegionName", 16, 14, 220, 30, 20);
  text(*mc, "txt_num", 250, 14, 80, 30, 20, 0xF0D060, true);
  text(*mc, "txt_condition", 340, 14, 140, 30, 20, 0xFFFFFF, true);
  return mc;
}

std::unique_ptr<platform::Sprite> TeamMazeClips::createTeamTips() {
  auto mc = named("mc_CreateTeamTips");
  {
    platform::Graphics& g = mc->graphics();
    // Half transparent over the whole stage, so the screen behind shows through darkened.
    g.beginFill(0x000000, 0.5);
    g.drawRect(0, 0, 960, 640);
    g.endFill();
  }
  auto* plate = mc->addChild(named("plate"));
  drawFramedPlate(static_cast<platform::Sprite*>(plate)->graphics(), 520, 260, 24, 0x1E2A3A, 1, 3, kGold);
  // Centres the plate: (960 - 520) / 2 = 220 and (640 - 260) / 2 = 190.
  plate->setPosition(220, 190);
  text(*mc, "tipsTxt", 250, 230, 460, 60, 22, 0xFFFFFF, true)->setWordWrap(true);
  button(*mc, "btn_noCnd", "ANYONE", 260, 350, 190, 60);
  button(*mc, "btn_Legion", "MY LEGION", 510, 350, 190, 60);
  button(*mc, "btn_close", "X", 690, 200, 40, 40);
  return mc;
}

std::unique_ptr<platform::Sprite> TeamMazeClips::teamPrepare() {
  auto mc = screen("mc_TeamPrepare");
  towerPanel(*mc);
  button(*mc, "btn_close", "CLOSE", 14, 14);
  for (int i = 0; i < 3; ++i) {
    auto slot = named("mc_player" + std::to_string(i));
    slot->setPosition(380 + i * 190, 110);
    drawFramedPlate(slot->graphics(), 175, 330, 16, 0x202838, 1, 2, kGold);
    // The first slot gets neither box and no button mode, so a lookup of mc_grey or mc_blue in
    // mc_player0 finds nothing. Code that loops over the slots has to allow for that.
    if (i > 0) {
      slot->addChild(markBox("mc_grey", 175, 330, 0x2A3040, 0.35));
      slot->addChild(markBox("mc_blue", 175, 330, 0x2A5A9A, 0.6))->setVisible(false);
      slot->setButtonMode(true);
    }
    auto* holder = slot->addChild(named("portrait"));
    holder->setPosition(25, 20);
    holder->setMouseEnabled(false);
    text(*slot, "txt_name", 8, 160, 160, 30, 20, 0xFFFFFF, true);
    text(*slot, "txt_Level", 8, 196, 160, 28, 18, 0xD0D0D0, true);
    text(*slot, "txt_Level2", 8, 228, 160, 28, 18, 0xF0D060, true);
    // The crown and the two ready marks share one place and are all visible at first, so the
    // slot's user must hide those that don't apply.
    slot->addChild(crown())->setPosition(65, 268);
    slot->addChild(readyMark(true))->setPosition(67, 266);
    slot->addChild(readyMark(false))->setPosition(67, 266);
    // Slots start hidden and are shown as players fill them; the places stay fixed at x 380, 570
    // and 760.
    slot->setVisible(false);
    mc->addChild(std::move(slot));
  }
  button(*mc, "btn_Dissolve", "DISSOLVE", 400, 470, 150);
  button(*mc, "btn_Invite", "INVITE", 580, 470, 150);
  button(*mc, "btn_kickTeammate", "KICK", 760, 470, 150);
  mc->getChildByName("btn_kickTeammate")->setVisible(false);
  button(*mc, "btn_prepare", "READY", 580, 560, 150, 60);
  // Lies exactly over btn_prepare and covers it while both are visible, so the screen's user has
  // to show one and hide the other.
  button(*mc, "btn_Cancel", "CANCEL", 580, 560, 150, 60);
  button(*mc, "btnStart", "START", 760, 560, 150, 60);
  return mc;
}

std::unique_ptr<platform::Sprite> TeamMazeClips::teamMazeRank() {
  auto mc = screen("mc_TeamMazeRank");
  button(*mc, "btn_close", "CLOSE", 846, 14, 100);
  text(*mc, "txt_reward", 840, 80, 110, 30, 16)->setVisible(false);
  return mc;
}

std::unique_ptr<platform::Sprite> TeamMazeClips::rankRow() {
  auto mc = named("mc_TeamMazeRankList");
  drawFramedPlate(mc->graphics(), kRankRowWidth, kRankRowHeight, 12, 0x232B3C, 1, 2, kGold);
  // The three medals stand on the same spot, all visible at first, and txt_rank is written over
  // them. The row's user leaves the fitting medal, or none, for the row's rank.
  mc->addChild(medal("mc_1", 0xF0C040))->setPosition(20, 2);
  mc->addChild(medal("mc_2", 0xC0C0C8))->setPosition(20, 2);
  mc->addChild(medal("mc_3", 0xC07838))->setPosition(20, 2);
  text(*mc, "txt_rank", 10, 20, 70, 30, 24, 0xFFFFFF, true);
  text(*mc, "txt_name1", 100, 20, 180, 30, 20);
  text(*mc, "txt_name2", 290, 20, 180, 30, 20);
  text(*mc, "txt_name3", 480, 20, 180, 30, 20);
  text(*mc, "txt_time", 680, 20, 130, 30, 20, 0xF0D060, true);
  return mc;
}

std::unique_ptr<platform::Sprite> TeamMazeClips::rewardChest() {
  auto s = named("bm_TeamMazeReward");
  platform::Graphics& g = s->graphics();
  g.beginFill(0x7A4A1A, 1);
  g.drawRoundRect(4, 24, 72, 48, 8);
  g.endFill();
  g.beginFill(0x9A6A2A, 1);
  // The lid reaches down to 32 and the body starts at 24; the lid is drawn second so that its
  // rounded edge overlaps the body without a gap.
  g.drawRoundRect(4, 8, 72, 24, 14);
  g.endFill();
  g.beginFill(0xF0C040, 1);
  g.drawRect(4, 30, 72, 5);
  // The clasp is 12 wide from x = 34, so its middle is at 40, like that of the chest, which spans
  // 4 to 76.
  g.drawRect(34, 26, 12, 16);
  g.endFill();
  s->setMouseEnabled(false);
  return s;
}

}  // namespace card::res
