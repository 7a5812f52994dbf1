/*
 * Builds the activities panel and its faces as display trees drawn with vector calls. The static
 * builders hand back a detached tree in a unique_ptr, and nothing is kept between calls. Children
 * are moved into their parent, so a raw pointer from put or label is good while that parent holds
 * the child. Fields for run-time values start empty, and buttons and marks that share a place are
 * left for the caller to show or hide. Children added later lie over those added before.
 */
#include "card/res/action/ActionClips.h"

#include <cmath>

#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "platform/display/TextField.h"

namespace card::res {

namespace {

using platform::MovieClip;
using platform::Sprite;

constexpr uint32_t kGold = 0xC8A050;
constexpr uint32_t kPanel = 0x1E2A3A;

std::unique_ptr<Sprite> named(const std::string& name) {
  auto s = std::make_unique<Sprite>();
  s->setName(name);
  return s;
}

// A plate that only shows.
std::unique_ptr<Sprite> plate(const std::string& name, double w, double h, uint32_t fill, double alpha = 1,
                              uint32_t rim = kGold, double radius = 14) {
  auto s = named(name);
  drawFramedPlate(s->graphics(), w, h, radius, fill, alpha, 2, rim);
  s->setMouseEnabled(false);
  s->setMouseChildren(false);
  return s;
}

// Returns a plain pointer for further set-up; the parent owns the child from here on.
template <class T>
T* put(platform::DisplayObjectContainer& parent, std::unique_ptr<T> child, double x, double y) {
  // The position has to be set first: after the move in the next line child is null.
  child->setPosition(x, y);
  return parent.addChild(std::move(child));
}

// Empty text means a field to be filled later, so setText is skipped and the field stays as
// CardClips::text made it. The returned pointer belongs to the parent.
platform::TextField* label(platform::DisplayObjectContainer& parent, const std::string& name, const std::string& text,
                           double x, double y, double w, double h, double size, uint32_t colour = 0xFFFFFF,
                           bool centred = false) {
  auto* t = parent.addChild(CardClips::text(name, x, y, w, h, size, colour, centred));
  if (!text.empty()) t->setText(text);
  return t;
}

// A mark stamped on a row: a slanted plate with its word.
std::unique_ptr<Sprite> mark(const std::string& name, const std::string& word, uint32_t colour) {
  auto s = named(name);
  s->setMouseEnabled(false);
  s->setMouseChildren(false);
  platform::Graphics& g = s->graphics();
  g.lineStyle(3, colour);
  g.beginFill(colour, 0.18);
  g.drawRoundRect(0, 0, 140, 48, 12);
  g.endFill();
  label(*s, "txt_mark", word, 0, 10, 140, 30, 20, colour, true);
  return s;
}

// A tab of the strip: frame 1 normal, 2 pressed, 3 selected.
std::unique_ptr<MovieClip> tab(const std::string& name, const std::string& text) {
  // An empty text gives a tab without txt_label, for a caller that adds its own titles, as
  // actionPanel does for btn_weibo.
  auto clip = std::make_unique<MovieClip>(3);
  clip->setName(name);
  // Without the stop the clip would run through its three states by itself.
  clip->stop();
  const uint32_t fills[] = {0x26384E, 0x1A2636, 0x3C6A9A};
  const uint32_t rims[] = {0x8090A0, 0x6A7888, 0xFFE070};
  // Frames count from 1 and the arrays from 0, hence f - 1. The shape sits on its one frame, so
  // moving the clip to a frame swaps the plate.
  for (int f = 1; f <= 3; ++f) {
    auto shape = std::make_unique<platform::Shape>();
    drawFramedPlate(shape->graphics(), 190, 64, 14, fills[f - 1], 1, f == 3 ? 3 : 2, rims[f - 1]);
    // The pressed plate drops by 3 while the label, shared by the three frames, stays where it is.
    if (f == 2) shape->setPosition(0, 3);
    clip->addChildOnFrames(std::move(shape), f, f);
  }
  // The label stays on every frame.
  if (!text.empty()) clip->addChildOnFrames(CardClips::text("txt_label", 0, 16, 190, 34, 22, 0xFFFFFF, true), 1, 3)->setText(text);
  clip->setButtonMode(true);
  clip->setMouseChildren(false);
  return clip;
}

// The close cross in a round plate.
std::unique_ptr<Sprite> closeButton() {
  // The circle about (30, 30) with radius 28 fits a box of 60 by 60; the places given to this
  // button count on that size.
  auto s = named("btn_close");
  platform::Graphics& g = s->graphics();
  g.lineStyle(3, kGold);
  g.beginFill(0x8A2020, 1);
  g.drawCircle(30, 30, 28);
  g.endFill();
  // The fill has ended, so the two strokes of the cross are lines and enclose nothing.
  g.lineStyle(6, 0xFFFFFF);
  g.moveTo(18, 18);
  g.lineTo(42, 42);
  g.moveTo(42, 18);
  g.lineTo(18, 42);
  s->setButtonMode(true);
  s->setMouseChildren(false);
  return s;
}

}  // namespace

// The label is 30 high and centred by (height - 30) / 2: a button of 56 puts it at 13, one of 48
// at 9. A height under 30 would push it above the plate.
std::unique_ptr<Sprite> ActionClips::button(const std::string& name, const std::string& text, double width,
                                            double height, uint32_t fill) {
  auto s = named(name);
  drawFramedPlate(s->graphics(), width, height, 12, fill, 1, 2, kGold);
  label(*s, "txt_label", text, 0, (height - 30) / 2, width, 30, 20, 0xFFFFFF, true);
  s->setButtonMode(true);
  // With its children off, a tap on the label is reported for the button, so a handler sees one
  // target.
  s->setMouseChildren(false);
  return s;
}

std::unique_ptr<Sprite> ActionClips::actionPanel() {
  auto s = named("mc_ActionPanel");
  platform::Graphics& g = s->graphics();
  // The lobby dims under the panel, which takes every tap.
  g.beginFill(0x000000, 0.55);
  // Covers the whole 960 by 640 stage. It is drawn on the panel's own graphics, which lie beneath
  // its children, so the plate and the tabs are not dimmed.
  g.drawRect(0, 0, 960, 640);
  g.endFill();
  put(*s, plate("mc_panelBack", 920, 620, kPanel), 20, 10);

  // Tabs are 190 wide and stand 200 apart, which leaves gaps of 10.
  auto menu = named("mc_selectMenu");
  put(*menu, tab("btn_reward", "SIGN REWARDS"), 50, 28);
  put(*menu, tab("btn_announcement", "EVENTS"), 250, 28);
  auto* weibo = put(*menu, tab("btn_weibo", ""), 450, 28);
  auto weiboTitle = named("mc_weiboTitle");
  label(*weiboTitle, "txt_label", "SHARE", 0, 16, 190, 34, 22, 0xFFFFFF, true);
  // Both titles fill the same rectangle of the tab, so one has to be hidden. The tab starts as
  // WELFARE; to turn it into SHARE, show this one and hide the other.
  weiboTitle->setVisible(false);
  weibo->addChildOnFrames(std::move(weiboTitle), 1, 3);
  auto welfareTitle = named("mc_welfareTitle");
  label(*welfareTitle, "txt_label", "WELFARE", 0, 16, 190, 34, 22, 0xFFFFFF, true);
  weibo->addChildOnFrames(std::move(welfareTitle), 1, 3);
  put(*menu, button("btn_cost", "TOP UP", 150, 56, 0x2E7A3A), 680, 32);
  put(*menu, closeButton(), 858, 26);
  s->addChild(std::move(menu));

  // The group and the track in it are both called mc_bar: a lookup from the panel finds the group,
  // and a second one inside the group finds the track.
  auto bar = named("mc_bar");
  bar->setMouseEnabled(false);
  bar->setMouseChildren(false);
  put(*bar, plate("mc_bar", 12, 430, 0x0E141C, 1, 0x5A6A7A, 6), 0, 0);
  // Added after the track to lie on it, and starting at the top. With a track of 430 and a thumb
  // of 70, the thumb can travel 360.
  put(*bar, plate("mc_slipBar", 12, 70, kGold, 1, 0xFFE9A0, 6), 0, 0);
  put(*s, std::move(bar), 924, 170);
  return s;
}

std::unique_ptr<Sprite> ActionClips::announcementPanel() {
  auto s = named("mc_AnnouncementPanel");
  auto clock = named("mc_serverTime");
  clock->setMouseEnabled(false);
  clock->setMouseChildren(false);
  drawFramedPlate(clock->graphics(), 420, 40, 12, 0x101820, 1, 2, 0x5A6A7A);
  label(*clock, "txt_serverTimeLabel", "SERVER TIME", 12, 9, 120, 24, 14, 0xA0B0C0);
  label(*clock, "txt_serverTime", "", 130, 6, 280, 28, 18, 0xFFE9A0);
  // The plate is 420 wide and starts 430 from the right, so it ends 10 short of the face's edge.
  put(*s, std::move(clock), kFaceWidth - 430, 8);
  return s;
}

std::unique_ptr<Sprite> ActionClips::announcementContent() {
  auto s = named("mc_AnnouncementContent");
  // Under the banner: the plate a row without a picture shows.
  put(*s, plate("mc_bannerBack", kBannerWidth, kBannerHeight, 0x2A3444, 1, 0x5A6A7A), 0, 0);
  // The buttons come after the plate and lie over it. With a banner 880 wide, this one spans 550
  // to 690 and the next 704 to 864, a gap of 14.
  put(*s, button("btn_detail", "DETAILS", 140, 48, 0x2A4060), kBannerWidth - 330, kBannerHeight - 62);
  put(*s, button("btn_takeGift", "CLAIM", 160, 48, 0xB07020), kBannerWidth - 176, kBannerHeight - 62);
  return s;
}

// The dots circle the clip's own origin and reach 29 to each side of it, so place the clip by its
// centre, not by its corner.
std::unique_ptr<MovieClip> ActionClips::loading() {
  constexpr int kFrames = 12;
  auto clip = std::make_unique<MovieClip>(kFrames);
  clip->setName("mc_Loading");
  clip->setMouseEnabled(false);
  clip->setMouseChildren(false);
  for (int f = 1; f <= kFrames; ++f) {
    auto shape = std::make_unique<platform::Shape>();
    platform::Graphics& g = shape->graphics();
    for (int i = 0; i < kFrames; ++i) {
      const double a = 2 * M_PI * i / kFrames;
      // Dot f - 1 is the brightest on frame f, and the one after it the dimmest. On frame 1, dot 0
      // gives 11 / 11 and alpha 1, dot 1 gives 0 and alpha 0.15. Adding kFrames keeps the
      // remainder from going negative: dot 0 on frame 12 gives 0, not -12.
      const double alpha = 0.15 + 0.85 * ((i + kFrames - f) % kFrames) / (kFrames - 1.0);
      // A fill for each dot, since each has its own alpha.
      g.beginFill(0xFFFFFF, alpha);
      g.drawCircle(24 * std::cos(a), 24 * std::sin(a), 5);
      g.endFill();
    }
    clip->addChildOnFrames(std::move(shape), f, f);
  }
  // The spinner is handed over at rest; whoever shows it has to start it.
  clip->gotoAndStop(1);
  return clip;
}

std::unique_ptr<Sprite> ActionClips::rewardPanel() {
  auto s = named("mc_RewardPanel");
  label(*s, "txt_header", "LOG IN TO EARN", 0, 14, kRewardRowWidth, 34, 22, 0xFFE9A0);
  // The plate has no mouse of its own, and its caption sits at 352, which leaves the space above
  // it for the award.
  auto back = plate("mc_diwen", 270, 392, 0x2A3444, 1);
  label(*back, "txt_final", "GRAND PRIZE", 0, 352, 270, 30, 18, 0xFFE9A0, true);
  put(*s, std::move(back), kRewardRowWidth + 30, 58);
  return s;
}

std::unique_ptr<Sprite> ActionClips::rewardContent() {
  auto s = named("mc_RewardContent");
  drawFramedPlate(s->graphics(), kRewardRowWidth, 100, 14, 0x2A3444, 1, 2, 0x5A6A7A);
  // The frame is 90 square and set 5 down, so it is centred in the row of 100. It ends at 100, and
  // the texts start at 112.
  put(*s, plate("mc_rewardFrame", kFrameSize - 10, kFrameSize - 10, 0x101820, 1, kGold, 10), 10, 5);
  label(*s, "txt_rewardData", "", 112, 16, 430, 32, 22);
  label(*s, "txt_rewardInfo", "", 112, 56, 430, 28, 17, 0xA0B0C0);
  return s;
}

// Two blocks one under the other: the level reward is 156 high and the share block starts at 170,
// leaving 14 between them.
std::unique_ptr<Sprite> ActionClips::weiboPanel() {
  auto s = named("mc_WeiboPanel");
  auto level = named("mc_levelReward");
  drawFramedPlate(level->graphics(), kWelfareRowWidth, 156, 14, 0x2A3444, 1, 2, kGold);
  put(*level, named("mc_levelIcon"), 20, 22);
  label(*level, "txt_title", "", 150, 20, 440, 34, 24, 0xFFE9A0);
  // The pointer is kept because a long description has to wrap inside its 440 by 80 box, and label
  // leaves that to its caller.
  auto* levelDesc = label(*level, "txt_desc", "", 150, 62, 440, 80, 17);
  levelDesc->setMultiline(true);
  levelDesc->setWordWrap(true);
  // Button and marks share a centre: 620 + 75 and 625 + 70 both give 695, 50 + 28 and 54 + 24 both
  // give 78. None is hidden here, so the caller has to pick the one that fits the state.
  put(*level, button("btn_getReward", "CLAIM", 150, 56, 0xB07020), 620, 50);
  put(*level, mark("mc_got", "CLAIMED", 0x60C060), 625, 54);
  put(*level, mark("mc_unfed", "NOT YET", 0x9AA0A8), 625, 54);
  s->addChild(std::move(level));
  auto share = named("mc_weiboContent");
  label(*share, "txt_weiboInfo", "", 20, 10, 600, 30, 18);
  put(*share, button("btn_share", "SHARE", 140, 48, 0x2A4060), 640, 0);
  put(*s, std::move(share), 0, 170);
  auto title = std::make_unique<MovieClip>(2);
  title->setName("title_weibo");
  title->setMouseEnabled(false);
  title->setMouseChildren(false);
  title->stop();
  put(*s, std::move(title), 0, 0);
  return s;
}

// Same build as the level block of weiboPanel with the same child names, so look those names up
// from the row itself, not from a common parent.
std::unique_ptr<Sprite> ActionClips::welfareBar() {
  auto s = named("mc_welfareBar");
  drawFramedPlate(s->graphics(), kWelfareRowWidth, 120, 14, 0x2A3444, 1, 2, 0x5A6A7A);
  put(*s, named("mc_welfareIcon"), 10, 10);
  label(*s, "txt_title", "", 130, 12, 470, 32, 22, 0xFFE9A0);
  auto* desc = label(*s, "txt_desc", "", 130, 48, 470, 62, 16);
  desc->setMultiline(true);
  desc->setWordWrap(true);
  // The button and both marks are centred on (700, 60), the middle of the row's height of 120, and
  // the caller shows one of them.
  put(*s, button("btn_getReward", "CLAIM", 150, 56, 0xB07020), 625, 32);
  put(*s, mark("mc_got", "CLAIMED", 0x60C060), 630, 36);
  put(*s, mark("mc_unfed", "NOT YET", 0x9AA0A8), 630, 36);
  return s;
}

std::unique_ptr<Sprite> ActionClips::loginRewardPanel() {
  auto s = named("mc_LoginRewardPanel");
  drawFramedPlate(s->graphics(), kLoginPanelWidth, kLoginPanelHeight, 22, kPanel, 1, 3, kGold);
  label(*s, "txt_title", "LOGIN REWARDS", 0, 24, kLoginPanelWidth, 44, 30, 0xFFE9A0, true);
  // The close button's box of 60 starts 72 from the right and so leaves 12 to the edge.
  put(*s, closeButton(), kLoginPanelWidth - 72, 14);
  return s;
}

std::unique_ptr<Sprite> ActionClips::loginRewardBanner() {
  auto s = named("mc_LoginRewardBanner");
  drawFramedPlate(s->graphics(), kLoginRowWidth, 100, 14, 0x2A3444, 1, 2, 0x5A6A7A);
  // The picture's group: the row puts the picture, the chip mark and the
  // stars into it beneath the frame.
  auto head = named("mc_headGroup");
  head->setMouseChildren(false);
  // Drawn on the group's own graphics, so this dark ground stays beneath any picture added as a
  // child.
  head->graphics().beginFill(0x101820, 1);
  head->graphics().drawRoundRect(0, 0, kLoginFrameSize, kLoginFrameSize, 10);
  head->graphics().endFill();
  // Alpha 0 leaves only the gold rim, so a picture beneath it shows through. A picture added on
  // top would cover the rim, so it needs a lower child index.
  head->addChild(plate("mc_headIcon", kLoginFrameSize, kLoginFrameSize, 0x000000, 0, kGold, 10));
  put(*s, std::move(head), 12, 10);
  label(*s, "txt_dayLabel", "DAY", 108, 12, 50, 26, 16, 0xA0B0C0);
  label(*s, "txt_day", "", 160, 8, 80, 32, 24, 0xFFE9A0);
  label(*s, "txt_reward", "", 108, 50, 420, 34, 20);
  // As in the other reward rows, the button and its two marks share a centre, here (665, 50), and
  // the caller chooses which one shows.
  put(*s, button("btn_receive", "CLAIM", 150, 56, 0xB07020), kLoginRowWidth - 170, 22);
  put(*s, mark("mc_received", "RECEIVED", 0x60C060), kLoginRowWidth - 165, 26);
  put(*s, mark("mc_unreceived", "NOT YET", 0x9AA0A8), kLoginRowWidth - 165, 26);
  return s;
}

std::unique_ptr<MovieClip> ActionClips::rectButtonEffect() {
  constexpr int kFrames = 16;
  auto clip = std::make_unique<MovieClip>(kFrames);
  clip->setName("anim_RectButtonEffect");
  clip->setMouseEnabled(false);
  clip->setMouseChildren(false);
  for (int f = 1; f <= kFrames; ++f) {
    auto ring = std::make_unique<platform::Shape>();
    // Rises to frame 8 and falls back to the last: 0.8 on frame 1, 6.4 on frame 8, 5.6 on frame 9
    // and 0 on frame 16. Since 0 is followed by 0.8 again, the loop has no jump.
    const double grow = (f <= kFrames / 2 ? f : kFrames - f) * 0.8;
    // The largest grow of 6.4 gives an alpha of about 0.91, so it stays below 1.
    ring->graphics().lineStyle(5, 0xFFD040, 0.45 + grow / 14);
    // The corner moves out by grow and the size gains twice that, which keeps the centre at (140,
    // 55) on all frames.
    ring->graphics().drawRoundRect(20 - grow, 20 - grow, 240 + grow * 2, 70 + grow * 2, 18);
    clip->addChildOnFrames(std::move(ring), f, f);
  }
  clip->play();
  return clip;
}

}  // namespace card::res
