#pragma once
#include <cstdint>
#include <functional>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace card::main {

class MainView;

// The lobby hub: starts the lobby at each login, turns every profile change
// into what the lobby shows (the player card, the badges, the event
// entrances by the profile's switches), opens each feature by its entrance
// number, sells energy, fetches the lobby's background and runs the
// program's one-second wall-clock tick over the countdowns of the profile
// and of thieves and journey bosses. The features it opens that are built
// elsewhere are reached through Hooks; an entrance whose hook is empty opens
// nothing and says so in the "main" log.
class MainController : public ria::Controller<MainController> {
 public:
  // The lobby's tick runs once this many wall-clock milliseconds have
  // passed since the last.
  static constexpr double kTickMs = 1000;
  // Energy bought per purchase.
  static constexpr int kEnergyBought = 20;

  // The features of other issues, by entrance (see MainView's numbers).
  struct Hooks {
    std::function<void()> map, enhance, arena, temple, social, cardGroup, shop, thiefList, worldBoss;
    // The tower dungeon (its entrance on the lobby).
    std::function<void()> dungeons;
    std::function<void()> purchaseScreen;
    // The tick's steps of other features: the team maze and the duel
    // invitations and waiting box.
    std::function<void()> teamMazeStep, duelStep;
    // Leaving to the lobby closes the campaign map and the friend screens.
    std::function<void()> closeMap, closeFriends, hideSocialPage;
  };
  static void setHooks(Hooks hooks);
  // The hooks in place, for a feature that plugs in its own and leaves the
  // others as they are.
  static Hooks& currentHooks();

  static const ria::ActionTable<MainController>& actions();

  // The lobby screen; none before the first init. The main clip owns it.
  platform::WeakRef<MainView> mainView;
  // The wall-clock time of the last tick, and of this frame.
  double preTime = 0;
  double curTime = 0;
  // The player's id went to the install tracker in this run.
  static bool isLogin;

  // On the first call makes the lobby screen on the main clip and
  // subscribes to the profile's changes; on every call asks for the
  // profile, the thieves and the background under the busy overlay.
  void init();
  // Per frame: the lists' scrolling, and once a second of wall time the tick.
  void update();
  // Opens a feature by its entrance number; no checks of its own.
  void showUIAction(int entrance);
  // Asks whether to buy energy at the price of the purchases made so far.
  void addNumAction();
  void recieveMoveAbility(const platform::Json& answer);
  void updateHeadIcon(const platform::Json& answer);
  void setThievesInfo(const platform::Json& answer);
  // Closes the campaign map, the friend screens and the social page and
  // puts the lobby and then the bottom bar on top of the main clip.
  void backToMainView();
  void openActionEntrance(int index);
  void closeActionEntrance(int index);
  void showSalary();
  void hideSalary();
  void showWorldBoss();
  void hideWorldBoss();
  void setFriendNew(bool on);
  void setNewMail(bool on);
  void setNewGoods(bool on);
  void hidePassportBind();
  void openInviteAttension();
  void closeInviteAttension();

  // The premium-currency price of the next purchase after `bought` ones.
  static int energyPrice(int bought);

  // How many one-second ticks have run.
  int64_t ticks() const { return ticks_; }

 private:
  void userDataChangeHandler();
  void userEnergyChangeHandler();
  void addMoveMent(const std::string& button);
  void requestMainBg();
  void responseMainBg(const platform::Json& answer);
  void tick();

  int64_t ticks_ = 0;
};

}  // namespace card::main
