/*
 * Builds the result screen of a battle and fills it with the outcome, reward rows and achievement
 * text. The constructor creates the parts under fixed names, and the later methods find them again
 * through part() and field(). setData must come before show(), which picks its sound by the title
 * setData left visible. A click then hides the panel and raises FIGHT_CLICK_RESULT. A separate
 * pair of small plates serves the PeakednessWar figures.
 */
#include "card/view/fight/FightResult.h"

#include <cstdio>

#include "card/config/LanConfig.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/res/FramedPlate.h"
#include "card/res/fight/FightClips.h"
#include "card/resource/BitmapResource.h"
#include "card/resource/Sounds.h"
#include "card/util/ExtraTools.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/fight/FightEvent.h"
#include "platform/core/Concat.h"
#include "platform/core/Within32.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::fight {

using ::card::config::LanConfig;
using ::card::res::FightClips;
using ::card::resource::Sounds;
using ::card::util::ExtraTools;

namespace {

constexpr double kWidth = FightClips::kBoardWidth;
constexpr double kHeight = FightClips::kBoardHeight;
// The reward rows share the band between these two heights.
constexpr double kRewardBottom = 250;
constexpr double kAchievementsTop = 450;
// The plate under the titles, the reward rows (from x 192 to 890) and the
// prompt (down to y 570).
constexpr double kPlateWidth = 800, kPlateHeight = 496, kPlateTop = 96;

// A hidden plate centred on the board; the cast keeps its corner on whole pixels.
std::unique_ptr<platform::Sprite> plate(const std::string& name, double w, double h) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  ::card::res::drawFramedPlate(s->graphics(), w, h, 12, 0x201810, 1, 3, 0xC8A050);
  s->setPosition(static_cast<int>((kWidth - w) / 2), static_cast<int>((kHeight - h) / 2));
  s->setVisible(false);
  return s;
}

std::unique_ptr<platform::Sprite> title(const std::string& name, const std::string& words, uint32_t colour) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  auto t = FightClips::text("txt_title", 280, 120, 400, 70, 56, colour);
  t->setText(words);
  s->addChild(std::move(t));
  return s;
}

// 5 gives "+5", while 0 and -3 stay "0" and "-3".
std::string signedFigure(int32_t n) { return platform::concat(n > 0 ? "+" : "", std::to_string(n)); }

}  // namespace

std::string FightResultData::formToTimeString(int32_t seconds) { return arena::ArenaUI::formToTimeString(seconds); }

// Both texts are 28 high and start at y -14, so the row's own y is its middle line; setData of the
// panel relies on this when it spreads the rows.
FightResultData::FightResultData() {
  setMouseChildren(false);
  setCacheAsBitmap(true);
  type_ = addChild(FightClips::text("txt_type", 0, -14, 30, 28, 22));
  value_ = addChild(FightClips::text("txt_value", 30, -14, 140, 28, 22, 0xFFFFFF, false));
}

void FightResultData::setData(int kind, int32_t value) {
  kind_ = kind;
  ExtraTools::setTextField(type_, std::string(kind == COOLDOWN ? "-" : "X"), LanConfig::FONT_MB);
  ExtraTools::setTextField(value_, kind == COOLDOWN ? formToTimeString(value) : std::to_string(value),
                           LanConfig::FONT_NUM);
  // Kinds outside this list keep the colour the text already has, which is white on a new row.
  if (kind == COINS || kind == EXP || kind == POINTS || kind == COOLDOWN || kind == ANGER)
    value_->setTextColor(kind == COINS ? 0xFFA301 : kind == EXP ? 0x01EAFF : kind == POINTS ? 0x9446FF
                                                : kind == COOLDOWN ? 0xFFFF00 : 0xFF0000);
  // A row can be filled again: the old icon goes first, and a kind outside 0 to 6 leaves the row
  // without one, as it would index past kIcon.
  if (icon_ && icon_->parent()) removeChild(icon_);
  icon_ = nullptr;
  if (kind < 0 || kind > 6) return;
  auto icon = std::make_unique<platform::Sprite>();
  icon->setName("icon");
  // Each kind its own symbol: coin, experience, point, premium gem, ticket,
  // hourglass, rage.
  static constexpr const char* kIcon[7] = {"icon_rewardCoin",   "icon_rewardExp",      "icon_rewardPoint",
                                           "icon_rewardCash",   "icon_rewardTicket",   "icon_rewardCooldown",
                                           "icon_rewardAnger"};
  auto* picture = icon->addNew<platform::Bitmap>(resource::BitmapResource::sharedPicture(kIcon[kind]),
                                                 platform::Bitmap::PixelSnapping::Auto, true);
  // Brings 48 pixels down to 28. Starting at x -48, the icon then ends at -20, which leaves 20
  // before the label at 0.
  picture->setScale(28.0 / 48);
  icon->setPosition(-20 - 28, -14);
  icon_ = addChild(std::move(icon));
}

FightResult::FightResult() {
  auto clip = std::make_unique<platform::Sprite>();
  clip->setName("mc_FightResult");
  // The battle dims round the panel; the titles, rows and lines stand on an
  // opaque plate, so that no card of the board reads through them.
  clip->graphics().beginFill(0x000000, 0.7);
  clip->graphics().drawRect(0, 0, kWidth, kHeight);
  clip->graphics().endFill();
  auto* back = clip->addNew<platform::Shape>();
  back->setName("mc_plate");
  ::card::res::drawFramedPlate(back->graphics(), kPlateWidth, kPlateHeight, 24, 0x201810, 1, 3, 0xC8A050);
  back->setPosition((kWidth - kPlateWidth) / 2, kPlateTop);
  clip->addChild(title("mc_success", "VICTORY", 0xFFD040));
  clip->addChild(title("mc_fail", "DEFEAT", 0x9090A0));
  clip->addChild(FightClips::text("txt_reward", 280, kRewardBottom - 30, 400, 30, 22));
  clip->addChild(FightClips::text("txt_achievements", 130, kAchievementsTop, 700, 30, 20));
  clip->addChild(FightClips::text("txt_click", 280, 540, 400, 30, 20, 0xC0C0C0));
  // The texts and titles give up the mouse so that a click falls through to the clip. This has to
  // happen before the clip is moved into the panel, which empties the pointer.
  for (auto* c : {clip.get()})
    for (int i = 0; i < c->numChildren(); ++i)
      if (auto* io = dynamic_cast<platform::InteractiveObject*>(c->getChildAt(i))) io->setMouseEnabled(false);
  auto* panel = addChild(std::move(clip));
  (void)panel;
  // field() searches below this panel, so the clip must already be attached here.
  ExtraTools::setTextField(field("txt_reward"), LanConfig::get("gain"), LanConfig::FONT_MB);
  ExtraTools::setTextField(field("txt_click"), LanConfig::get("clickScreen"), LanConfig::FONT_MB);
  part("mc_fail")->setVisible(false);
  auto over = plate("mc_PeakednessWarFightOver", 420, 160);
  over->addChild(FightClips::text("txt_win", 20, 40, 380, 30, 22, 0xFFD040));
  over->addChild(FightClips::text("txt_lose", 20, 90, 380, 30, 22, 0xA0A0A0));
  addChild(std::move(over));
  for (const char* name : {"mc_PeakednessWarReward1", "mc_PeakednessWarReward2"}) {
    auto p = plate(name, 300, 100);
    p->addChild(FightClips::text("txt_num", 20, 30, 260, 40, 30, 0xFFD040));
    addChild(std::move(p));
  }
}

FightResult::~FightResult() = default;

platform::DisplayObject* FightResult::part(const std::string& name) const { return findByName(name); }

// Null when the name belongs to something other than a text field. Callers use the result
// directly, so names must match those given in the constructor.
platform::TextField* FightResult::field(const std::string& name) const {
  return dynamic_cast<platform::TextField*>(findByName(name));
}

void FightResult::setData(bool win, int32_t coins, int32_t exp, int32_t points, int32_t cooldown, int32_t anger,
                          const std::string& text) {
  part("mc_success")->setVisible(win);
  part("mc_fail")->setVisible(!win);
  // rows_ holds plain pointers to child sprites, so the rows of the last result are taken off the
  // display before the list is cleared.
  for (auto* row : rows_)
    if (row->parent()) row->parent()->removeChild(row);
  rows_.clear();
  const int type = FightInfo::getInstance().type;
  // Coins and experience get a row even at 0, and so do points in the two battle types below;
  // cooldown and anger need a value other than 0.
  std::vector<std::pair<int, int32_t>> made = {{FightResultData::COINS, coins}, {FightResultData::EXP, exp}};
  if (type == FightInfo::FIGHT_TYPE_PVP || type == FightInfo::FIGHT_TYPE_GVE_FIGHT || points != 0)
    made.push_back({FightResultData::POINTS, points});
  if (cooldown != 0) made.push_back({FightResultData::COOLDOWN, cooldown});
  if (anger != 0) made.push_back({FightResultData::ANGER, anger});
  const bool live = FightInfo::isLiveType(type) || type == FightInfo::FIGHT_TYPE_MANUAL_VIDEO;
  auto* reward = field("txt_reward");
  // Live battles and the manual video show no rewards: the heading is hidden, and each row made
  // below is dropped at the end of its pass.
  reward->setVisible(!live);
  const double top = reward->y() + reward->height();
  const double band = field("txt_achievements")->y() - top;
  const size_t n = made.size();
  for (size_t i = 0; i < n; ++i) {
    auto row = std::make_unique<FightResultData>();
    row->setData(made[i].first, made[i].second);
    // Up to two rows stand in one column at x 480; with more, the first two go to 240 and the rest
    // to 720. Even indexes sit a quarter down the band, odd ones three quarters: a band from 250
    // to 450 gives y 300 and 400, and a fifth row goes to 440.
    const double x = i < 2 ? (n > 2 ? 240 : 480) : (n > 2 ? 720 : 480);
    const double y = n == 1 ? top + band / 2 : top + band * (i % 2 == 0 ? 0.25 : 0.75);
    row->setPosition(x, y);
    // A fifth row (points, cooldown and anger together) goes below the
    // fourth rather than on it.
    if (i >= 4) row->setY(top + band * 0.75 + 40.0 * static_cast<double>(i - 3));
    FightResultData* raw = row.get();
    if (!live) addChild(std::move(row));
    else raw = nullptr;
    if (raw) rows_.push_back(raw);
  }
  ExtraTools::setTextField(field("txt_achievements"), text, LanConfig::FONT_MB);
  auto& user = ::card::user::UserInfo::getInstance();
  // Adds the coins to the local balance on each call, so call this once per result: 100 held and
  // 25 won give 125, and a repeat would give 150.
  user.updateUserCoins(platform::plus32(user.userInfoVo.Coins, coins));
}

void FightResult::show() {
  // Registered once, however often the panel is shown; dispose() zeroes tap_ so that a later
  // show() can register again.
  if (!tap_)
    tap_ = addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
      // Keeps this click from going on to other listeners, so it serves just to close the result.
      e.stopImmediatePropagation();
      hide();
      FightEvent done(FightEvent::FIGHT_CLICK_RESULT);
      dispatchEvent(done);
    });
  setVisible(true);
  Sounds::stopMusic(Sounds::BATTLE_MUSIC);
  Sounds::playSound(part("mc_success")->visible() ? Sounds::SOUND_FIGHT_SUCCESS : Sounds::SOUND_FIGHT_FAIL);
}

void FightResult::hide() { setVisible(false); }

// Writes both figures but reveals one plate: the second if its figure isn't 0, otherwise the
// first. 30 and 0 show "+30" on plate 1. The other plate isn't hidden here.
void FightResult::setPeakednessWarResult(int32_t first, int32_t second, const std::string& winner,
                                         const std::string& loser) {
  auto num = [this](const char* plateName) {
    return dynamic_cast<platform::TextField*>(
        static_cast<platform::Sprite*>(part(plateName))->getChildByName("txt_num"));
  };
  ExtraTools::setTextField(num("mc_PeakednessWarReward1"), signedFigure(first), LanConfig::FONT_NUM);
  ExtraTools::setTextField(num("mc_PeakednessWarReward2"), signedFigure(second), LanConfig::FONT_NUM);
  ExtraTools::setTextField(field("txt_win"), winner, LanConfig::FONT_MB);
  ExtraTools::setTextField(field("txt_lose"), loser, LanConfig::FONT_MB);
  part(second != 0 ? "mc_PeakednessWarReward2" : "mc_PeakednessWarReward1")->setVisible(true);
}

// Clearing rows_ drops the pointers; the row sprites remain children of the panel.
void FightResult::dispose() {
  if (tap_) removeEventListener(tap_);
  tap_ = 0;
  rows_.clear();
}

}  // namespace card::fight
