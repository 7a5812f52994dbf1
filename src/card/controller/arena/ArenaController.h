#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "card/controller/dungeons/HeldScreen.h"
#include "card/view/arena/ArenaView.h"
#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObjectContainer;
}

namespace card::arena {

class ArenaInfo;

// The arena hub: opens and closes the arena screen (ArenaView with its list
// screen ArenaUI), forwards the list screen's actions to the arena and
// thief models, turns the arena model's answers into states of the list
// screen, applies the answers of challenge and cooldown purchases to the
// profile, shows the rank and reward lists that other features put on the
// arena screen, and once a second of wall time counts down what is on
// screen. The thief and journey-boss answers arrive here too
// (ArenaThiefAnswers.cpp). Every opening shows a screen as a new one would
// be: the screen closed last, kept off the display and renewed (no list,
// panel, selection or target of before), or else a new one, so that coming
// back from a battle does not build the whole screen again.
//
// What the screen opens of features that are not part of the arena goes
// through Hooks; an empty hook does nothing and says so in the "arena" log.
class ArenaController : public ria::Controller<ArenaController> {
 public:
  using Json = platform::Json;

  // The states the battle's way back opens the screen in (ArenaUI's).
  static constexpr int STATE_FREE_FIGHT = 1;
  static constexpr int STATE_RANK_FIGHT = 2;
  // The hub's tick runs once this many wall-clock milliseconds have passed.
  static constexpr double kTickMs = 1000;
  // The arena tutorial is due from this level.
  static constexpr int kGuideLevel = 11;
  // The entry of the tutorial progress record that marks the arena tutorial.
  static constexpr int kGuideEntry = 9;

  struct Hooks {
    // The card tournament's sign-up (the hub's tournament entry).
    std::function<void()> cardTournament;
    // The corps battle's map (the hub's corps entry).
    std::function<void()> corpsBattle;
    // The arena's and the faction battle's battle records.
    std::function<void()> arenaReplays, factionReplays;
    // The faction (or cross-server) ranking from a start rank, and around
    // the player.
    std::function<void(int start)> factionRank;
    std::function<void()> myFactionRank;
    // The cross-server battle's personal rank rewards, its win and loss
    // rewards, and its ranking.
    std::function<void()> tsbRankRewards, tsbWinLoseRewards, tsbRank;
    // The arena tutorial, when it runs, takes its ranked-fight step.
    std::function<void()> arenaGuideAtRankFight;
    // The meditation tutorial: whether it is due, and its start.
    std::function<bool()> museGuideDue;
    std::function<void()> startMuseGuide;
    // The clip the screen goes on. Default: the application's main clip.
    std::function<platform::DisplayObjectContainer*()> mainClip;
  };
  static void setHooks(Hooks hooks);
  static Hooks& hooks();
  // Runs the hook, or says in the log that what it opens is not here.
  static void run(const std::function<void()>& hook, const char* what);

  static const ria::ActionTable<ArenaController>& actions();

  ArenaController();
  ~ArenaController() override;

  // The arena screen from init or showUI until hideUI or the next init;
  // other features reach the list screen through arenaView->arenaUI.
  dungeons::HeldScreen<ArenaView> arenaView;
  ArenaInfo* arenaInfo = nullptr;
  // Wall-clock milliseconds of the last tick, and of this frame.
  double preTime = 0;
  double curTime = 0;

  // --- the screen ---
  // A screen as new, off the display, with the model's handlers registered.
  void init();
  // The screen closed (kept for the next opening when this hub owns it) and
  // the handlers unregistered.
  void dispose();
  // A screen as new on top of the main clip in that state; an open reward
  // slideshow stays above it.
  void showUI(int state = 0);
  void hideUI();
  // The list screen, or none.
  ArenaUI* arenaUI() const;
  // The arena tutorial's due test: false below level 11, else true when
  // entry 9 of the progress record is missing, empty, 0 or "0".
  static bool checkGuide(const Json& progress, int level);
  void update();

  // --- actions of the list screen ---
  void openFreeFightAction();
  void openRankFightAction();
  void openDungeonAction();
  void openRankAction(int start, int amount);
  void openMyRankAction(int amount);
  void addCountAction();
  void clearRankFightTimeAction();
  void clearFreeFightTimeAction();
  void openThievesListAction();
  void getThiefRewardsAction(int userThievesId);
  void clearThievesFightTimeAction();
  void openGveBossListAction();
  void openGveBossDetailAction(const std::string& journeyId);
  void clearGveFightTimeAction();
  void openGveRankAction(int start, int amount);
  void openMyGveRankAction(int amount);
  void openGveLegionRankAction(int start, int amount);
  void openGveMyLegionRankAction(int amount);

  // --- answers ---
  void freeFightHandler(const Json& answer);
  void rankFightHandler(const Json& answer);
  void rankHandler(const Json& answer);
  void getBuyCountResult(const Json& answer);
  void getBuyTimeResult(const Json& answer);
  // The lists of other features shown in the list screen.
  void responseArenaRankReward(const Json& answer);
  void responseDwarfShopRank(const Json& answer);
  void responseDwarfShopRankReward(const Json& answer);
  void responseTSBRankReward(const Json& answer);
  void responseTSBWinAndLoseReward(const Json& answer);

  // --- thief and journey-boss answers (ArenaThiefAnswers.cpp) ---
  void responseExplore(const Json& answer);
  void responseThieves(const Json& answer);
  void responseThievesDetail(const Json& answer);
  void responseGveBossList(const Json& answer);
  void responseGveBossDetail(const Json& answer);
  void showGvePointStatus(const Json& answer);
  void responseGveRule(const Json& answer);
  void responseGveReceiveBossReward(const Json& answer);
  void responseGveGetContributionPoint(const Json& answer);
  void responseGveFriendContribution(const Json& answer);
  void responseGveRank(const Json& answer);
  void responseGveRankReward(const Json& answer);
  void responseGveLegionRank(const Json& answer);
  void responseGveLegionRankReward(const Json& answer);
  // The rule panel over the open screen with these card ids; the list
  // holds still while it is open. Nothing when the screen is closed.
  void showGveRule(const Json& cardIds);
  // The reward slideshow of a detail fight (types 4 and 13) closed: back to
  // the detail of the target fought while it still stands.
  void backToDetailAfterFight();
  // The clip the screen and its pop-ups go on.
  platform::DisplayObjectContainer* screenClip() const { return mainClip(); }

  // The diamonds a purchase leaves: the profile's minus the answer's
  // data.Cash (missing or not a number: 0), never below 0.
  static int32_t cashAfterPurchase(int32_t cash, const Json& answer);

  // Ticks run so far (tests and diagnostics).
  int64_t ticks() const { return ticks_; }

 private:
  platform::DisplayObjectContainer* mainClip() const;
  void rivals(int state);
  void tick();
  void tickThiefDetail();
  void tickJourneyDetail();
  void tickThiefLists();
  int64_t ticks_ = 0;
  // The screen closed last, off the display, for the next opening.
  std::unique_ptr<ArenaView> spare_;
};

}  // namespace card::arena
