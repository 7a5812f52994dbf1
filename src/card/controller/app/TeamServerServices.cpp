#include <nlohmann/json.hpp>

#include "card/controller/app/ServiceHooks.h"
#include "card/controller/arena/ArenaController.h"
#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/controller/main/ActionEntrances.h"
#include "card/controller/teamServerBattle/TeamServerBattleController.h"
#include "card/model/factionBattle/FactionBattleModel.h"
#include "card/model/teamServerBattle/TeamServerBattleModel.h"
#include "card/model/video/VideoModel.h"
#include "card/view/main/MainView.h"
#include "card/vo/teamServerBattle/TeamServerRecords.h"
#include "platform/core/Value.h"

namespace card::app {

namespace {
using teamServerBattle::TeamServerBattleController;
using teamServerBattle::TeamServerBattleModel;

void requestStatus() {
  TeamServerBattleModel::getInstance().getTeamServerBattleStatus(
      [](const platform::Json& a) { TeamServerBattleController::getInstance().openTeamServerBattleEntrance(a); });
}
// The battle server's root as the status record names it ("" for none:
// the request then stays unsent).
std::string battleDomain() {
  const auto server = teamServerBattle::TeamServerStatus::battleServer(TeamServerBattleController::getInstance().obj);
  return server ? server->Domain : std::string();
}
}  // namespace

void ServiceHooks::installTeamServerBattle() {
  // The lobby's cross-server row asks for the event's phase; its answer
  // opens the sign-up panel.
  main::ActionEntrances::set(main::MainView::ACTION_TEAM_SERVER_BATTLE, requestStatus);

  // The castle map in cross-server mode: its return brings the cross-
  // server screen back, a finished battle its over panel, and its lists
  // come from the battle server.
  factionBattle::FactionBattleController::Hooks& map = factionBattle::FactionBattleController::hooks();
  map.teamServerStatus = requestStatus;
  map.teamServerOverView = [] { TeamServerBattleController::getInstance().openOverView(); };
  map.teamServerRewards = [](int kind) {
    TeamServerBattleModel& m = TeamServerBattleModel::getInstance();
    if (kind == 1) m.requestTSBWinAndLoseRewards(battleDomain());
    else m.requestTeamServerBattleRewards(battleDomain());
  };
  map.teamServerVideos = [] { TeamServerBattleModel::getInstance().requestTeamServerBattleVideoData(); };

  // The arena list screen's reward buttons and the way back to the rank
  // list from a reward list.
  arena::ArenaController::Hooks& arena = arena::ArenaController::hooks();
  arena.tsbRank = [] { TeamServerBattleController::getInstance().getRankAction(); };
  arena.tsbRankRewards = [] { TeamServerBattleModel::getInstance().requestTeamServerBattleRewards(battleDomain()); };
  arena.tsbWinLoseRewards = [] { TeamServerBattleModel::getInstance().requestTSBWinAndLoseRewards(battleDomain()); };

  // A record of the cross-server map's list is fetched from the battle
  // server with this session's signature and played as a cross-server
  // replay, whose end asks for that list again.
  video::VideoModel::Hooks& videos = video::VideoModel::hooks();
  videos.factionFightType = [] { return factionBattle::FactionBattleController::getInstance().fightType; };
  videos.battleServer = [] {
    const platform::Json& obj = TeamServerBattleController::getInstance().obj;
    video::VideoModel::BattleServer server;
    if (!teamServerBattle::TeamServerStatus::battleServerRecord(obj)) return server;
    // The root as requests use it, with its closing slash whether the
    // record had one or not.
    server.domain = factionBattle::FactionBattleModel::battleRoot(battleDomain()).value_or("");
    server.sign = platform::toText(teamServerBattle::TeamServerStatus::sign(obj));
    server.time = platform::toText(teamServerBattle::TeamServerStatus::time(obj));
    return server;
  };
}

}  // namespace card::app
