#include "card/chat/ChatClient.h"
#include "card/controller/main/MainController.h"
#include "card/controller/stage/StageController.h"
#include "card/controller/teamMaze/TeamMazeController.h"
#include "card/controller/teamMaze/TeamMazeMapController.h"
#include "card/model/teamMaze/TeamMazeMapModel.h"
#include "card/model/teamMaze/TeamMazeModel.h"
#include "card/view/chat/ChatView.h"
#include "card/view/teamMaze/JoinTeamView.h"
#include "card/view/teamMaze/TeamMazeMainView.h"
#include "card/view/teamMaze/TeamMazeMapView.h"
#include "card/view/teamMaze/TeamPrepareView.h"
#include "platform/core/Value.h"

namespace card::teamMaze {

void TeamMazeController::installServices() {
  // The way in: a campaign stage of type 4 asks for the tower list.
  stage::StageController::hooks().showTeamMaze = [](stage::StageVo& stage) {
    TeamMazeController::getInstance().mainView().setStageName(stage);
    TeamMazeModel::getInstance().showMazeList(stage);
  };
  // Every frame above id 1999 of the home chat connection.
  chat::ChatClient::Hooks& client = chat::ChatClient::hooks();
  client.teamMazePack = [](int16_t id, int32_t length, const platform::ByteArray& body) {
    TeamMazeModel::getInstance().packHandler(id, length, body);
  };
  // The client reports every loss of the home connection through this hook
  // (the live battles' markers hang on it too): a player waiting in a hall
  // or a room hears of it instead of waiting for a reply.
  client.lostInLiveFight = [before = client.lostInLiveFight] {
    if (before) before();
    TeamMazeModel::getInstance().connectionLost();
  };
  chat::ChatView::hooks().teamMazeInvite = [](const std::string& payload) {
    TeamMazeController::getInstance().getChatInvite(payload);
  };
  hooks().showUIAction = [](int entrance) { main::MainController::getInstance().showUIAction(entrance); };
  installMapServices();
}

// The lobby and the map of a run meet here: the leader's start and packet
// 2024 open the map, the room's relays reach it, and the map's own packets
// go out on the lobby's connection.
void TeamMazeController::installMapServices() {
  Hooks& lobbyHooks = hooks();
  lobbyHooks.createTower = [](int32_t tower, int32_t room, int32_t tid) {
    TeamMazeMapController& map = TeamMazeMapController::getInstance();
    if (TeamMazeMapView* v = map.teamMazeMapView()) v->initTowerTeam(tower, room, tid);
    TeamMazeMapModel::getInstance().createTower(tid, tower);
  };
  lobbyHooks.enterTower = [](int32_t tower, int32_t room, int32_t tid) {
    TeamMazeMapController::getInstance().mapPacket(TeamMazeMapController::kRunStarts,
                                                   platform::Json{{"towerId", tower}, {"phpTeamID", tid}, {"roomId", room}});
  };
  lobbyHooks.stateReceive = [](const std::string& uid, const std::string& name, int32_t code, int32_t count,
                               const std::string& text) {
    TeamMazeMapController::getInstance().mapPacket(
        TeamMazeMapController::kMazeRelay,
        platform::Json{{"uid", uid}, {"nickName", name}, {"code", code}, {"count", count}, {"text", text}});
  };
  lobbyHooks.removeRole = [](const std::string& uid) {
    TeamMazeMapController::getInstance().mapPacket(TeamMazeMapController::kMateLeft, platform::Json{{"uid", uid}});
  };

  TeamMazeMapController::Hooks& mapHooks = TeamMazeMapController::hooks();
  mapHooks.sendPacket = [](int16_t id, const platform::Json& fields) {
    TeamMazeModel& m = TeamMazeModel::getInstance();
    const auto number = [&fields](const char* name) { return platform::toInt32(platform::member(fields, name)); };
    switch (id) {
      case TeamMazeMapController::kStartFight:
        return m.startFight(number("towerId"), number("phpTeamID"));
      case TeamMazeMapController::kEndFight:
        return m.endFight(number("towerId"), number("phpTeamID"));
      case TeamMazeMapController::kMazeState:
        return m.mazeState(number("code"), number("count"), platform::toText(platform::member(fields, "text")));
      case TeamMazeMapController::kExitFight:
        return m.exitFight(number("roomId"));
      default:
        return;
    }
  };
  // Leader first, as the room lists them.
  mapHooks.roomMembers = [] {
    std::vector<std::string> uids;
    const std::vector<PrepareVo>& room = TeamMazeController::getInstance().teamPrepareView().prepareVec;
    for (const PrepareVo& p : room)
      if (p.IsLeader == 1) uids.push_back(p.Uid);
    for (const PrepareVo& p : room)
      if (p.IsLeader != 1) uids.push_back(p.Uid);
    return uids;
  };
  // The hall and the room go when the map is drawn: the run has left them.
  mapHooks.hideTeamRoom = [] {
    TeamMazeController& c = TeamMazeController::getInstance();
    c.teamPrepareView().hide();
    if (c.joinTeamView().isShow) c.joinTeamView().hide();
  };
  mapHooks.refreshTowerList = [] {
    TeamMazeModel& m = TeamMazeModel::getInstance();
    if (m.curStageVo) m.showMazeList(*m.curStageVo);
  };
}

}  // namespace card::teamMaze
