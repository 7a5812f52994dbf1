#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace platform {
class Timer;
}

namespace card::teamServerBattle {

class TeamServerBattleView;

// The cross-server knockout between the lobby and the battle map: it asks
// the home server for the event's phase, keeps the status record, the
// battle-server record inside it and the match infos (all three outlive
// the screen, since the map, its chat, the reward lists and the replays
// use them), counts the countdown once a second, and leads from the sign-
// up panel into betting, the bracket and the castle map on the battle
// server.
class TeamServerBattleController : public ria::Controller<TeamServerBattleController> {
 public:
  using Json = platform::Json;
  static const ria::ActionTable<TeamServerBattleController>& actions();

  TeamServerBattleController();
  ~TeamServerBattleController() override;

  // The status record (data.actTeamInfo of the last status answer that
  // opened the screen, kept whole) and the last match-infos answer; their
  // readers are TeamServerStatus. The battle-server record lives inside
  // obj (TeamServerStatus::battleServerRecord).
  Json obj;
  Json matchInfos;

  // Makes the cross-server screen when there is none and puts it on the
  // main layer.
  void init();
  // The status answer: phase 0 closes; any other phase opens the sign-up
  // panel with what the record says.
  void openTeamServerBattleEntrance(const Json& answer);
  void betAction();
  void getMatchInfosAction();
  // Enters the castle map on the battle server (the join button, and again
  // after each map fight).
  void enterTeamServerBattleAction();
  void getRankAction();
  // The over panel after a finished map battle, when the screen is open.
  void openOverView();
  // Takes seconds spent in the background off the countdown, not below 0;
  // nothing without a status record.
  void plusTimes(int64_t seconds);
  void update();
  // Takes the screen down and stops the countdown; the records stay.
  void dispose();

  TeamServerBattleView* screen() const { return view_.get(); }
  bool timerRunning() const;
  int32_t countDown() const;
  // A battle-server record from a status answer is held.
  bool battleServerHeld() const;

 private:
  void tick();
  void showOnMainLayer();

  platform::WeakRef<TeamServerBattleView> view_;
  std::unique_ptr<TeamServerBattleView> offscreen_;
  std::unique_ptr<platform::Timer> timer_;
};

}  // namespace card::teamServerBattle
