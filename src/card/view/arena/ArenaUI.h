#pragma once
#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card/util/slide/AchSlide.h"
#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "platform/display/Sprite.h"

namespace platform {
class Event;
class MouseEvent;
class MovieClip;
class TextField;
}  // namespace platform

namespace card::util {
class VerticalAchSlide;
}

namespace card::card {
class ItemSkillView;
}

namespace card::arena {

class ArenaView;
class CompetitorVo;
class Gve_PlayerPointStatus;
class Gve_RuleInfoPanel;
class PointExchangePanel;
class ThiefDetailBar;

// The arena's one list screen, in one of twenty states: the hub with its
// entries, the free-fight and ranked rivals, the arena ranking, the thief
// and journey-boss lists and details, the journey-boss rankings and reward
// lists, and the rankings and reward lists that the faction battle, the
// cross-server battle and the dwarf-shop event show here. The arena hub
// sets the state and hands over each answer's data; every tap goes to
// onClickHandler (ArenaUIClicks.cpp), which asks the hub by name through
// the arena view or calls the models. The screen also owns the countdown
// formatter that screens of many features use.
class ArenaUI : public platform::Sprite {
 public:
  static constexpr int STATE_MAIN = 0;
  static constexpr int STATE_FREE_FIGHT = 1;
  static constexpr int STATE_RANK_FIGHT = 2;
  static constexpr int STATE_RANK = 3;
  static constexpr int STATE_THIEF_FIGHT = 4;
  static constexpr int STATE_THIEF_DETAIL = 5;
  static constexpr int STATE_GVE_THIEF_FIGHT = 6;
  static constexpr int STATE_GVE_THIEF_DETAIL = 7;
  static constexpr int STATE_GVE_FRIEND_CONTRIBUTION = 8;
  static constexpr int STATE_GVE_RANK = 9;
  static constexpr int STATE_GVE_RANK_REWARD = 10;
  static constexpr int STATE_GVE_LEGION_RANK = 11;
  static constexpr int STATE_GVE_LEGION_RANK_REWARD = 12;
  static constexpr int STATE_FACTION_BATTLE_RANK = 13;
  static constexpr int STATE_ARENA_RANK_REWARD = 14;
  static constexpr int STATE_TSB_RANK_REWARD = 15;
  static constexpr int STATE_TSB_WIN_LOSE_REWARD = 16;
  static constexpr int STATE_TSB_BATTLE_RANK = 17;
  static constexpr int STATE_DWARFSHOP_RANK = 18;
  static constexpr int STATE_DWARFSHOP_RANK_REWARD = 19;
  // The lists of states 8 to 19 keep at most this many rows alive.
  static constexpr int kRowWindow = 12;
  // The timer's colour, and the journey boss's when its status is 1.
  static constexpr uint32_t kTimerColor = 0xFFFFFF;
  static constexpr uint32_t kGveTimerColor = 0x33FF99;

  ArenaUI();
  ~ArenaUI() override;
  const char* className() const override { return "ArenaUI"; }

  // A count of seconds as "h:mm:ss", hours only when there are any and
  // never wrapped into days; "00:00" below zero. The seconds keep their
  // fraction (5.5 gives "00:05.5").
  static std::string formToTimeString(double seconds, const std::string& hourSep = ":",
                                      const std::string& minuteSep = ":");

  // The state; -1 once the arena view is hidden.
  int status = -1;
  util::VerticalAchSlide* verticalAchSlide = nullptr;
  // The data index of the selected row.
  int currentIdx = 0;
  // The detail panel and the point status, made when a state that shows
  // them first opens (none before).
  ThiefDetailBar* thiefDetailBar = nullptr;
  Gve_PlayerPointStatus* playerPointStatus = nullptr;
  Gve_RuleInfoPanel* gve_RuleInfoPanel = nullptr;
  PointExchangePanel* pointExchangePanel = nullptr;

  void init();
  void dispose();
  // Whether a disposed screen can be shown again as it was made: the
  // boss-appear effect is not still playing over the main clip.
  bool reusable() const;
  // A disposed screen as it was made: state -1, no list, no selection, the
  // panels back and empty, the detail panel and point status let go (made
  // again when their states show), taking no taps.
  void renew();
  // The detail panel and the point status, made on first use.
  ThiefDetailBar* ensureThiefDetailBar();
  Gve_PlayerPointStatus* ensurePlayerPointStatus();
  // Stores the state and redraws the screen for it.
  void setStatus(int state);
  // The rivals of states 1 to 3, with the rank, the challenges left and
  // the timer.
  void updatePlayerInfoBar(const std::vector<CompetitorVo>& rivals);
  // The thief list (state 4) or the journey-boss list (state 6) of the
  // thief model.
  void updateThiefInfoBar();
  // The rows of states 8 to 19 (plain records of the answers).
  void updateVerticalAchSlide(const std::vector<platform::Json>& rows);
  // {userPointRank, userPoints, nextPoint, nextPointAward {type, value, num}}.
  void updatePlayerPointStatus(const platform::Json& status);
  void updateFriendContributionTitle(const std::string& friends);
  void updateRankRewardTitle(const std::string& points);
  void updateLegionRankRewardTitle(const std::string& points);
  void updateArenaRankRewardTitle(const std::string& rank);
  void setCurRank(int32_t rank);
  void setChallengeNum(int32_t count);
  void setTime(int32_t seconds);
  // The journey-boss fight result: {bossInfo {NickName, Grade}, pointAward
  // {kill, finder, mvp, lastAttack, card, totalPoint}, achievedPointsTarget}.
  void showGveFightResult(const platform::Json& data);
  void hideGveFightResult();
  bool gveFightResultShown() const;
  void showGveBossEffect();
  void pauseVerticalAchSlide();
  void onSlideStop();
  void addMouseListener();
  void removeMouseListener();
  bool takesTaps() const { return listening_; }
  void clearVerticalAchSlide();
  // The per-frame steps of the rule and point-reward panels while open.
  void updatePanels();

  // Every tap on the screen (ArenaUIClicks.cpp).
  void onClickHandler(platform::Event& event);

  // The price in diamonds of clearing the cooldown of a state, with s
  // seconds left (for state 7 at the journey boss's rate of cash diamonds
  // for every started timeCost seconds); none where the state has no price
  // or the rate is unknown (a step of 0 seconds or less).
  static std::optional<int> cooldownPrice(int state, double seconds, int gveTimeCost = 0, int gveCashCost = 0);
  // The levels the five badges of the hub show for a player of that level,
  // in the order free fight, dungeon, ranked fight, tournament, corps
  // battle; 0 hides a badge.
  static std::array<int, 5> badgeLevels(int playerLevel);

  // What the screen shows (tests and diagnostics).
  platform::Sprite* clip() const { return clip_; }
  platform::DisplayObject* part(const std::string& name) const;
  platform::TextField* text(const std::string& part, const std::string& field) const;
  platform::MovieClip* bossEffect() const;
  platform::Sprite* levelBadge(int index) const { return badges_[index]; }
  const platform::Json& fightResultData() const { return fightResult_; }

 private:
  // updateUiByStatus: every variable part hidden, then the state's shown.
  void updateUiByStatus();
  void hideAll();
  void show(std::initializer_list<const char*> names);
  void stackColumn();
  void showLevelBadges();
  void setTabGrey(const char* tab, bool grey);
  void setTsbTabs(int loseAndWinFrame, int personalFrame);
  // Builds a new list of these data with the row maker and releaser.
  void buildList(std::vector<util::SlideDatum> data, util::SlideRequest make, util::SlideRelease release, int window,
                 double height);
  void select(int index);
  void listTapped(platform::Event& event);
  // The row of states 8 to 19 for a record.
  std::unique_ptr<platform::DisplayObject> gveReqItem(const util::SlideDatum& datum) const;
  ArenaView* arenaView() const;
  std::unique_ptr<platform::Sprite> newFightResult();
  void listenToPopup();
  // The index just beneath the first of these that is a child here (the
  // end when none is).
  int indexBelow(std::initializer_list<platform::DisplayObject*> above) const;
  // A part of this screen taken off it and let go.
  void letGo(platform::DisplayObject* part);

  // ArenaUIClicks.cpp
  void tapButton(const std::string& name);
  void fight();
  void goBack();
  void buyChallenge();
  void clearCooldown();

  platform::Sprite* clip_ = nullptr;
  platform::Sprite* fightResultPanel_ = nullptr;
  std::array<platform::Sprite*, 5> badges_{};
  platform::Sprite* ruleButton_ = nullptr;
  // The boss-appear effect while it is off the display; on the main clip
  // while it plays.
  std::unique_ptr<platform::MovieClip> bossEffectHeld_;
  platform::WeakRef<platform::MovieClip> bossEffect_;
  platform::Json fightResult_;
  // The detail popup whose closing lets the list scroll again.
  platform::WeakRef<card::ItemSkillView> popup_;
  bool listening_ = false;
  bool paused_ = false;
  // The result panel has shown a result since it was made.
  bool fightResultUsed_ = false;
};

}  // namespace card::arena
