/*
 * Drives one arena screen through many states: a single clip holds the buttons and titles,
 * setStatus hides them and then shows those its state needs, and the visible column buttons are
 * stacked afterwards. The lists are filled by separate update calls that read status to pick rows
 * and height, so the state has to be set before the list is filled. One list exists at a time and
 * is rebuilt on each fill, while a shared pause flag carries over from one list to the next. The
 * screen can be used again: renew drops what belonged to the last showing and keeps the clip.
 * Parts that may be in the middle of a tap or a script are released at the end of the frame.
 */
#include "card/view/arena/ArenaUI.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/arena/ArenaController.h"
#include "card/controller/dialog/DialogController.h"
#include "card/model/arena/ArenaInfo.h"
#include "card/model/arena/ThiefInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/res/arena/ArenaClips.h"
#include "card/util/BitmapClip.h"
#include "card/util/BuildCounts.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/arena/ArenaView.h"
#include "card/view/arena/Gve_FriendInfoBar.h"
#include "card/view/arena/Gve_PlayerPointStatus.h"
#include "card/view/arena/Gve_RankPlayerInfoBar.h"
#include "card/view/arena/Gve_RuleInfoPanel.h"
#include "card/view/arena/PlayerInfoBar.h"
#include "card/view/arena/PointExchangePanel.h"
#include "card/view/arena/RankRewardInfoBar.h"
#include "card/view/arena/ThiefDetailBar.h"
#include "card/view/arena/ThiefInfoBar.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/dwarfShop/DwarfShop_RankPlayerInfoBar.h"
#include "card/view/dwarfShop/DwarfShop_RankRewardInfoBar.h"
#include "card/view/factionBattle/FactionPlayerBanner.h"
#include "card/view/teamServerBattle/TeamServerBattleRewardInfo.h"
#include "card/vo/arena/CompetitorVo.h"
#include "platform/app/Runtime.h"
#include "platform/core/Concat.h"
#include "platform/core/Value.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::arena {

using config::LanConfig;
using platform::Json;
using platform::member;
using res::ArenaClips;

namespace {

// The shortest text that reads back as the same number, as the runtime's
// number-to-text gives it ("5", "5.5").
std::string plain(double v) {
  // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
  // to_chars writes no terminating zero, which is why the string is cut at r.ptr.
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Pads by value, not by text length: 5 gives "05", 12 stays "12", and 5.5 gives "05.5".
std::string twoDigits(double v) { return platform::concat(v < 10 ? "0" : "", plain(v)); }

std::string lan(const std::string& key) { return ArenaController::getInstance()._(key); }

// The buttons of the clip that a state shows or hides.
constexpr const char* kButtons[] = {"btn_freeFight",
                                    "btn_rankFight",
                                    "btn_melee",
                                    "btn_legion",
                                    "btn_dungeon",
                                    "btn_fight",
                                    "btn_refresh",
                                    "btn_return",
                                    "btn_rank",
                                    "btn_top",
                                    "btn_myRank",
                                    "btn_rankReward",
                                    "btn_report",
                                    "btn_watch",
                                    "btn_help",
                                    "btn_playerRank",
                                    "btn_legionRank",
                                    "btn_myLegion",
                                    "btn_LegionRankReward",
                                    "btn_WinAndLoseReward",
                                    "btn_reward",
                                    "btn_cardGroup"};
// hideAll goes through this table and kButtons, so a title or button that a state shows but
// neither table names would stay on screen in the next state.
constexpr const char* kTitles[] = {"mc_gve_friendContributionTitle", "mc_gve_rankRewardTitle",
                                   "mc_gve_LegionRankRewardTitle", "mc_arena_RankRewardTitle",
                                   "mc_tsb_RankRewardTitle"};
// The column of the list states' buttons, top to bottom; the rule button
// stands where the replay button does.
constexpr const char* kColumn[] = {
    "btn_fight",    "btn_watch",   "btn_top",        "btn_refresh",          "btn_myRank",
    "btn_myLegion", "btn_rank",    "btn_rankReward", "btn_LegionRankReward", "btn_WinAndLoseReward",
    "btn_report",   "Gve_BtnRule", "btn_help"};
// The hub's entries in the order of their level badges.
constexpr const char* kEntries[] = {"btn_freeFight", "btn_dungeon", "btn_rankFight", "btn_melee", "btn_legion"};
// The journey bosses' name colours by grade, 1 to 5.
constexpr uint32_t kGradeColors[] = {0xFEF3CC, 0x6BED48, 0x1668FF, 0x843CE0, 0xFFE400};
// Space between rows, also taken off the list's height where a panel stands beneath it.
constexpr double kRowGap = 6;

// A null field is passed over, so callers can hand in the result of a lookup without testing it.
// The font call gets the same text that was just set.
void setField(platform::TextField* field, const std::string& text, const std::string& font) {
  if (!field) return;
  field->setText(text);
  util::FontUtil::setEmbeddedFons(field, text, font);
}

// The list hands rows back as plain display objects, so each type is tried in turn and a cast that
// does not fit gives null. A new row type whose dispose must run when the list lets it go needs
// its own line here. Without a runtime the row is destroyed when this function returns.
void releaseRow(std::unique_ptr<platform::DisplayObject> row) {
  if (auto* r = dynamic_cast<PlayerInfoBar*>(row.get())) r->dispose();
  if (auto* r = dynamic_cast<RankRewardInfoBar*>(row.get())) r->dispose();
  if (auto* r = dynamic_cast<factionBattle::FactionPlayerBanner*>(row.get())) r->dispose();
  if (auto* r = dynamic_cast<ThiefInfoBar*>(row.get())) r->dispose();
  if (auto* r = dynamic_cast<Gve_RankPlayerInfoBar*>(row.get())) r->dispose();
  if (auto* r = dynamic_cast<Gve_FriendInfoBar*>(row.get())) r->dispose();
  // A row may be let go inside its own tap: it goes at the frame's end.
  if (auto* rt = platform::Runtime::currentOrNull())
    rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(row)));
}

// A price worked out in double: a countdown from the server too long for
// an int (or a price past one) costs the most an int holds, not a wrapped
// or undefined figure.
int clampedPrice(double price) {
  // The limits are tested before the cast because converting a double outside int's range is
  // undefined.
  if (price >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (price <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(price);
}

}  // namespace

// Hours appear only when there are some, and without padding. With ":" for both separators, 3725
// seconds gives hours 1, minutes 62 mod 60 = 2 and rest 5, so "1:02:05", while 65 gives "01:05". A
// fraction of a second is kept in the last figure.
std::string ArenaUI::formToTimeString(double seconds, const std::string& hourSep, const std::string& minuteSep) {
  // Not a number, or too large to count in hours, reads as nothing left.
  if (!(seconds >= 0) || !std::isfinite(seconds)) return "00:00";
  const double hours = std::floor(seconds / 3600);
  const double minutes = std::fmod(std::floor(seconds / 60), 60);
  const double rest = std::fmod(seconds, 60);
  std::string out;
  if (hours > 0) out = plain(hours) + hourSep;
  return out + twoDigits(minutes) + minuteSep + twoDigits(rest);
}

// Charges by started step, so a step just begun costs as much as a whole one and no time left
// costs 0. An empty result means the state has no price, which is different from a price of 0.
std::optional<int> ArenaUI::cooldownPrice(int state, double seconds, int gveTimeCost, int gveCashCost) {
  // The argument order matters: a comparison with not-a-number is false, so max keeps the 0.0 in
  // that case as well as for negative time.
  const double s = std::max(0.0, seconds);
  switch (state) {
    case STATE_RANK_FIGHT:
      // One per started minute, at most 10: 61 seconds cost 2, 540 cost 9, and anything from 541
      // up costs 10.
      return s > 540 ? 10 : static_cast<int>(std::ceil(s / 60));
    case STATE_FREE_FIGHT:
      // Five per started minute, at most 50: 61 seconds cost 10, 540 cost 45, and anything above
      // costs 50.
      return s > 540 ? 50 : 5 * static_cast<int>(std::ceil(s / 60));
    case STATE_THIEF_FIGHT:
    case STATE_THIEF_DETAIL:
      // Five per started ten minutes with no ceiling but int's: 600 seconds cost 5, 601 cost 10.
      return clampedPrice(5 * std::ceil(s / 600));
    case STATE_GVE_THIEF_DETAIL:
      // A rate of no seconds per step would make any price up.
      if (gveTimeCost <= 0) return std::nullopt;
      // With 300 seconds per step at a cost of 2, 601 seconds are 3 started steps and cost 6. The
      // division and the product stay in double, so neither can overflow before the clamp.
      return clampedPrice(std::ceil(s / gveTimeCost) * gveCashCost);
    default:
      return std::nullopt;
  }
}

// Required levels in the order of kEntries, where 0 means no badge. The dungeon asks for 30 and
// the melee for 15, and a requirement the player meets is cleared: level 20 gives {0, 30, 0, 0,
// 0}.
std::array<int, 5> ArenaUI::badgeLevels(int playerLevel) {
  std::array<int, 5> levels{0, 30, 0, 15, 0};
  for (int& l : levels)
    if (playerLevel >= l) l = 0;
  return levels;
}

ArenaUI::ArenaUI() {
  setName("ArenaUI");
  init();
}

// The popup is a shared instance that can outlast this screen, and its listener captures this, so
// the listener has to go first. The reference is weak in case the popup went before the screen.
ArenaUI::~ArenaUI() {
  if (card::ItemSkillView* popup = popup_.get()) popup->removeListenersOf(this);
}

// Can run again on a built screen. dispose has to come before removeChildren because it calls into
// the panels and the list through raw pointers, which must still point at living children.
void ArenaUI::init() {
  dispose();
  removeChildren();
  util::BuildCounts::note("ArenaUI");
  // The ensure methods make a part only while its pointer is null, so these two must not keep
  // pointing at removed children.
  thiefDetailBar = nullptr;
  playerPointStatus = nullptr;
  // The clip goes in first and so lies at the bottom; buildList later places the list directly
  // above it.
  clip_ = addChild(ArenaClips::arenaView());
  setField(text("mc_rank", "txt_curRank"), lan("curRank"), LanConfig::FONT_MB);
  setField(text("mc_rank", "txt_chaNum1"), lan("today"), LanConfig::FONT_MB);
  setTime(0);
  // The detail panel and the point status are made when their states
  // first show (ensureThiefDetailBar, ensurePlayerPointStatus).

  auto rule = ArenaClips::ruleButton();
  ruleButton_ = clip_->addChild(std::move(rule));

  // Badge i belongs to kEntries[i] and to entry i of badgeLevels, so the three must keep the same
  // order and length.
  for (int i = 0; i < 5; ++i) badges_[i] = clip_->addChild(ArenaClips::levelLimit());

  gve_RuleInfoPanel = addChild(std::make_unique<Gve_RuleInfoPanel>());
  gve_RuleInfoPanel->setVisible(false);
  // A panel may open on top of another container; its home is where it is put back when it closes.
  gve_RuleInfoPanel->setHome(this);
  pointExchangePanel = addChild(std::make_unique<PointExchangePanel>());
  pointExchangePanel->setVisible(false);
  pointExchangePanel->setHome(this);

  fightResultPanel_ = addChild(newFightResult());

  // The effect has one owner at a time: bossEffectHeld_ while it rests, and the container it plays
  // on while it runs. bossEffect_ refers to it without owning it, so it can be found in both
  // cases.
  bossEffectHeld_ = ArenaClips::bossAppear();
  bossEffectHeld_->stop();
  bossEffectHeld_->setVisible(false);
  platform::MovieClip* effect = bossEffectHeld_.get();
  bossEffect_ = effect;
  // The effect plays on a container outside this screen and may still be running when the screen
  // is gone, so the script holds a weak reference and not this.
  platform::WeakRef<ArenaUI> self(this);
  // Runs on the effect's last frame: it rewinds and hides the effect, takes it off its container
  // and gives it back to the screen, ready for the next showing.
  effect->addFrameScript(effect->totalFrames(), [effect, self] {
    platform::DisplayObjectContainer* on = effect->parent();
    // While it rests in bossEffectHeld_ the effect has no parent, and there is nothing to hand
    // back.
    if (!on) return;
    effect->gotoAndStop(1);
    effect->setVisible(false);
    std::unique_ptr<platform::DisplayObject> owned = on->removeChild(effect);
    if (ArenaUI* ui = self.get()) {
      // removeChild returns the object as its base type. It is the effect itself, so the downcast
      // holds, and release followed by reset passes the ownership on without a gap.
      ui->bossEffectHeld_.reset(static_cast<platform::MovieClip*>(owned.release()));
    } else if (auto* rt = platform::Runtime::currentOrNull()) {
      // The screen is gone, so nobody takes the effect back. It is running its own frame script at
      // this moment and therefore must not be destroyed before the frame ends.
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
    }
  });

  // dispose at the top of init has dropped the popup's listener, so it is added again here.
  listenToPopup();
  hideAll();
}

std::unique_ptr<platform::Sprite> ArenaUI::newFightResult() {
  util::BuildCounts::note("mc_gve_FightResult");
  auto result = ArenaClips::fightResult();
  // Centres the panel on a stage of 960 by 640: one of 400 by 300 would stand at 280, 170.
  result->setPosition((960 - result->width()) / 2, (640 - result->height()) / 2);
  result->setVisible(false);
  // A new panel carries nothing from an earlier result, so renew may keep it for as long as this
  // stays false.
  fightResultUsed_ = false;
  return result;
}

// Tagged with this, so that removeListenersOf(this) in dispose or the destructor takes it off.
// Each call adds a listener, hence init and renew call it just once, after dispose; a second one
// would run onSlideStop twice.
void ArenaUI::listenToPopup() {
  popup_ = &card::ItemSkillView::getInstance();
  popup_->addEventListener(
      util::SlideEvent::SLIDE_STOP, [this](platform::Event&) { onSlideStop(); }, false, 0, this);
}

// False while the boss effect is out on another container, because its ownership has not come back
// yet.
bool ArenaUI::reusable() const {
  // An effect still playing over the main clip belongs to this screen's
  // last showing.
  return clip_ && bossEffectHeld_;
}

// Brings a used screen back to its state after init while keeping the clip, the badges and the
// rule button. Taps are not heard again until addMouseListener is called, since dispose has
// removed that listener.
void ArenaUI::renew() {
  dispose();
  // Reset ahead of setTime below, which chooses the timer's colour by status.
  status = -1;
  currentIdx = 0;
  paused_ = false;
  fightResult_ = Json();
  // Made again when their states show: they hold the last target and points.
  using Parts = std::initializer_list<platform::DisplayObject*>;
  for (platform::DisplayObject* made : Parts{thiefDetailBar, playerPointStatus}) letGo(made);
  // Cleared so that the ensure methods make new parts instead of returning the ones just let go.
  thiefDetailBar = nullptr;
  playerPointStatus = nullptr;
  // The panels back home, hidden, in the order they were made; a result
  // panel that has shown a result holds its texts and colours: a new one.
  for (platform::DisplayObject* panel : Parts{gve_RuleInfoPanel, pointExchangePanel}) {
    if (!panel) continue;
    panel->setVisible(false);
    // Adding a child that is already here moves it to the front, so adding the panels in this
    // order restores their stacking. It also fetches a panel that was left open on another
    // container.
    addChild(panel);
  }
  if (fightResultUsed_) {
    letGo(fightResultPanel_);
    fightResultPanel_ = addChild(newFightResult());
  } else {
    addChild(fightResultPanel_);
  }
  // A rank state may have left one of the tabs grey.
  setTabGrey("btn_playerRank", false);
  setTabGrey("btn_legionRank", false);
  setTime(0);
  listenToPopup();
  hideAll();
}

// Makes the bar once and then returns the same one until init or renew clears the pointer. It
// starts hidden, and updateUiByStatus decides when it shows.
ThiefDetailBar* ArenaUI::ensureThiefDetailBar() {
  if (thiefDetailBar) return thiefDetailBar;
  auto detail = std::make_unique<ThiefDetailBar>();
  detail->setPosition(ArenaClips::kListX, ArenaClips::kListY);
  detail->setVisible(false);
  // Above the screen's clip and its list, beneath the point status and the
  // panels.
  thiefDetailBar = addChildAt(
      std::move(detail), indexBelow({playerPointStatus, gve_RuleInfoPanel, pointExchangePanel, fightResultPanel_}));
  return thiefDetailBar;
}

// The detail bar is left out of the list given to indexBelow, so the strip lands above it
// whichever of the two is made first.
Gve_PlayerPointStatus* ArenaUI::ensurePlayerPointStatus() {
  if (playerPointStatus) return playerPointStatus;
  auto points = std::make_unique<Gve_PlayerPointStatus>();
  points->setPosition(ArenaClips::kListX, ArenaClips::kPointStatusY);
  points->setVisible(false);
  playerPointStatus =
      addChildAt(std::move(points), indexBelow({gve_RuleInfoPanel, pointExchangePanel, fightResultPanel_}));
  return playerPointStatus;
}

// Takes a part off the screen and passes its ownership to the end of the frame. A part that is not
// a direct child is left alone, as this screen does not own it. The caller's pointer is not
// cleared here, so the caller has to clear or replace it.
void ArenaUI::letGo(platform::DisplayObject* part) {
  if (!part || part->parent() != this) return;
  std::unique_ptr<platform::DisplayObject> owned = removeChild(part);
  // Off the screen now; a tap of it may still be running: it goes at the
  // frame's end.
  if (auto* rt = platform::Runtime::currentOrNull())
    rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
}

// Gives the index at which a new child lies just beneath the given ones, which must be listed from
// lowest to highest because the first one found decides. Parts that are not made yet or are open
// elsewhere are skipped. With the clip at 0, the list at 1 and the rule panel at 2, the answer is
// 2 and the rule panel moves up to 3. With none found, the new child goes on top.
int ArenaUI::indexBelow(std::initializer_list<platform::DisplayObject*> above) const {
  for (platform::DisplayObject* o : above)
    if (o && o->parent() == this) return getChildIndex(o);
  return numChildren();
}

// Ends the showing but leaves the clip and the panels in place; the list is the one part taken
// away. Afterwards the screen hears neither taps nor the popup until the listeners are added
// again.
void ArenaUI::dispose() {
  if (thiefDetailBar) thiefDetailBar->dispose();
  if (playerPointStatus) playerPointStatus->dispose();
  if (gve_RuleInfoPanel) gve_RuleInfoPanel->dispose();
  if (pointExchangePanel) pointExchangePanel->dispose();
  // Comes before the list is cleared, because closing a shown result resumes the list.
  hideGveFightResult();
  clearVerticalAchSlide();
  removeMouseListener();
  if (card::ItemSkillView* popup = popup_.get()) popup->removeListenersOf(this);
}

// Looks in the clip first and then among the screen's own children. The result is null when
// neither has the name, and callers use that to skip parts a layout does not have.
platform::DisplayObject* ArenaUI::part(const std::string& name) const {
  if (clip_)
    if (platform::DisplayObject* o = clip_->getChildByName(name)) return o;
  return getChildByName(name);
}

// Null when the part is missing, is no container or has no such text field. setField accepts that
// null, so figures for absent parts are dropped quietly.
platform::TextField* ArenaUI::text(const std::string& partName, const std::string& field) const {
  auto* holder = dynamic_cast<platform::DisplayObjectContainer*>(part(partName));
  return holder ? dynamic_cast<platform::TextField*>(holder->getChildByName(field)) : nullptr;
}

// The held effect while it rests, otherwise the one that is playing; null if that was destroyed
// along with its container.
platform::MovieClip* ArenaUI::bossEffect() const { return bossEffectHeld_ ? bossEffectHeld_.get() : bossEffect_.get(); }

ArenaView* ArenaUI::arenaView() const { return dynamic_cast<ArenaView*>(parent()); }

// --- states ---

void ArenaUI::setStatus(int state) {
  // Stored first, because updateUiByStatus and the setTime calls inside it read status.
  status = state;
  updateUiByStatus();
}

void ArenaUI::hideAll() {
  for (const char* name : kButtons)
    if (platform::DisplayObject* b = part(name)) b->setVisible(false);
  for (const char* name : {"mc_rank", "mc_timer"})
    if (platform::DisplayObject* p = part(name)) p->setVisible(false);
  for (const char* name : kTitles)
    if (platform::DisplayObject* t = part(name)) t->setVisible(false);
  if (ruleButton_) ruleButton_->setVisible(false);
  if (playerPointStatus) playerPointStatus->setVisible(false);
  if (part("btn_dungeon"))
    for (platform::Sprite* badge : badges_)
      if (badge) badge->setVisible(false);
  // If a result was showing, this also resumes the list that it had paused.
  hideGveFightResult();
}

void ArenaUI::show(std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (platform::DisplayObject* o = part(name)) o->setVisible(true);
}

// Starts from everything hidden, so each case names just what it shows and nothing has to be
// undone when a state is left. No list is built here; an existing one is kept and merely hidden in
// the hub.
void ArenaUI::updateUiByStatus() {
  hideAll();
  if (verticalAchSlide) verticalAchSlide->setVisible(status != STATE_MAIN);
  const bool detail = status == STATE_THIEF_DETAIL || status == STATE_GVE_THIEF_DETAIL;
  // The bar is made on the first detail state. The next line also hides one that exists when the
  // screen is in some other state.
  if (detail) ensureThiefDetailBar();
  if (thiefDetailBar) thiefDetailBar->setVisible(detail);
  ArenaInfo& arena = ArenaInfo::getInstance();
  ThiefInfo& thieves = ThiefInfo::getInstance();
  switch (status) {
    case STATE_MAIN:
      show({"btn_freeFight", "btn_rankFight", "btn_melee", "btn_legion", "btn_return"});
      if (part("btn_dungeon")) {
        show({"btn_dungeon"});
        showLevelBadges();
      } else {
        // Without the dungeon's entry the four others stand centred.
        const char* four[] = {"btn_freeFight", "btn_rankFight", "btn_melee", "btn_legion"};
        double width = 0;
        // The total width is needed before any entry can be placed. Four entries of 150 with three
        // gaps of 30 take 690, so the first stands at (960 - 690) / 2 = 135. All four have to be
        // in the clip for this branch.
        for (const char* n : four) width += part(n)->width();
        const double gap = 30;
        double x = (960 - width - 3 * gap) / 2;
        for (const char* n : four) {
          part(n)->setX(x);
          x += part(n)->width() + gap;
        }
      }
      break;
    case STATE_FREE_FIGHT:
      show({"btn_fight", "btn_refresh", "btn_return", "mc_timer"});
      // The free and ranked fights count down on the same arena figure, while the thief states
      // below share Countdown2 of the thief model.
      setTime(arena.Countdown);
      break;
    case STATE_RANK_FIGHT:
      show({"btn_fight", "btn_rank", "btn_report", "btn_return", "mc_timer", "mc_rank"});
      setCurRank(arena.Rank);
      setChallengeNum(user::UserInfo::getInstance().userInfoVo.RankTimes);
      setTime(arena.Countdown);
      // The hook is optional, and calling an empty std::function would throw.
      if (ArenaController::hooks().arenaGuideAtRankFight) ArenaController::hooks().arenaGuideAtRankFight();
      break;
    case STATE_RANK:
      show({"btn_top", "btn_myRank", "btn_rankReward", "btn_return"});
      break;
    case STATE_THIEF_FIGHT:
      show({"btn_fight", "btn_refresh", "btn_return", "mc_timer"});
      setTime(thieves.Countdown2);
      break;
    case STATE_THIEF_DETAIL:
      show({"btn_fight", "btn_help", "btn_return", "mc_timer"});
      setTime(thieves.Countdown2);
      break;
    case STATE_GVE_THIEF_FIGHT:
      show({"btn_refresh", "btn_watch", "btn_rank", "btn_return"});
      // Has to come after hideAll, which hides the strip on each change of state.
      ensurePlayerPointStatus()->setVisible(true);
      break;
    case STATE_GVE_THIEF_DETAIL:
      show({"btn_fight", "btn_help", "btn_return", "mc_timer"});
      if (ruleButton_) ruleButton_->setVisible(true);
      setTime(thieves.Countdown2);
      break;
    case STATE_GVE_FRIEND_CONTRIBUTION:
      show({"mc_gve_friendContributionTitle", "btn_return"});
      break;
    case STATE_GVE_RANK:
      show({"btn_top", "btn_myRank", "btn_rankReward", "btn_playerRank", "btn_legionRank", "btn_return"});
      // The tab of the rank being shown keeps its colour and the other is greyed; the legion rank
      // sets them the other way round.
      setTabGrey("btn_playerRank", false);
      setTabGrey("btn_legionRank", true);
      break;
    case STATE_GVE_RANK_REWARD:
    case STATE_DWARFSHOP_RANK_REWARD:
      show({"mc_gve_rankRewardTitle", "btn_return"});
      break;
    case STATE_GVE_LEGION_RANK:
      show({"btn_top", "btn_playerRank", "btn_legionRank", "btn_myLegion", "btn_LegionRankReward", "btn_return"});
      setTabGrey("btn_playerRank", true);
      setTabGrey("btn_legionRank", false);
      break;
    case STATE_GVE_LEGION_RANK_REWARD:
      show({"mc_gve_LegionRankRewardTitle", "btn_return"});
      break;
    case STATE_FACTION_BATTLE_RANK:
      show({"btn_top", "btn_myRank", "btn_report", "btn_return"});
      break;
    case STATE_ARENA_RANK_REWARD:
      show({"mc_arena_RankRewardTitle", "btn_return"});
      break;
    case STATE_TSB_RANK_REWARD:
      show({"mc_tsb_RankRewardTitle", "btn_return"});
      setTsbTabs(1, 2);
      break;
    case STATE_TSB_WIN_LOSE_REWARD:
      show({"mc_tsb_RankRewardTitle", "btn_return"});
      setTsbTabs(2, 1);
      break;
    case STATE_TSB_BATTLE_RANK:
      show({"btn_top", "btn_myRank", "btn_WinAndLoseReward", "btn_return"});
      break;
    case STATE_DWARFSHOP_RANK:
      show({"btn_top", "btn_myRank", "btn_rankReward", "btn_return"});
      break;
    default:
      break;
  }
  // Has to run after the switch, since it places the buttons that are visible by then.
  stackColumn();
}

// Closes the gaps in the button column: hidden buttons take no space, and the order comes from
// kColumn, not from the order in show. In STATE_RANK, btn_top, btn_myRank and btn_rankReward stand
// at kColumnY plus 0, 1 and 2 steps. Buttons not listed there, such as btn_return, keep their own
// place.
void ArenaUI::stackColumn() {
  double y = ArenaClips::kColumnY;
  for (const char* name : kColumn) {
    platform::DisplayObject* b = part(name);
    if (!b || !b->visible()) continue;
    b->setPosition(ArenaClips::kColumnX, y);
    y += ArenaClips::kColumnStep;
  }
}

void ArenaUI::showLevelBadges() {
  const std::array<int, 5> levels = badgeLevels(user::UserInfo::getInstance().userInfoVo.Level);
  for (int i = 0; i < 5; ++i) {
    platform::Sprite* badge = badges_[i];
    platform::DisplayObject* entry = part(kEntries[i]);
    if (!badge || !entry) continue;
    badge->setVisible(levels[i] > 0);
    if (levels[i] <= 0) continue;
    // Sits on the entry's top right corner, reaching 6 past its right edge and starting 12 above
    // it. An entry at x 100 that is 200 wide puts a badge of width 40 at 266.
    badge->setPosition(entry->x() + entry->width() - badge->width() + 6, entry->y() - 12);
    setField(dynamic_cast<platform::TextField*>(badge->getChildByName("txt_levelLimit")),
             "LV." + std::to_string(levels[i]), LanConfig::FONT_NUM);
  }
}

// Clearing the grey removes all filters from the tab, so a filter set on it for another purpose
// would go too.
void ArenaUI::setTabGrey(const char* tab, bool grey) {
  platform::DisplayObject* t = part(tab);
  if (!t) return;
  if (grey)
    util::BitmapClip::setBlackFilters(*t);
  else
    t->setFilters({});
}

// The two callers pass frames 1 and 2 in opposite order, so the two tabs stand on different
// frames.
void ArenaUI::setTsbTabs(int loseAndWinFrame, int personalFrame) {
  auto* title = dynamic_cast<platform::DisplayObjectContainer*>(part("mc_tsb_RankRewardTitle"));
  if (!title) return;
  if (auto* a = dynamic_cast<platform::MovieClip*>(title->getChildByName("btn_loseAndWinReward")))
    a->gotoAndStop(loseAndWinFrame);
  if (auto* b = dynamic_cast<platform::MovieClip*>(title->getChildByName("btn_personalRankReward")))
    b->gotoAndStop(personalFrame);
}

// --- figures ---

void ArenaUI::setCurRank(int32_t rank) {
  util::ExtraTools::setTextField(text("mc_rank", "txt_rank"), std::to_string(rank), LanConfig::FONT_NUM);
}

void ArenaUI::setChallengeNum(int32_t count) {
  util::ExtraTools::setTextField(text("mc_rank", "txt_chaNum"), std::to_string(count), LanConfig::FONT_NUM);
}

void ArenaUI::setTime(int32_t seconds) {
  platform::TextField* t = text("mc_timer", "txt_time");
  if (!t) return;
  // The colour goes into the default format before the text is set, because that format applies to
  // text set after it. The colour therefore has to be chosen anew on each call.
  platform::TextFormat f = t->defaultTextFormat();
  const bool green = status == STATE_GVE_THIEF_DETAIL && ThiefInfo::getInstance().GveCdTimeStatus == 1;
  f.color = green ? kGveTimerColor : kTimerColor;
  t->setDefaultTextFormat(f);
  setField(t, formToTimeString(seconds), LanConfig::FONT_NUM);
}

void ArenaUI::updateFriendContributionTitle(const std::string& friends) {
  setField(text("mc_gve_friendContributionTitle", "txt_friendNum"), friends.empty() ? "--" : friends,
           LanConfig::FONT_NUM);
}

void ArenaUI::updateRankRewardTitle(const std::string& points) {
  setField(text("mc_gve_rankRewardTitle", "txt_point"), points, LanConfig::FONT_NUM);
}

void ArenaUI::updateLegionRankRewardTitle(const std::string& points) {
  setField(text("mc_gve_LegionRankRewardTitle", "txt_point"), points, LanConfig::FONT_NUM);
  setField(text("mc_gve_LegionRankRewardTitle", "txt_myLegionScore"), lan("myLegionGvePoint"), LanConfig::FONT_MB);
}

void ArenaUI::updateArenaRankRewardTitle(const std::string& rank) {
  setField(text("mc_arena_RankRewardTitle", "txt_myRank"), lan("myRank") + rank, LanConfig::FONT_MB);
}

// Fills the strip but does not show it, so it may be called before the state that displays it. The
// strip is made here if that state has not been entered yet.
void ArenaUI::updatePlayerPointStatus(const Json& s) {
  Gve_PlayerPointStatus* strip = ensurePlayerPointStatus();
  strip->setCurrentRank(platform::toInt(member(s, "userPointRank")));
  strip->setCurrentPoint(platform::toInt(member(s, "userPoints")));
  strip->setNextReward(platform::toInt(member(s, "nextPoint")));
  const Json& award = member(s, "nextPointAward");
  const int64_t value = platform::toInt(member(award, "value"));
  int64_t count = platform::toInt(member(award, "num"));
  // An award with a num of 0 shows its value as the count: value 50 with num 0 gives a count of
  // 50.
  if (count == 0) count = value;
  strip->setIcon(platform::toInt32(member(award, "type")), value, count);
}

// --- lists ---

void ArenaUI::clearVerticalAchSlide() {
  // The member is cleared before the teardown, so code reached during it finds no list. The
  // listener goes next, to stop taps from the old list reaching this screen, and the list itself
  // leaves its parent later because this call may come from inside one of its own taps.
  util::VerticalAchSlide* list = verticalAchSlide;
  if (!list) return;
  verticalAchSlide = nullptr;
  list->setNull();
  list->removeListenersOf(this);
  list->removeFromParentLater();
}

// Replaces the current list, taking over the data and the two functions that make and release its
// rows. The window is how many rows the list is asked to keep at once.
void ArenaUI::buildList(std::vector<util::SlideDatum> data, util::SlideRequest make, util::SlideRelease release,
                        int window, double height) {
  clearVerticalAchSlide();
  auto list = std::make_unique<util::VerticalAchSlide>(ArenaClips::kListWidth, height);
  list->setName("verticalAchSlide");
  list->setPosition(ArenaClips::kListX, ArenaClips::kListY);
  list->addEventListener(
      util::SlideEvent::CURRENT_CLICK, [this](platform::Event& e) { listTapped(e); }, false, 0, this);
  // Directly above the clip, which keeps the list beneath the detail bar, the point strip and the
  // panels.
  verticalAchSlide = addChildAt(std::move(list), getChildIndex(clip_) + 1);
  verticalAchSlide->setVisible(status != STATE_MAIN);
  // Counted before data is moved away. The window is held between 1 and this count: 12 asked for
  // with 3 rows gives 3, and with no rows gives 1.
  const int count = static_cast<int>(data.size());
  verticalAchSlide->setItems(std::move(data), std::move(make), std::move(release), std::max(1, std::min(window, count)),
                             static_cast<int>(kRowGap));
  // The pause belongs to the screen, not to one list, so a list built while a result covers the
  // screen starts paused.
  if (paused_) verticalAchSlide->setPause(true);
}

void ArenaUI::updatePlayerInfoBar(const std::vector<CompetitorVo>& rivals) {
  ArenaInfo& arena = ArenaInfo::getInstance();
  // The list shown is the model's list.
  if (&rivals != &arena.competitors) arena.competitors = rivals;
  setCurRank(arena.Rank);
  setChallengeNum(user::UserInfo::getInstance().userInfoVo.RankTimes);
  setTime(arena.Countdown);
  std::vector<util::SlideDatum> data;
  for (const CompetitorVo& vo : arena.competitors) data.emplace_back(vo);
  // In the ranked fight the rank panel stands beneath the list, so the list ends one row gap above
  // it.
  const double height =
      status == STATE_RANK_FIGHT ? ArenaClips::kRankPanelY - ArenaClips::kListY - kRowGap : ArenaClips::kListHeight;
  const int all = static_cast<int>(data.size());
  buildList(
      std::move(data),
      [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto row = std::make_unique<PlayerInfoBar>();
        // The pointer form of any_cast gives the entry inside the datum without copying it.
        row->update(std::any_cast<CompetitorVo>(&d));
        return row;
      },
      releaseRow, all, height);
  // Marks the first row as chosen, which needs the new list in place.
  select(0);
}

// Takes its rows from the model, with status choosing which of the two lists. In any other state
// list stays null and an empty list is built.
void ArenaUI::updateThiefInfoBar() {
  ThiefInfo& m = ThiefInfo::getInstance();
  setTime(m.Countdown2);
  const std::vector<ThievesVo>* list = nullptr;
  if (status == STATE_THIEF_FIGHT) list = &m.ThievesList;
  if (status == STATE_GVE_THIEF_FIGHT) list = &m.gveBossList;
  std::vector<util::SlideDatum> data;
  if (list)
    for (size_t i = 0; i < list->size(); ++i) data.emplace_back(i);
  const double height = status == STATE_GVE_THIEF_FIGHT ? ArenaClips::kPointStatusY - ArenaClips::kListY - kRowGap
                                                        : ArenaClips::kListHeight;
  const int all = static_cast<int>(data.size());
  buildList(
      std::move(data),
      [list](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto row = std::make_unique<ThiefInfoBar>();
        // The row gets the model's list and a position in it, not a copy of the entry. The
        // captured pointer refers to a member of the shared model, so it stays good after this
        // function returns.
        row->setVo(list, std::any_cast<size_t>(d));
        row->updateData();
        return row;
      },
      releaseRow, all, height);
  select(0);
}

// Makes one row of the type that belongs to the current state. The status is read when the row is
// made, not when the list was built, so a change of state has to be followed by a new list before
// further rows are made. A datum that holds no Json gives an empty record instead of throwing.
std::unique_ptr<platform::DisplayObject> ArenaUI::gveReqItem(const util::SlideDatum& datum) const {
  const Json* vo = std::any_cast<Json>(&datum);
  const Json record = vo ? *vo : Json();
  switch (status) {
    case STATE_GVE_FRIEND_CONTRIBUTION: {
      auto row = std::make_unique<Gve_FriendInfoBar>();
      row->update(record);
      return row;
    }
    case STATE_GVE_RANK:
    case STATE_GVE_LEGION_RANK: {
      auto row = std::make_unique<Gve_RankPlayerInfoBar>();
      if (status == STATE_GVE_RANK)
        row->update(record);
      else
        row->updateLegionRank(record);
      return row;
    }
    case STATE_GVE_RANK_REWARD:
    case STATE_GVE_LEGION_RANK_REWARD:
    case STATE_ARENA_RANK_REWARD: {
      // Layout 0 is for the point rewards, 1 for the legion's and 2 for the arena's.
      const int layout = status == STATE_GVE_RANK_REWARD ? 0 : status == STATE_GVE_LEGION_RANK_REWARD ? 1 : 2;
      auto row = std::make_unique<RankRewardInfoBar>(layout);
      row->update(record);
      return row;
    }
    case STATE_FACTION_BATTLE_RANK:
    case STATE_TSB_BATTLE_RANK: {
      auto row = std::make_unique<factionBattle::FactionPlayerBanner>();
      row->update(record);
      return row;
    }
    case STATE_TSB_RANK_REWARD:
    case STATE_TSB_WIN_LOSE_REWARD: {
      auto row = std::make_unique<teamServerBattle::TeamServerBattleRewardInfo>();
      row->update(record);
      return row;
    }
    case STATE_DWARFSHOP_RANK: {
      auto row = std::make_unique<dwarfShop::DwarfShop_RankPlayerInfoBar>();
      row->update(record);
      return row;
    }
    case STATE_DWARFSHOP_RANK_REWARD: {
      auto row = std::make_unique<dwarfShop::DwarfShop_RankRewardInfoBar>();
      row->update(record);
      return row;
    }
    default:
      // An empty sprite, so that the list gets an object and not null.
      return std::make_unique<platform::Sprite>();
  }
}

void ArenaUI::updateVerticalAchSlide(const std::vector<Json>& rows) {
  // Relies on the numeric order of the state constants: a state that takes its rows from here has
  // to lie between these two and needs a case in gveReqItem.
  if (status < STATE_GVE_FRIEND_CONTRIBUTION || status > STATE_DWARFSHOP_RANK_REWARD) {
    // The hub and the states with lists of their own build none here.
    clearVerticalAchSlide();
    return;
  }
  // Each datum holds its own copy of the record, so the caller's vector need not outlive the list.
  std::vector<util::SlideDatum> data(rows.begin(), rows.end());
  buildList(
      std::move(data), [this](const util::SlideDatum& d) { return gveReqItem(d); }, releaseRow, kRowWindow,
      ArenaClips::kListHeight);
  currentIdx = 0;
}

// The list keeps a window of its rows, so item i stands for data entry i + startIndex: with
// startIndex 4, index 6 is item 2. An index outside the window leaves all the present rows
// unmarked. Rows that are neither rivals nor thieves are left as they are.
void ArenaUI::select(int index) {
  currentIdx = index;
  if (!verticalAchSlide) return;
  for (size_t i = 0; i < verticalAchSlide->currentItems.size(); ++i) {
    const bool chosen = static_cast<int>(i) + verticalAchSlide->startIndex == index;
    platform::DisplayObject* item = verticalAchSlide->currentItems[i];
    if (auto* rival = dynamic_cast<PlayerInfoBar*>(item)) {
      if (chosen)
        rival->selected();
      else
        rival->unSelected();
    } else if (auto* thief = dynamic_cast<ThiefInfoBar*>(item)) {
      thief->setStatus(chosen ? ThiefInfoBar::STATUS_SELECTED : ThiefInfoBar::STATUS_UNSELECTED);
    }
  }
}

void ArenaUI::listTapped(platform::Event& event) {
  auto* e = dynamic_cast<util::SlideEvent*>(&event);
  if (!e) return;
  // A tap whose value is not an int counts as a tap on the first row.
  int index = 0;
  if (const int* i = std::any_cast<int>(&e->clickValue)) index = *i;
  // The rival and thief lists mark the tapped row; the other rows handle
  // their own taps.
  if ((status >= STATE_FREE_FIGHT && status <= STATE_THIEF_FIGHT) || status == STATE_GVE_THIEF_FIGHT)
    select(index);
  else
    currentIdx = index;
}

// --- panels and the effect ---

void ArenaUI::showGveFightResult(const Json& data) {
  // The panel must exist by now, so init has to have run. Its fields are used without a test,
  // which means the clip has to contain each one named here.
  fightResult_ = data;
  // Tells renew to replace the panel, since its texts and colours now belong to this result.
  fightResultUsed_ = true;
  platform::Sprite* panel = fightResultPanel_;
  auto field = [panel](const std::string& name) {
    return dynamic_cast<platform::TextField*>(panel->getChildByName(name));
  };
  const Json& boss = member(data, "bossInfo");
  platform::TextField* name = field("txt_bossName");
  name->setText(platform::toText(member(boss, "NickName")));
  const int grade = platform::toInt32(member(boss, "Grade"));
  // A grade outside 1 to 5 leaves the colour as it was; grade 3 takes entry 2 of the table,
  // 0x1668FF.
  if (grade >= 1 && grade <= 5) {
    platform::TextFormat f = name->defaultTextFormat();
    f.color = kGradeColors[grade - 1];
    name->setDefaultTextFormat(f);
    // Setting the same text again makes it take on the new default format.
    name->setText(name->text());
  }
  const Json& award = member(data, "pointAward");
  // Each pair joins the stem of the field names to its key in the award. "finderScore" fills
  // txt_finderScoreTitle and txt_finderScore from "finder", and takes its caption from the text
  // key "finderScoreTitle".
  const std::pair<const char*, const char*> rows[] = {{"basicScore", "kill"},
                                                      {"finderScore", "finder"},
                                                      {"MVPScore", "mvp"},
                                                      {"lastAttackScore", "lastAttack"},
                                                      {"CardExtraScore", "card"}};
  for (const auto& [row, key] : rows) {
    const int64_t value = platform::toInt(member(award, key));
    platform::TextField* title = field(std::string("txt_") + row + "Title");
    platform::TextField* figure = field(std::string("txt_") + row);
    // A part that earned nothing keeps its title in grey and has its figure left blank, instead of
    // showing 0.
    const uint32_t colour = value == 0 ? 0x999999 : 0x6AFFDE;
    for (platform::TextField* t : {title, figure}) {
      platform::TextFormat f = t->defaultTextFormat();
      f.color = colour;
      t->setDefaultTextFormat(f);
    }
    setField(title, lan(std::string(row) + "Title"), LanConfig::FONT_MB);
    setField(figure, value == 0 ? std::string() : std::to_string(value), LanConfig::FONT_NUM);
  }
  field("txt_totalScoreTitle")->setVisible(false);
  setField(field("txt_totalScore"), platform::toText(member(award, "totalPoint")), LanConfig::FONT_NUM);
  panel->setVisible(true);
  // Moves the panel in front of the others, which may have been brought forward since.
  addChild(panel);
  pauseVerticalAchSlide();
}

// The visibility test matters because hideAll and dispose call this each time. Without it, every
// change of state would resume a list that had been paused for another reason.
void ArenaUI::hideGveFightResult() {
  if (!fightResultPanel_ || !fightResultPanel_->visible()) return;
  fightResultPanel_->setVisible(false);
  onSlideStop();
}

bool ArenaUI::gveFightResultShown() const { return fightResultPanel_ && fightResultPanel_->visible(); }

void ArenaUI::showGveBossEffect() {
  platform::DisplayObjectContainer* main = dialog::DialogController::mainClip();
  // A main clip supplied by the hook takes precedence over the dialog controller's.
  if (auto& h = ArenaController::hooks(); h.mainClip) main = h.mainClip();
  platform::MovieClip* effect = bossEffect();
  if (!effect || !main) return;
  // Starts from the first frame, even if an earlier showing is still running.
  effect->gotoAndPlay(1);
  effect->setVisible(true);
  // A resting effect passes its ownership to the container. One that is still playing already
  // belongs to a container and is moved by pointer.
  if (bossEffectHeld_)
    main->addChild(std::move(bossEffectHeld_));
  else
    main->addChild(effect);
}

// Remembered even when there is no list, so that buildList can apply it to the next one.
void ArenaUI::pauseVerticalAchSlide() {
  paused_ = true;
  if (verticalAchSlide) verticalAchSlide->setPause(true);
}

// Serves both the popup's slide stop and the closing of the fight result. The pause is one flag
// and not a count, so a single call lifts it however many times it was set.
void ArenaUI::onSlideStop() {
  paused_ = false;
  if (verticalAchSlide) verticalAchSlide->setPause(false);
}

void ArenaUI::updatePanels() {
  if (gve_RuleInfoPanel) gve_RuleInfoPanel->update();
  if (pointExchangePanel) pointExchangePanel->update();
}

// The flag keeps a second call from adding another listener, which would handle each tap twice.
// Its address is the tag, so removeMouseListener can drop this listener without touching any that
// are tagged with this.
void ArenaUI::addMouseListener() {
  if (listening_) return;
  listening_ = true;
  addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event& e) { onClickHandler(e); }, false, 0, &listening_);
}

void ArenaUI::removeMouseListener() {
  if (!listening_) return;
  listening_ = false;
  removeListenersOf(&listening_);
}

}  // namespace card::arena
