/*
 * Builds the rows, panels and pop-ups of the thief and journey-boss screens from plates, rings,
 * text fields and buttons. Each public builder returns a finished clip that its caller then owns,
 * except cardIconFrame, which fills a sprite passed in. Children are added from back to front, so
 * the order of the addChild calls decides what covers what. Only captions, headings and button
 * labels get their wording here; the other fields are left for the user of the clip to fill by
 * name. The clips share no state, and only the thief row keeps a link to one of its children, to
 * redraw it on a frame change.
 */
#include "card/res/arena/ThiefClips.h"

#include "card/res/FramedPlate.h"
#include "card/res/arena/ArenaClips.h"
#include "platform/display/TextField.h"

namespace card::res {

namespace {

constexpr uint32_t kGold = 0xC8A050;
constexpr uint32_t kCaption = 0xA8B4C0;

// Views find children by these names, so a changed string still compiles but breaks the lookup.
std::unique_ptr<platform::Sprite> named(const std::string& name) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  return s;
}

std::unique_ptr<platform::TextField> text(const std::string& name, double x, double y, double w, double h, double size,
                                          uint32_t color = 0xFFFFFF, bool centred = false) {
  return ArenaClips::text(name, x, y, w, h, size, color, centred);
}

// A fixed caption of the clip's look.
void caption(platform::DisplayObjectContainer& on, const std::string& label, double x, double y, double w) {
  // Every caption bears the same name, so a lookup by name cannot tell two captions of one clip
  // apart.
  on.addChild(text("txt_caption", x, y, w, 20, 14, kCaption))->setText(label);
}

// A gold ring of that size with a clear middle: the place of a picture that
// lies beneath it.
std::unique_ptr<platform::Sprite> ring(const std::string& name, double w, double h) {
  auto s = named(name);
  platform::Graphics& g = s->graphics();
  g.lineStyle(3, kGold);
  // A stroke lies half on each side of its path, so a 3 wide line inset by 1.5 stays within w by
  // h. With no fill begun, the middle stays clear.
  g.drawRoundRect(1.5, 1.5, w - 3, h - 3, 10);
  s->setMouseEnabled(false);
  s->setMouseChildren(false);
  return s;
}

std::unique_ptr<platform::Shape> plateShape(double w, double h, uint32_t fill, uint32_t rim) {
  auto s = std::make_unique<platform::Shape>();
  drawFramedPlate(s->graphics(), w, h, 12, fill, 1, 2, rim);
  return s;
}

// The screen dimmed behind a pop-up panel, and the panel's plate with its
// heading.
void popupBack(platform::Sprite& s, double x, double y, double w, double h, const std::string& heading) {
  // The dimming goes into the sprite's own graphics, which lie beneath all its children, so the
  // plate and heading added below stand clear above it. The rectangle starts at the sprite's
  // origin and covers the screen only while the sprite stands at 0, 0.
  platform::Graphics& g = s.graphics();
  g.beginFill(0x000000, 0.6);
  g.drawRect(0, 0, 960, 640);
  g.endFill();
  auto plate = plateShape(w, h, 0x141E2C, kGold);
  plate->setPosition(x, y);
  s.addChild(std::move(plate));
  s.addChild(text("txt_heading", x, y + 14, w, 36, 26, 0xFFE070, true))->setText(heading);
}

// An arrow button of the pager; side -1 points left, 1 right.
std::unique_ptr<platform::Sprite> arrow(const std::string& name, int side) {
  auto s = named(name);
  drawFramedPlate(s->graphics(), 56, 56, 12, 0x2A4060, 1, 2, kGold);
  platform::Graphics& g = s->graphics();
  // Clears any line style left from the plate, so that the triangle is fill alone.
  g.lineStyle(0, 0, 0);
  g.beginFill(0xFFE9A0, 1);
  // The two arrows mirror each other about the middle of the 56 wide plate: tip 14 and back 40 for
  // the left one become 56 - 14 = 42 and 56 - 40 = 16 for the right.
  const double tip = side < 0 ? 14 : 42, back = side < 0 ? 40 : 16;
  g.moveTo(tip, 28);
  g.lineTo(back, 12);
  g.lineTo(back, 44);
  g.lineTo(tip, 28);
  g.endFill();
  s->setButtonMode(true);
  s->setMouseChildren(false);
  return s;
}

// A hooded thief with a mask over the eyes, in the middle of the picture's
// place: what a thief's detail shows where a boss shows its picture.
std::unique_ptr<platform::Shape> thiefShadow() {
  // The parts are painted from back to front, each covering some of the one before. With w 290 the
  // middle cx is 145, so the cloak spans 45 to 245 at the foot and peaks at 250 * 0.42 = 105,
  // behind the hood, which reaches down to 166.
  auto s = std::make_unique<platform::Shape>();
  platform::Graphics& g = s->graphics();
  const double w = ThiefClips::kBossWidth, h = ThiefClips::kBossHeight, cx = w / 2;
  g.beginFill(0x0E1620, 1);
  g.drawRect(0, 0, w, h);
  g.endFill();
  // The cloak.
  g.beginFill(0x2A2238, 1);
  g.moveTo(cx - 100, h);
  g.curveTo(cx - 90, h * 0.45, cx, h * 0.42);
  g.curveTo(cx + 90, h * 0.45, cx + 100, h);
  g.lineTo(cx - 100, h);
  g.endFill();
  // The hood and the face in its shadow.
  g.beginFill(0x3A3050, 1);
  g.drawEllipse(cx - 56, 36, 112, 130);
  g.endFill();
  g.beginFill(0x15101C, 1);
  g.drawEllipse(cx - 38, 66, 76, 84);
  g.endFill();
  // The mask with its eye holes.
  g.beginFill(0x7A1E1E, 1);
  g.drawRoundRect(cx - 40, 92, 80, 22, 10);
  g.endFill();
  g.beginFill(0xFFE070, 1);
  g.drawEllipse(cx - 26, 98, 16, 9);
  g.drawEllipse(cx + 10, 98, 16, 9);
  g.endFill();
  // A bag of loot over the shoulder.
  g.lineStyle(2, 0x5A4020);
  // Centred at 223, 188 with radius 34, the bag ends at 257 and 222, inside the 290 by 250 picture
  // place.
  g.beginFill(0x8A6A3A, 1);
  g.drawCircle(cx + 78, h - 62, 34);
  g.endFill();
  return s;
}

}  // namespace

std::unique_ptr<platform::MovieClip> ThiefClips::thiefInfoBar() {
  // Stopped at once, so the two frames serve as states picked by the caller and do not play in
  // turn.
  auto clip = std::make_unique<platform::MovieClip>(2);
  clip->setName("mc_ThiefInfoBar");
  clip->stop();
  // One plate under the row's texts, redrawn by frame: a plate shown only on
  // frame 2 would come back above the texts.
  platform::Shape* plate = clip->addChild(plateShape(kRowWidth, kRowHeight, 0x22303F, 0x6A7A8A));
  // The handler keeps a bare pointer to the plate, which the clip owns, so the plate must remain a
  // child for as long as frames can change. Clearing first keeps the drawings from piling up.
  // Frame 1 has the same colours as the plate made above, so the row looks right even before the
  // handler first runs.
  clip->setFrameHandler([plate](int frame) {
    plate->graphics().clear();
    if (frame == 2)
      drawFramedPlate(plate->graphics(), kRowWidth, kRowHeight, 12, 0x2C4A6A, 1, 2, 0xFFE070);
    else
      drawFramedPlate(plate->graphics(), kRowWidth, kRowHeight, 12, 0x22303F, 1, 2, 0x6A7A8A);
  });
  auto head = ring("mc_headIcon", 80, 80);
  head->setPosition(14, 8);
  clip->addChild(std::move(head));
  clip->addChild(text("txt_type", 108, 6, 240, 32, 22));
  clip->addChild(text("txt_level", 108, 40, 110, 24, 18, 0xFFE9A0));
  caption(*clip, "FOUND BY", 108, 68, 80);
  clip->addChild(text("txt_finder", 188, 64, 152, 26, 18, 0xD8E0E8));
  caption(*clip, "ROUNDS", 356, 8, 90);
  clip->addChild(text("txt_round", 356, 28, 90, 34, 24));
  caption(*clip, "HP", 452, 8, 140);
  clip->addChild(text("txt_curHp", 452, 30, 78, 32, 21));
  clip->addChild(text("txt_maxHp", 530, 34, 72, 28, 15, 0xD8E0E8));
  caption(*clip, "LAST HIT", 356, 68, 70);
  clip->addChild(text("txt_lastAtt", 426, 64, 170, 26, 18, 0xD8E0E8));
  // The state text and the receive button share the right end of the row, 602 to 706 and 604 to
  // 704. Neither is hidden here, and the button, added later, lies on top.
  auto state = text("txt_state", 602, 14, 104, 68, 18);
  state->setMultiline(true);
  state->setWordWrap(true);
  clip->addChild(std::move(state));
  clip->addChild(ArenaClips::button("btn_receive", "RECEIVE", 100, 48, 0x2F6A3A))->setPosition(604, 24);
  return clip;
}

std::unique_ptr<platform::Sprite> ThiefClips::thiefDetailBar() {
  auto s = named("mc_thiefDetail");
  drawFramedPlate(s->graphics(), kDetailWidth, kDetailHeight, 16, 0x1A2636, 1, 2, kGold);
  s->addChild(text("txt_thiefTitle", 20, 12, kDetailWidth - 40, 40, 28, 0xFFE070, true));
  auto shadow = thiefShadow();
  shadow->setName("mc_thiefShadow");
  shadow->setPosition(kBossX, kBossY);
  s->addChild(std::move(shadow));
  // The ring of the picture, with a seal at its lower right corner.
  auto icon = ring("mc_thiefIcon", kBossWidth, kBossHeight);
  platform::Graphics& g = icon->graphics();
  g.lineStyle(2, 0x7A5A10);
  g.beginFill(0xF0C040, 1);
  // The seal is centred on the ring's corner, so it reaches 14 and its rim beyond the picture's
  // size; the clip's measured bounds are therefore larger than kBossWidth by kBossHeight.
  g.drawCircle(kBossWidth, kBossHeight, 14);
  g.endFill();
  icon->setPosition(kBossX, kBossY);
  s->addChild(std::move(icon));

  const double x = 340;
  s->addChild(text("txt_name", x, 66, 360, 40, 30));
  s->addChild(text("txt_level", x, 112, 200, 30, 22, 0xFFE9A0));
  caption(*s, "HP", x, 160, 40);
  s->addChild(text("txt_fightAbility", x + 40, 152, 320, 32, 24));
  auto back = named("mc_hpBack");
  drawFramedPlate(back->graphics(), kHpWidth + 8, kHpHeight + 8, 8, 0x0A0E14, 1, 2, 0x6A7A8A);
  // The trough is 8 larger than the bar each way and stands 4 further left and up, which leaves an
  // even margin of 4 around the bar at 340, 196.
  back->setPosition(x - 4, 192);
  s->addChild(std::move(back));
  auto hp = named("mc_hp");
  hp->graphics().beginFill(0xD03A2A, 1);
  // Drawn from x 0 of its own clip, so scaling the clip in x shortens the bar towards its left
  // end: at 0.5 it runs from 340 to 520.
  hp->graphics().drawRect(0, 0, kHpWidth, kHpHeight);
  hp->graphics().endFill();
  hp->graphics().beginFill(0xFF8A6A, 0.6);
  hp->graphics().drawRect(0, 2, kHpWidth, 6);
  hp->graphics().endFill();
  hp->setPosition(x, 196);
  s->addChild(std::move(hp));
  s->addChild(text("txt_time", x, 236, 130, 36, 28));
  s->addChild(text("txt_escape", x + 132, 240, 228, 30, 22));

  auto pager = named("mc_gve_rankInfo");
  pager->addChild(plateShape(672, 150, 0x22303F, 0x6A7A8A));
  pager->addChild(arrow("btn_leftArrow", -1))->setPosition(12, 47);
  // 672 - 56 - 12 = 604 gives the right arrow the same margin of 12 as the left one, and (150 -
  // 56) / 2 = 47 centres both in height. The texts from 80 to 592 stay clear of them.
  pager->addChild(arrow("btn_rightArrow", 1))->setPosition(604, 47);
  pager->addChild(text("txt_rank", 80, 10, 512, 32, 22, 0xFFE070, true));
  pager->addChild(text("txt_playerName", 80, 44, 512, 36, 26, 0xFFFFFF, true));
  caption(*pager, "DAMAGE", 100, 90, 90);
  pager->addChild(text("txt_maxHurt", 190, 86, 140, 30, 22));
  caption(*pager, "ATTACKS", 350, 90, 90);
  pager->addChild(text("txt_attackNum", 440, 86, 140, 30, 22));
  pager->setPosition(24, 344);
  s->addChild(std::move(pager));
  return s;
}

std::unique_ptr<platform::Sprite> ThiefClips::playerPointStatus() {
  auto s = named("mc_gve_PlayerPointStatus");
  drawFramedPlate(s->graphics(), kStripWidth, kStripHeight, 12, 0x1A2636, 1, 2, kGold);
  s->addChild(text("txt_curRankTitle", 16, 6, 130, 22, 16, 0xFFE9A0));
  s->addChild(text("txt_curRank", 16, 28, 130, 30, 24));
  s->addChild(text("txt_curPointTitle", 156, 6, 130, 22, 16, 0xFFE9A0));
  s->addChild(text("txt_curPoint", 156, 28, 130, 30, 24));
  auto title = text("txt_nextRewardTitle", 296, 6, 160, 22, 16, 0xFFE9A0);
  // Mouse input is switched on again because text() yields a field that takes none.
  title->setMouseEnabled(true);
  s->addChild(std::move(title));
  auto next = text("txt_nextReward", 296, 28, 160, 30, 24, 0x6AFFDE);
  next->setMouseEnabled(true);
  s->addChild(std::move(next));
  auto head = ring("mc_headIcon", kStripIcon, kStripIcon);
  head->setPosition(470, 2);
  s->addChild(std::move(head));
  // Lies over the foot of the icon, so it must be added after the ring, and starts out hidden.
  s->addChild(text("txt_num", 470, 40, kStripIcon, 22, 16, 0xFFFFFF))->setVisible(false);
  s->addChild(ArenaClips::button("btn_friendContribution", "FRIENDS", 170, 48, 0x3C6A9A))->setPosition(542, 8);
  return s;
}

std::unique_ptr<platform::Sprite> ThiefClips::pointExchangePanel() {
  auto s = named("mc_gve_PointExchangePanel");
  // 115 + 730 / 2 = 480 centres the plate on the 960 wide screen. The list's place ends at 530,
  // the button fills 544 to 588, and the plate ends at 600.
  popupBack(*s, 115, 96, 730, 504, "POINT REWARDS");
  s->addChild(ArenaClips::button("btn_close", "CLOSE", 150, 44, 0x5A2A2A))->setPosition(405, 544);
  return s;
}

std::unique_ptr<platform::Sprite> ThiefClips::rewardInfoBar() {
  auto s = named("mc_gve_RewardInfoBar");
  drawFramedPlate(s->graphics(), kRewardRowWidth, kRewardRowHeight, 10, 0x22303F, 1, 2, 0x6A7A8A);
  s->addChild(text("txt_itemName", 16, 12, 390, 32, 22));
  s->addChild(text("txt_point", 414, 12, 140, 32, 22));
  s->addChild(text("txt_result", 560, 12, 120, 32, 22));
  return s;
}

std::unique_ptr<platform::Sprite> ThiefClips::ruleInfoPanel() {
  auto s = named("mc_gve_RuleInfoPanel");
  popupBack(*s, 100, 56, 760, 548, "RULES");
  // The text ends at 358, just above the cards' place at 370, so a longer rule has no room to grow
  // downwards.
  auto rule = text("txt_rule", 130, 108, 700, 250, 20, 0xE8ECF0);
  rule->setMultiline(true);
  rule->setWordWrap(true);
  s->addChild(std::move(rule));
  s->addChild(ArenaClips::button("btn_close", "CLOSE", 150, 40, 0x5A2A2A))->setPosition(405, 556);
  return s;
}

// Adds to whatever the frame already holds and does not set its name, so call it once for each
// frame; a second call would leave two children under each name.
void ThiefClips::cardIconFrame(platform::Sprite& frame) {
  drawFramedPlate(frame.graphics(), kCardFrameWidth, kCardFrameHeight, 10, 0x22303F, 1, 2, 0x6A7A8A);
  auto head = ring("mc_headIcon", kCardPhoto, kCardPhoto);
  head->setPosition(5, 5);
  frame.addChild(std::move(head));
  auto name = text("txt_cardName", 4, 122, kCardFrameWidth - 8, 48, 18, 0xFFFFFF, true);
  name->setMultiline(true);
  name->setWordWrap(true);
  frame.addChild(std::move(name));
}

std::unique_ptr<platform::Sprite> ThiefClips::rankPlayerInfoBar() {
  auto s = named("mc_gve_RankPlayerInfoBar");
  drawFramedPlate(s->graphics(), kRowWidth, kRowHeight, 12, 0x22303F, 1, 2, 0x6A7A8A);
  // In a row 96 high, the 80 high ring at y 8 leaves 8 above and below.
  auto head = ring("mc_headIcon", 80, 80);
  head->setPosition(14, 8);
  s->addChild(std::move(head));
  s->addChild(text("txt_rankTitle", 108, 10, 90, 24, 16, 0xFFE9A0));
  s->addChild(text("txt_rank", 108, 38, 90, 40, 28, 0xFFE070));
  s->addChild(text("txt_playerName", 210, 12, 300, 34, 24));
  s->addChild(text("txt_level", 210, 54, 300, 28, 18, 0xFFE9A0));
  caption(*s, "POINTS", 520, 12, 170);
  s->addChild(text("txt_point", 520, 36, 170, 40, 28));
  return s;
}

std::unique_ptr<platform::Sprite> ThiefClips::friendInfoBar() {
  auto s = named("mc_gve_FriendInfoBar");
  drawFramedPlate(s->graphics(), kRowWidth, kRowHeight, 12, 0x22303F, 1, 2, 0x6A7A8A);
  auto head = ring("mc_headIcon", 80, 80);
  head->setPosition(14, 8);
  s->addChild(std::move(head));
  s->addChild(text("txt_playerName", 108, 12, 260, 34, 24));
  s->addChild(text("txt_level", 108, 54, 260, 28, 18, 0xFFE9A0));
  caption(*s, "POINTS", 376, 12, 100);
  s->addChild(text("txt_currentPoint", 376, 36, 100, 40, 26));
  caption(*s, "GIVEN", 480, 12, 100);
  // The capital P sets this field apart from txt_point of the other rows, so lookups must spell it
  // exactly.
  s->addChild(text("txt_Point", 480, 36, 100, 40, 26, 0x6AFFDE));
  s->addChild(ArenaClips::button("btn_receive", "RECEIVE", 110, 48, 0x2F6A3A))->setPosition(588, 24);
  return s;
}

}  // namespace card::res
