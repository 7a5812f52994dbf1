#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "card/vo/user/UserInfoVo.h"
#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace platform {
class Timer;
}

namespace card::user {

// The player profile model: the one profile record of the signed-in
// player, its reload from the game server on request and on a slow timer,
// the feature switches the profile carries, the update operations through
// which features write back what their answers return, and the change
// signals that every screen showing the player's figures listens to. The
// first profile answer of each login chooses the tutorial to start; an
// experience update starts the feature tutorial that the new level opens
// and readies the level-up message.
class UserInfo : public ria::Model<UserInfo> {
 public:
  using AnswerCallback = std::function<void(const platform::Json& answer)>;

  // The change signals; each passes the record (as JSON) to its callbacks.
  static constexpr const char* USER_DATA_CHANGE = "userDataChange";
  static constexpr const char* USER_ENERGY_CHANGE = "userEnergyChange";
  // The periodic reload waits this many whole seconds, drawn once from
  // [kReloadMinSec, kReloadMinSec + kReloadSpreadSec).
  static constexpr int kReloadMinSec = 300;
  static constexpr int kReloadSpreadSec = 300;

  // The feature tutorials that an experience update or the tutorial choice
  // may start.
  enum class FeatureGuide { Rune, Streng, Arena, Muse };

  // The tutorials, the lobby's answers and the activities panel belong to
  // other features; until they plug in, every check answers "not due" and
  // every start does nothing.
  struct Hooks {
    // checkGuide of the dungeon tutorial with a level (-1: the stored one);
    // true when it started itself.
    std::function<bool(int level)> dungeonGuide;
    // A story dialogue is running.
    std::function<bool()> storyRunning;
    // checkGuide of new-player tutorial 1..6 (first fight, first card,
    // second fight, second card, third fight, shop); true when due.
    std::function<bool(int index)> newPlayerGuide;
    // guide(step) of a new-player tutorial.
    std::function<void(int index, int step)> newPlayerGuideStep;
    // checkGuide of a feature tutorial with the record's FreshStep and a level.
    std::function<bool(FeatureGuide guide, int level)> featureGuide;
    // guide(step) of a feature tutorial in the main container; the arena
    // tutorial's dialogue is opened at its step.
    std::function<void(FeatureGuide guide, int step)> startFeatureGuide;
    // Removes the arena dialogue still on screen.
    std::function<void()> disposeArenaGuide;
    // The legion story check (does nothing in this edition).
    std::function<void(bool immediate, int level)> legionGuide;
    // Opens the activities panel and requests the announcements.
    std::function<void()> openActivities;
    // The lobby's handlers of the energy purchase and the portrait change.
    AnswerCallback moveAbilityAnswer;
    AnswerCallback headIconAnswer;
  };
  static void setHooks(Hooks hooks);
  // The hooks in place, for a feature that plugs in its own and leaves the
  // others as they are.
  static Hooks& currentHooks();

  UserInfo();
  ~UserInfo() override;

  // The player's profile record; made with the model and never replaced.
  UserInfoVo userInfoVo;
  // From the first getUserInfo after a login until dispose.
  bool isLogin = false;
  // An experience update raised the level; the next answer shows the message.
  bool isUserUpgrade = false;
  // An experience update started a feature tutorial; no level-up message.
  bool isGuide = false;

  // Marks the player logged in, starts the reload timer if it is stopped
  // and asks for the profile. Every call sends a request.
  void getUserInfo();
  // Copies the declared keys into the record; "userDataChange", then
  // "userEnergyChange".
  void setUserInfo(const platform::Json& values);
  // Tutorial check and level rise; stores the values that are not -1.
  void updateUserExp(int32_t exp, int32_t prevExp, int32_t nextExp, int32_t level);
  // True when Exp + gain reaches NextExp.
  bool isUserLevelUp(int32_t gain) const;
  void updateUserCoins(int32_t coins);
  void updateUserCash(int32_t cash);
  void updateCashTicket(int32_t cash, int32_t ticket);
  // A negative energy is stored as 0; announces only "userEnergyChange".
  void setUserEnergy(int32_t energy, int32_t energyMax);
  void setNewMail(int32_t count);
  void updateFriendApplyNum(int32_t count);
  // Written without an announcement.
  void setHonor(int32_t value) { userInfoVo.honor = value; }
  void setBossFightRank(int32_t rank) { userInfoVo.bossFightRank = std::to_string(rank); }
  // The energy purchase and the portrait change; their answers go to the lobby.
  void addMoveAbility();
  void editUserHeadIcon(int32_t avatar);
  // Starts the first due tutorial; with nothing due and openActivities the
  // activities panel opens.
  void checkGuide(bool openActivities = true);
  // Stops the reload timer; isLogin stays.
  void stop();
  // Stops the reload timer and clears isLogin and isUserUpgrade.
  void dispose();
  // Asks the game server for the signing module under the busy overlay;
  // the answer reaches the callback unless the answer filter takes it.
  void updateAppKey(AnswerCallback callback);

  // The record as JSON, what the change signals pass.
  platform::Json recordJson() const;

  // The reload period drawn for this run, in milliseconds.
  double reloadPeriodMs() const { return reloadMs_; }
  bool reloading() const;

 private:
  void profileAnswer(const platform::Json& answer);
  void copySwitches(const platform::Json& data);
  void announce(bool data, bool energy);
  void ensureTimer();
  bool featureGuides(int level, bool fromExperience);

  double reloadMs_;
  std::unique_ptr<platform::Timer> reload_;
};

}  // namespace card::user
