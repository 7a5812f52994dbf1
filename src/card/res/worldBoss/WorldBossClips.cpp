/*
 * Draws the clips of the world boss screens: backdrops, the boss status and its health bar, the
 * countdown, the automatic attack panel, and the rows for fights, awards and ranking. Small local
 * helpers make plates, picture frames, icons and clocks, and the public factories combine them
 * into named trees that the caller owns. Where a clip has several looks, it either stops on one
 * frame of a movie clip or holds overlapping children. Choosing the look, filling the values and
 * handling taps are left to the code that uses the clips.
 */
#include "card/res/worldBoss/WorldBossClips.h"

#include <cmath>

#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "card/resource/BitmapResource.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"

namespace card::res {

namespace {

constexpr uint32_t kGold = 0xC8A050;
constexpr uint32_t kPale = 0xFFE9A0;

std::unique_ptr<platform::Sprite> named(const std::string& name) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  return s;
}

// A plate that takes no taps of its own.
std::unique_ptr<platform::Sprite> plate(const std::string& name, double w, double h, uint32_t fill) {
  auto s = named(name);
  drawFramedPlate(s->graphics(), w, h, 12, fill, 1, 2, kGold);
  return s;
}

// A picture frame: an ornamented square border with an empty middle, so
// that the picture beneath shows through and the frame takes the taps.
std::unique_ptr<platform::Sprite> pictureFrame(const std::string& name, double size) {
  auto s = named(name);
  platform::Graphics& g = s->graphics();
  // A nearly clear fill, so that a tap anywhere on the frame hits it.
  g.beginFill(0x000000, 0.01);
  g.drawRect(0, 0, size, size);
  g.endFill();
  g.lineStyle(6, 0x6A4A1A);
  // The inset of 3 is half the 6 px line, so the outer edge of the border falls on the square's
  // own edge and not outside it.
  g.drawRoundRect(3, 3, size - 6, size - 6, 14);
  g.lineStyle(2, kGold);
  g.drawRoundRect(8, 8, size - 16, size - 16, 10);
  // Corner studs.
  g.lineStyle(1, 0x6A4A1A);
  g.beginFill(0xF0C860, 1);
  // The two loops pair the near and far offsets, which gives one stud in each of the four corners,
  // 8 px in from both edges.
  for (double x : {8.0, size - 8})
    for (double y : {8.0, size - 8}) g.drawCircle(x, y, 5);
  g.endFill();
  s->setButtonMode(true);
  return s;
}

std::unique_ptr<platform::Bitmap> icon(const std::string& picture, double x, double y, double size) {
  auto b = std::make_unique<platform::Bitmap>(resource::BitmapResource::sharedPicture(picture));
  b->setSmoothing(true);
  // Scales by width alone, so the height follows the picture's proportions and a tall picture
  // becomes taller than size. Without bitmap data, or with a width of 0, the scale is left alone,
  // which avoids a null access and a division by zero.
  if (b->bitmapData() && b->bitmapData()->width() > 0) b->setScale(size / b->bitmapData()->width());
  b->setPosition(x, y);
  return b;
}

// A clock face for the countdowns.
void clock(platform::Graphics& g, double cx, double cy, double r) {
  g.lineStyle(3, kPale);
  g.beginFill(0x2A1A1A, 1);
  g.drawCircle(cx, cy, r);
  g.endFill();
  g.moveTo(cx, cy);
  // The hands are fractions of the radius, so the face works at any size. With r = 14 this hand is
  // 9.1 px long, straight up, and the other goes 7 px right and 3.5 px down.
  g.lineTo(cx, cy - r * 0.65);
  g.moveTo(cx, cy);
  g.lineTo(cx + r * 0.5, cy + r * 0.25);
}

// A mark of a won or lost battle.
std::unique_ptr<platform::Sprite> outcome(const char* name, uint32_t fill, const char* label) {
  auto s = named(name);
  drawFramedPlate(s->graphics(), 110, 44, 10, fill, 1, 2, 0xFFFFFF);
  // addChild gives back a plain pointer to the child it now owns, which is why the text can be set
  // in the same statement; the pattern recurs throughout these factories.
  s->addChild(CardClips::text("txt_label", 0, 8, 110, 28, 20, 0xFFFFFF, true))->setText(label);
  s->setMouseChildren(false);
  return s;
}

// The backing of an award's icon, one colour per award kind.
std::unique_ptr<platform::MovieClip> awardBacking() {
  static const uint32_t fills[] = {0x6A5020, 0x20507A, 0x7A4A20, 0x3A3A8A, 0x2A6A3A, 0x7A2A2A, 0x5A2A7A};
  auto clip = std::make_unique<platform::MovieClip>(7);
  clip->setName("mc_type");
  // Keeps the clip from playing through its frames, so it stays on one award kind until another
  // frame is chosen.
  clip->stop();
  for (int f = 1; f <= 7; ++f) {
    auto back = std::make_unique<platform::Shape>();
    drawFramedPlate(back->graphics(), WorldBossClips::kIconFrame, WorldBossClips::kIconFrame, 14, fills[f - 1], 1, 3,
                    kGold);
    // Frames count from 1 and the colours from 0, hence f - 1. With the same first and last frame,
    // each plate shows on a single frame.
    clip->addChildOnFrames(std::move(back), f, f);
  }
  clip->setMouseEnabled(false);
  clip->setMouseChildren(false);
  return clip;
}

// The icon of an award kind when the row has no picture of its own: coins,
// diamonds, tickets, a card, a rune, honour, a card chip.
std::unique_ptr<platform::MovieClip> awardIcon() {
  // The order must match that of the colours in awardBacking(), since frame numbers stand for the
  // same award kinds in both clips.
  static const char* const pictures[] = {"icon_rewardCoin", "icon_rewardCash", "MagicCoinIcon", "img_photoCard_default",
                                         "RuneBgMin",       "icon_rewardHonour", "bm_chipIcon"};
  auto clip = std::make_unique<platform::MovieClip>(7);
  clip->setName("mc_headType");
  clip->stop();
  for (int f = 1; f <= 7; ++f) {
    auto holder = std::make_unique<platform::Sprite>();
    auto b = std::make_unique<platform::Bitmap>(resource::BitmapResource::sharedPicture(pictures[f - 1]));
    b->setSmoothing(true);
    // Leaves a margin of 10 px on each side between the picture and the edge of the icon frame.
    const double inner = WorldBossClips::kIconFrame - 20;
    // A picture without data or width keeps its default scale and place, so the sizes below are
    // never read from null or divided by zero.
    if (auto* d = b->bitmapData().get(); d && d->width() > 0) {
      // Fits the longer side, so the whole picture stays inside. A 200 by 100 picture fills the
      // inner width and half the inner height, and the position below centres what is left over.
      const double scale = inner / std::max(d->width(), d->height());
      b->setScale(scale);
      b->setPosition((WorldBossClips::kIconFrame - d->width() * scale) / 2,
                     (WorldBossClips::kIconFrame - d->height() * scale) / 2);
    }
    holder->addChild(std::move(b));
    clip->addChildOnFrames(std::move(holder), f, f);
  }
  clip->setMouseEnabled(false);
  clip->setMouseChildren(false);
  return clip;
}

}  // namespace

std::unique_ptr<platform::TextField> WorldBossClips::text(const std::string& name, double x, double y, double width,
                                                          double height, double size, uint32_t color, bool centred) {
  return CardClips::text(name, x, y, width, height, size, color, centred);
}

// Makes a framed button whose caption is its child txt_label, so the caption can be changed later
// by that name. The size of the letters is picked from the height, not from the length of the
// label, so a long label needs a wider button.
std::unique_ptr<platform::Sprite> WorldBossClips::button(const std::string& name, const std::string& label,
                                                         double width, double height, uint32_t fill) {
  auto s = named(name);
  drawFramedPlate(s->graphics(), width, height, 14, fill, 1, 2, kGold);
  const double size = height >= 70 ? 30 : 20;
  // The text box is 1.5 times the letter size and centred on the button. For a height of 52 the
  // size is 20, so the box starts at 26 - 15 = 11 and is 30 high.
  s->addChild(text("txt_label", 0, height / 2 - size * 0.75, width, size * 1.5, size, 0xFFFFFF, true))->setText(label);
  s->setButtonMode(true);
  // Keeps the caption from becoming the target of a tap, so the event comes from the button
  // itself.
  s->setMouseChildren(false);
  return s;
}

std::unique_ptr<platform::Sprite> WorldBossClips::background() {
  auto s = named("UI_BG");
  platform::Graphics& g = s->graphics();
  // A sky darkening upwards, in bands, down to the foot of the screen.
  g.beginFill(0x441A12, 1);
  // The base coat covers the whole screen, because the six bands of 72 px reach only to y 432. The
  // last band has the same colour, so no seam shows there.
  g.drawRect(0, 0, 960, 640);
  g.endFill();
  const uint32_t bands[] = {0x140608, 0x1C080A, 0x260B0C, 0x300F0E, 0x3A1410, 0x441A12};
  for (int i = 0; i < 6; ++i) {
    g.beginFill(bands[i], 1);
    g.drawRect(0, i * 72, 960, 72);
    g.endFill();
  }
  // The glow of a distant fire on the horizon.
  g.beginFill(0x7A2A10, 0.45);
  g.drawEllipse(180, 330, 600, 160);
  g.endFill();
  // The ridge.
  g.beginFill(0x120A0A, 1);
  // The outline starts at the left edge, follows the peaks to the right edge, then runs along the
  // foot of the screen and back, so everything below the ridge is filled and hides the lower part
  // of the glow.
  g.moveTo(0, 470);
  const double ridge[][2] = {{90, 400}, {170, 440}, {260, 370}, {350, 430}, {470, 350},
                             {580, 420}, {690, 380}, {800, 440}, {880, 390}, {960, 430}};
  for (const auto& p : ridge) g.lineTo(p[0], p[1]);
  g.lineTo(960, 640);
  g.lineTo(0, 640);
  g.lineTo(0, 470);
  g.endFill();
  // Embers.
  g.beginFill(0xFF8030, 0.7);
  // Scatters the embers by fixed steps wrapped with a remainder, so the picture is the same each
  // time. For i = 8 the circle is at x 1096 - 960 = 136 and y 120 + 124 = 244, with radius 1.5 + 2
  // = 3.5.
  for (int i = 0; i < 24; ++i) g.drawCircle(std::fmod(i * 137.0, 960), 120 + std::fmod(i * 53.0, 300), 1.5 + i % 3);
  g.endFill();
  // The backdrop takes no taps, neither itself nor through its children.
  s->setMouseEnabled(false);
  s->setMouseChildren(false);
  return s;
}

std::unique_ptr<platform::Sprite> WorldBossClips::titleBand(const std::string& caption) {
  auto s = named("UI_BG_TITLE");
  platform::Graphics& g = s->graphics();
  g.beginFill(0x0A0404, 1);
  g.drawRect(0, 0, 960, 80);
  g.endFill();
  g.lineStyle(2, kGold, 0.9);
  g.moveTo(0, 80);
  g.lineTo(960, 80);
  // The caption box spans 300 to 660, so centred text stands on the screen's middle at 480.
  s->addChild(text("txt_title", 300, 20, 360, 40, 30, kPale, true))->setText(caption);
  s->setMouseEnabled(false);
  s->setMouseChildren(false);
  return s;
}

std::unique_ptr<platform::MovieClip> WorldBossClips::bossTitle() {
  struct Look {
    uint32_t fill;
    const char* label;
  };
  // The order fixes the frame numbers: 1 for a boss that is present, 2 for a defeated one, 3 for
  // one that fled. Code that picks a frame depends on it.
  const Look looks[] = {{0x9A2018, "THE BOSS IS HERE"}, {0x4A4A4A, "DEFEATED"}, {0x2A4A7A, "FLED"}};
  auto clip = std::make_unique<platform::MovieClip>(3);
  clip->setName("titleMc");
  clip->stop();
  for (int f = 1; f <= 3; ++f) {
    auto frame = named("frame");
    drawFramedPlate(frame->graphics(), 300, 44, 12, looks[f - 1].fill, 1, 2, kPale);
    frame->addChild(text("txt_state", 0, 8, 300, 30, 22, 0xFFFFFF, true))->setText(looks[f - 1].label);
    clip->addChildOnFrames(std::move(frame), f, f);
  }
  clip->setMouseEnabled(false);
  clip->setMouseChildren(false);
  return clip;
}

// Builds the main screen in two parts: the status plate on the left with the boss's name, picture,
// state and remaining time, and on the right the two weakness cards and the player's honour. The
// backdrop, title band and health bar are not included; they come from their own factories.
std::unique_ptr<platform::Sprite> WorldBossClips::worldBossView() {
  auto v = named("mc_WorldBossView");
  {
    auto status = plate("statusMc", 440, 390, 0x1A0C0C);
    status->setPosition(30, 92);
    status->addChild(text("bossNameTxt", 10, 12, 420, 40, 28, kPale, true));
    auto head = pictureFrame("mc_headIcon", kHeadFrame);
    head->setPosition((440 - kHeadFrame) / 2, 60);
    status->addChild(std::move(head));
    auto title = bossTitle();
    title->setPosition(70, 274);
    status->addChild(std::move(title));
    auto face = std::make_unique<platform::Shape>();
    clock(face->graphics(), 150, 345, 14);
    status->addChild(std::move(face));
    status->addChild(text("txt_leftTime", 172, 330, 200, 34, 24, 0xFFFFFF));
    // This turns off the plate alone. Its children keep their mouse handling, so mc_headIcon can
    // still be tapped.
    status->setMouseEnabled(false);
    v->addChild(std::move(status));
  }
  v->addChild(text("txt_weakTitle", 500, 96, 440, 30, 20, kPale, true))->setText("WEAK TO");
  for (int i = 0; i < 2; ++i) {
    // The two cards start at x 540 and 780. Their children are numbered from 1, as in weakCard1Mc
    // and txt_name1, although the loop counts from 0.
    const double x = 540 + i * 240;
    auto frame = pictureFrame("weakCard" + std::to_string(i + 1) + "Mc", kWeakFrame);
    frame->setPosition(x, 132);
    v->addChild(std::move(frame));
    // The name box reaches 40 px past the frame on both sides, so a longer name fits and stays
    // centred under its card.
    v->addChild(text("txt_name" + std::to_string(i + 1), x - 40, 258, kWeakFrame + 80, 28, 18, 0xFFFFFF, true));
  }
  v->addChild(icon("icon_rewardHonour", 540, 300, 36));
  v->addChild(text("txt_honorTitle", 584, 304, 190, 30, 20, kPale))->setText("YOUR HONOUR");
  v->addChild(text("txt_honor", 770, 302, 160, 32, 24, 0xFFFFFF));
  return v;
}

// Layers the health bar from back to front: plate, dark track, mask, red bar and figure. The track
// stays visible wherever the bar is masked away, so it shows the health that is lost.
std::unique_ptr<platform::Sprite> WorldBossClips::bossHp() {
  auto s = named("mc_BossHp");
  drawFramedPlate(s->graphics(), 440, 64, 12, 0x140808, 1, 2, kGold);
  s->addChild(text("txt_hpTitle", 0, 4, 440, 22, 16, kPale, true))->setText("HP");
  auto track = std::make_unique<platform::Shape>();
  track->graphics().beginFill(0x301010, 1);
  track->graphics().drawRoundRect(24, 28, kHpWidth, 26, 10);
  track->graphics().endFill();
  s->addChild(std::move(track));
  auto bar = named("hpMc");
  platform::Graphics& g = bar->graphics();
  g.beginFill(0xC02018, 1);
  g.drawRoundRect(0, 0, kHpWidth, 26, 10);
  g.endFill();
  // A lighter strip near the top gives the bar a shine. It belongs to hpMc, so the mask cuts it
  // together with the bar.
  g.beginFill(0xFF6040, 0.6);
  g.drawRoundRect(4, 3, kHpWidth - 8, 8, 6);
  g.endFill();
  bar->setPosition(24, 28);
  auto mask = named("maskMc");
  mask->graphics().beginFill(0xFFFFFF, 1);
  mask->graphics().drawRect(0, 0, kHpWidth, 26);
  mask->graphics().endFill();
  // Mask and bar share one origin and one size, so the bar starts fully visible. Changing the
  // mask's width or place shortens the visible part without squeezing the bar's rounded ends.
  mask->setPosition(24, 28);
  auto* maskRaw = s->addChild(std::move(mask));
  auto* barRaw = s->addChild(std::move(bar));
  // The mask link needs both objects, whose unique_ptrs are already moved from; the pointers
  // returned by addChild are used instead. The clip owns both, so they live as long as they stay
  // its children.
  barRaw->setMask(maskRaw);
  // Added last, so that the figure is drawn above the bar.
  s->addChild(text("txt_hp", 24, 28, kHpWidth, 26, 18, 0xFFFFFF, true));
  s->setMouseEnabled(false);
  s->setMouseChildren(false);
  return s;
}

std::unique_ptr<platform::Sprite> WorldBossClips::timeController() {
  auto s = plate("UI_timeController", 300, 56, 0x1A0C0C);
  auto face = std::make_unique<platform::Shape>();
  clock(face->graphics(), 30, 28, 17);
  s->addChild(std::move(face));
  s->addChild(text("txt_timeTitle", 54, 4, 150, 20, 14, kPale))->setText("NEXT LINE-UP");
  s->addChild(text("txt_time", 54, 20, 150, 34, 24, 0xFFFFFF));
  // The button ends at 236 + 56 = 292 in the 300 px plate. Since it has to take taps, the mouse is
  // not turned off for this clip's children, unlike in bossHp() or rewardPanel().
  s->addChild(button("btn_plusTime", "+", 56, 46, 0x2F6A3A))->setPosition(236, 5);
  return s;
}

// Joins a title band with money and controls, a running indicator, and a panel for choosing the
// kind of attack. All the parts are created visible, so the code that shows the view has to set
// which ones apply to the current state.
std::unique_ptr<platform::Sprite> WorldBossClips::autoAttackView() {
  auto mc = named("Mc_AutoAttackWorldBossView");
  mc->addChild(titleBand("AUTOMATIC ATTACK"));
  // The name btn_return occurs twice, here on the view and again inside mc_autoTypeSelect, so a
  // lookup must start from the right parent.
  mc->addChild(button("btn_return", "RETURN", 130, 52, 0x2A3A50))->setPosition(14, 14);
  mc->addChild(icon("icon_userCashIcon", 170, 26, 28));
  mc->addChild(text("txt_money", 204, 26, 110, 30, 22, 0xFFFFFF));
  mc->addChild(button("btn_attack", "ATTACK", 160, 52, 0x8A3A20))->setPosition(786, 14);
  // Takes the same place as btn_attack and lies above it, so the two are alternatives and one
  // should be hidden while the other is in use.
  mc->addChild(button("btn_pause", "PAUSE", 160, 52, 0x4A4A4A))->setPosition(786, 14);
  {
    auto spinner = named("mc_loading");
    platform::Graphics& g = spinner->graphics();
    for (int i = 0; i < 8; ++i) {
      // Eight dots stand 45 degrees apart on a circle of radius 16, with opacity rising from 0.3
      // to 0.93. Dot 2, for example, is at 0, 16 with 0.48. The circle is centred on the sprite's
      // origin, so turning the sprite spins it in place.
      const double a = i * 3.14159265 / 4;
      g.beginFill(0xFFE9A0, 0.3 + 0.09 * i);
      g.drawCircle(std::cos(a) * 16, std::sin(a) * 16, 4);
      g.endFill();
    }
    // With dots of radius 4 the spinner reaches 20 px from its centre, to x 784, just short of the
    // buttons at 786.
    spinner->setPosition(764, 40);
    spinner->setMouseEnabled(false);
    mc->addChild(std::move(spinner));
    mc->addChild(text("txt_running", 636, 30, 108, 24, 15, kPale))->setText("ATTACKING...");
  }
  {
    auto select = plate("mc_autoTypeSelect", 560, 400, 0x1A0C0C);
    // The 560 px panel is centred on the screen: (960 - 560) / 2 = 200.
    select->setPosition(200, 130);
    select->addChild(text("txt_selectTitle", 0, 18, 560, 36, 26, kPale, true))->setText("CHOOSE THE ATTACK");
    const struct {
      const char* button;
      const char* label;
      const char* price;
      double y;
    } rows[] = {{"btn_5times", "5 ATTACKS", "txt_5times", 76},
                {"btn_3times", "3 ATTACKS", "txt_3times", 156},
                {"btn_auto", "ENDLESS", "txt_auto", 236}};
    // The rows are 80 px apart and the buttons 62 high, which leaves 18 px between them. A new row
    // would also need the back button at y 326 and the plate's height to move.
    for (const auto& r : rows) {
      select->addChild(button(r.button, r.label, 220, 62, 0x8A3A20))->setPosition(30, r.y);
      auto* price = select->addChild(text(r.price, 270, r.y + 8, 270, 48, 18, 0xFFFFFF));
      // The price text may wrap or hold several lines, so it gets a box of 48 px in place of a
      // single line.
      price->setMultiline(true);
      price->setWordWrap(true);
    }
    select->addChild(button("btn_return", "BACK", 150, 52, 0x2A3A50))->setPosition(205, 326);
    mc->addChild(std::move(select));
  }
  return mc;
}

std::unique_ptr<platform::Sprite> WorldBossClips::fightInfo() {
  auto s = named("Mc_WorldBossFightInfo");
  drawFramedPlate(s->graphics(), kFightRowWidth, kFightRowHeight, 12, 0x2A1414, 1, 2, 0x8A6A5A);
  s->addChild(text("txt_id", 20, 20, 130, 32, 22, kPale));
  s->addChild(icon("icon_rewardCoin", 170, 18, 36));
  s->addChild(text("txt_gold", 212, 20, 120, 32, 22));
  s->addChild(icon("icon_rewardExp", 340, 18, 36));
  s->addChild(text("txt_exp", 382, 20, 120, 32, 22));
  s->addChild(icon("icon_rewardHonour", 510, 18, 36));
  s->addChild(text("txt_honor", 552, 20, 200, 32, 22));
  s->addChild(outcome("mc_success", 0x2F8040, "WIN"))->setPosition(770, 14);
  // Both outcome marks take the same place and start visible, with the loss above the win. A row
  // has to hide one of them once its result is known.
  s->addChild(outcome("mc_fail", 0x903030, "LOSE"))->setPosition(770, 14);
  // Makes the row a single tap target, whichever text or icon is under the finger.
  s->setMouseChildren(false);
  return s;
}

std::unique_ptr<platform::Sprite> WorldBossClips::rewardPanel() {
  auto s = plate("RewardPanelBg", 300, 56, 0x1A0C0C);
  s->addChild(icon("icon_rewardHonour", 12, 10, 36));
  s->addChild(text("txt_honorTitle", 56, 14, 120, 30, 20, kPale))->setText("HONOUR");
  s->addChild(text("honor_total", 170, 12, 120, 32, 24, 0xFFFFFF));
  s->setMouseEnabled(false);
  s->setMouseChildren(false);
  return s;
}

// Builds an award row whose picture is made of three layers at one place: the coloured backing,
// the standard icon of the kind, and an empty slot for a picture of its own. The backing and the
// icon have matching frames, so they should be switched together.
std::unique_ptr<platform::Sprite> WorldBossClips::rewardItem() {
  auto s = named("RewardItem");
  drawFramedPlate(s->graphics(), kRowWidth, kRowHeight, 14, 0x2A1414, 1, 2, 0x8A6A5A);
  auto backing = awardBacking();
  backing->setPosition(14, 10);
  s->addChild(std::move(backing));
  auto kind = awardIcon();
  kind->setPosition(14, 10);
  s->addChild(std::move(kind));
  // Added after the standard icon, so a picture placed in this slot covers it.
  auto head = named("mc_headIcon");
  head->setPosition(14, 10);
  s->addChild(std::move(head));
  {
    auto value = named("valueMc");
    value->setPosition(120, 12);
    auto title = std::make_unique<platform::MovieClip>(4);
    title->setName("titleMc");
    title->stop();
    // The third frame has an empty caption, so a row on that frame shows its value with no
    // heading.
    const char* captions[] = {"HONOUR", "RANK", "", "WIN"};
    for (int f = 1; f <= 4; ++f) {
      auto caption = text("txt_caption", 0, 0, 260, 28, 18, kPale);
      caption->setText(captions[f - 1]);
      title->addChildOnFrames(std::move(caption), f, f);
    }
    value->addChild(std::move(title));
    // The value sits under the caption inside valueMc, so moving or hiding that parent affects
    // both.
    value->addChild(text("txt_value", 0, 32, 260, 40, 28, 0xFFFFFF));
    s->addChild(std::move(value));
  }
  s->addChild(text("txt_coin", 400, 30, 400, 40, 24, 0xFFFFFF));
  s->setMouseChildren(false);
  return s;
}

std::unique_ptr<platform::Sprite> WorldBossClips::honorTitle() {
  auto s = named("HonorTitle");
  s->addChild(icon("icon_rewardHonour", 0, 2, 40));
  s->addChild(text("txt_title", 50, 4, 300, 40, 28, kPale))->setText("HONOUR RANKING");
  s->setMouseEnabled(false);
  s->setMouseChildren(false);
  return s;
}

// Makes a ranking row with the player's picture frame, rank, name, level and honour. The texts
// have no content yet, the rank's caption included, so a row needs them set before it is shown.
std::unique_ptr<platform::Sprite> WorldBossClips::playerItem() {
  auto s = named("mc_PlayerItem");
  drawFramedPlate(s->graphics(), kRowWidth, 96, 14, 0x2A1414, 1, 2, 0x8A6A5A);
  auto frame = pictureFrame("mc_headIcon", kIconFrame);
  frame->setPosition(14, 8);
  s->addChild(std::move(frame));
  s->addChild(text("txt_rankTitle", 110, 10, 110, 26, 18, kPale));
  s->addChild(text("txt_rank", 110, 40, 110, 44, 30, 0xFFFFFF));
  s->addChild(text("txt_playerName", 230, 12, 330, 34, 24));
  s->addChild(text("txt_level", 230, 54, 200, 28, 20, kPale));
  s->addChild(icon("icon_rewardHonour", 600, 26, 40));
  s->addChild(text("txt_value", 650, 28, 150, 40, 28, 0xFFFFFF));
  // Overrides the tap area of the picture frame within this row: a tap on the head counts as a tap
  // on the row.
  s->setMouseChildren(false);
  return s;
}

}  // namespace card::res
