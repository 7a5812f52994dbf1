/*
 * Sends the team lobby's packets and applies the ones that come back to the room list, the lobby's
 * views and the hooks of the running maze. Outgoing packets share one write path, which uses a
 * substitute writer if one is set and the home chat connection otherwise. Incoming packets go
 * through packHandler, which parses a body before anything is changed and logs and drops one that
 * does not parse. IsChat marks an entry that came from a chat invitation: the next room list then
 * serves to find and join the invited room instead of being shown.
 */
#include "card/model/teamMaze/TeamMazeModel.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "card/chat/ChatClient.h"
#include "card/config/UrlConfig.h"
#include "card/controller/chat/ChatController.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/teamMaze/TeamMazeController.h"
#include "card/model/teamMaze/TeamMazePackets.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/teamMaze/JoinTeamView.h"
#include "card/view/teamMaze/TeamMazeMainView.h"
#include "card/view/teamMaze/TeamPrepareView.h"
#include "platform/core/Concat.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::teamMaze {

using P = TeamMazePackets;

namespace {

constexpr const char* kLog = "teammaze";

TeamMazeModel::Writer& writer() {
  // One writer for the whole program, created on first use. While it is empty, packets go to the
  // home connection.
  static TeamMazeModel::Writer w;
  return w;
}

chat::ChatConnection* homeConnection() {
  chat::ChatClient* client = chat::ChatController::getInstance().client();
  // A client that exists but is not connected counts as no connection.
  if (!client || !client->isConnected()) return nullptr;
  return client->_conn();
}

TeamMazeController& lobby() { return TeamMazeController::getInstance(); }

void tip(const std::string& key, std::function<void()> tapped = nullptr) {
  dialog::DialogController::getInstance().showTip(TeamMazeController::lang(key),
                                                   tapped ? dialog::TipCallback(std::move(tapped)) : nullptr);
}

void info(const std::string& key) { dialog::DialogController::getInstance().showInfo(TeamMazeController::lang(key)); }

const user::UserInfoVo& profile() { return user::UserInfo::getInstance().userInfoVo; }

// The profile's portrait card id as a number (0 for the default).
int32_t avatar() { return std::atoi(profile().Avatar.c_str()); }

int32_t proficiency(const platform::Json& answer, bool fromUserInfo) {
  const platform::Json& data = platform::member(answer, "data");
  // The same figure sits in two places: under data.userinfo in the answer kept by the main view,
  // and directly under data in the join check's answer.
  return platform::toInt32(fromUserInfo ? platform::member(platform::member(data, "userinfo"), "proficient")
                                        : platform::member(data, "proficient"));
}

int32_t towerProficiency() {
  TeamMazeController& c = lobby();
  // Asks whether the main view has been made before reading it; until then the proficiency counts
  // as 0.
  return c.mainViewMade() ? proficiency(c.mainView().data(), true) : 0;
}

void dropped(int16_t id) {
  platform::Log::debug(kLog, platform::concat("dropped a malformed packet ", std::to_string(id)));
}

}  // namespace

void TeamMazeModel::setWriter(Writer w) { writer() = std::move(w); }

bool TeamMazeModel::connected() {
  if (writer()) return true;
  return homeConnection() != nullptr;
}

bool TeamMazeModel::write(const std::string& frame) {
  // A writer that is set takes over completely: its result is returned and the connection is not
  // tried.
  if (writer()) return writer()(frame);
  chat::ChatConnection* conn = homeConnection();
  // Nothing is queued or retried while the connection is down.
  return conn && conn->write(frame);
}

void TeamMazeModel::reset() {
  curStageVo.reset();
  IsChat = false;
  roomArr.clear();
}

void TeamMazeModel::showMazeList(const stage::StageVo& stage) {
  // Stored before the request goes out, so the chosen stage is already known when the answer opens
  // the list.
  curStageVo = stage;
  platform::Json vars = platform::Json::object();
  vars["MapStageId"] = std::atoi(stage.MapStageId.c_str());
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      config::UrlConfig::HTTPROOT + "towerdup.php?do=Show",
      [](const platform::Json& a) { TeamMazeController::getInstance().showMazeList(a); }, vars);
}

void TeamMazeModel::enterHall(int32_t towerId, bool chat) {
  // Set before the packet is written, because the handling of both the hall's answer and the room
  // list depends on it.
  IsChat = chat;
  write(P::towerPacket(P::ENTER_HALL, towerId));
}

void TeamMazeModel::getAllTeam(int32_t towerId) { write(P::towerPacket(P::GET_ALL_TEAM, towerId)); }
void TeamMazeModel::exitHall(int32_t towerId) { write(P::towerPacket(P::EXIT_HALL, towerId)); }

void TeamMazeModel::createTeam(int32_t joinCnd, int32_t towerId) {
  const chat::ChatController& chat = chat::ChatController::getInstance();
  const int32_t legionId = chat.currentLegionId;
  // A player without a legion, with an id of 0 or less, sends the fixed name "meiyou".
  const std::string legionName = legionId > 0 ? chat.currentLegionName : "meiyou";
  // The team is recorded locally only if the packet could be written, so a failed send leaves
  // currentTeam as it was.
  if (!write(P::createTeam(profile().Sex, avatar(), profile().Level, towerProficiency(), legionId, legionName,
                           joinCnd, towerId)))
    return;
  // The room's Id is not known yet; CREATE_RESULT fills it in when the server confirms the room.
  TeamVo t;
  t.JoinCnd = joinCnd;
  t.LegionID = legionId;
  t.LegionName = legionName;
  t.Uid = profile().Uid;
  t.Uname = profile().NickName;
  t.Unum = 1;
  lobby().currentTeam = t;
}

void TeamMazeModel::joinTeam(int32_t roomId, int32_t towerId) {
  // An invited player may not have opened the main view, so his proficiency comes from the join
  // check's answer instead.
  const int32_t prof = IsChat ? proficiency(lobby().joinPHPData, false) : towerProficiency();
  write(P::joinTeam(profile().Sex, avatar(), profile().Level, prof, chat::ChatController::getInstance().currentLegionId,
                    roomId, towerId));
}

void TeamMazeModel::exitRoom(int32_t roomId) { write(P::roomPacket(P::EXIT_ROOM, roomId)); }
void TeamMazeModel::kickPlayer(const std::string& uid, int32_t roomId) { write(P::kickPlayer(uid, roomId)); }
void TeamMazeModel::teamPrepare(int32_t state) { write(P::teamPrepare(state)); }
void TeamMazeModel::startFight(int32_t towerId, int32_t phpTeamId) {
  write(P::runPacket(P::START_FIGHT, towerId, phpTeamId));
}
void TeamMazeModel::endFight(int32_t towerId, int32_t phpTeamId) {
  write(P::runPacket(P::END_FIGHT, towerId, phpTeamId));
}
void TeamMazeModel::mazeState(int32_t code, int32_t count, const std::string& text) {
  write(P::mazeState(code, count, text));
}
void TeamMazeModel::exitFight(int32_t roomId) { write(P::roomPacket(P::EXIT_FIGHT, roomId)); }

void TeamMazeModel::sortRooms() {
  std::stable_sort(roomArr.begin(), roomArr.end(), [](const TeamVo& a, const TeamVo& b) { return a.Id < b.Id; });
}

TeamVo* TeamMazeModel::roomById(int32_t id) {
  // The pointer refers into roomArr, so adding, erasing or sorting rooms makes it unreliable; use
  // it at once.
  for (TeamVo& r : roomArr)
    if (r.Id == id) return &r;
  return nullptr;
}

void TeamMazeModel::returnFromRoom(bool testA) {
  TeamMazeController& c = lobby();
  c.teamPrepareView().hide();
  const int32_t tower = c.currentTowerId();
  // If the tower choice is showing, the player goes back into the hall, otherwise he leaves it.
  // Either way the server is told.
  if (c.towerChoiceShowing(testA)) {
    enterHall(tower);
  } else {
    exitHall(tower);
  }
}

void TeamMazeModel::connectionLost() {
  TeamMazeController& c = lobby();
  // Both states are read before anything is hidden, since hiding the views may change them.
  const bool inRoom = c.teamPrepareView().parent() != nullptr;
  const bool inHall = c.joinTeamView().isShow;
  IsChat = false;
  // A player who was in neither place gets no message about the lost connection.
  if (!inRoom && !inHall) return;
  c.teamPrepareView().hide();
  c.joinTeamView().hide();
  info("组队连接已断开，请稍后重新进入。");
}

void TeamMazeModel::onRoomList(const platform::ByteArray& body) {
  TeamMazeController& c = lobby();
  // A list that arrives with neither the hall open nor an invitation pending has nobody to serve
  // and is ignored.
  if (!c.joinTeamView().isShow && !IsChat) return;
  std::optional<std::vector<TeamVo>> rooms = P::roomList(body);
  if (!rooms) return dropped(P::ROOM_LIST);
  roomArr.clear();
  for (const TeamVo& r : *rooms) {
    roomArr.push_back(r);
    // Both the room's id and its Uid must match the invitation, so a different team under the same
    // room id is not joined by mistake.
    if (!IsChat || r.Id != c.ChatTeam.Id || r.Uid != c.ChatTeam.Uid) continue;
    // A room holds three players: with 2 inside the invited player still joins, with 3 he is
    // turned away and leaves the hall.
    if (r.Unum > 2) {
      info("当前房间人数已满，请加入其它房间。");
      exitHall(TeamMazeController::towerId(c.CharTower));
    } else {
      // Set before the join, which takes its tower from currentTower; until here only CharTower
      // named the invitation's tower.
      c.currentTeam = r;
      c.currentTower = c.CharTower;
      // Still an invitation: the join carries the join check's proficiency.
      joinTeam(r.Id, c.currentTowerId());
    }
    // Cleared only after joinTeam, which still reads the flag to choose the proficiency.
    IsChat = false;
    return;
  }
  // The whole list was searched without finding the invited room, so the invitation ends here and
  // the hall is left again.
  if (IsChat) {
    IsChat = false;
    info("房间已经解散或者已经进入战斗，请加入其它房间。");
    exitHall(TeamMazeController::towerId(c.CharTower));
    return;
  }
  sortRooms();
  c.joinTeamView().initTeam();
}

void TeamMazeModel::packHandler(int16_t id, int32_t /*length*/, const platform::ByteArray& body) {
  TeamMazeController& c = lobby();
  switch (id) {
    case P::ENTER_HALL_RESULT: {
      auto s = P::status(body);
      if (!s) return dropped(id);
      // An invited player does not see the hall; he waits for the room list, which joins the room
      // for him.
      if (s->status == 1 && !IsChat) c.joinTeamView().show();
      return;
    }
    case P::ROOM_LIST:
      return onRoomList(body);
    case P::ROOM_ADDED: {
      auto r = P::room(body);
      if (!r) return dropped(id);
      // Once the list is full, further rooms are dropped and logged like a malformed packet.
      if (static_cast<int>(roomArr.size()) >= P::maxRooms) return dropped(id);
      roomArr.push_back(*r);
      sortRooms();
      return;
    }
    case P::ROOM_COUNT: {
      auto v = P::roomValue(body);
      if (!v) return dropped(id);
      // A count for a room that is not in the list is ignored.
      if (TeamVo* r = roomById(v->roomId)) r->Unum = v->status;
      return;
    }
    case P::ROOM_STATE: {
      auto v = P::roomValue(body);
      if (!v) return dropped(id);
      // Only a state above 0 takes the room off the list.
      if (v->status <= 0) return;
      auto it = std::find_if(roomArr.begin(), roomArr.end(), [&](const TeamVo& r) { return r.Id == v->roomId; });
      if (it != roomArr.end()) roomArr.erase(it);
      return;
    }
    case P::CREATE_RESULT: {
      auto s = P::status(body, true);
      if (!s) return dropped(id);
      if (s->status == 1) {
        // Completes the team that createTeam recorded without an id.
        c.currentTeam.Id = s->roomId;
        c.teamPrepareView().initLeader(s->roomId);
        c.teamPrepareView().show();
        c.joinTeamView().hide();
      } else if (s->status == 2) {
        info("创建失败，信息错误!");
      } else if (s->status == 3) {
        info("创建失败，重复创建!");
      } else if (s->status == 4) {
        info("房间满，无法创建!");
      }
      return;
    }
    case P::ROOM_PLAYERS: {
      auto p = P::roomPlayers(body);
      if (!p) return dropped(id);
      // Puts the leader first, as 1 sorts before 0, and keeps the server's order among the others.
      std::stable_sort(p->members.begin(), p->members.end(),
                       [](const PrepareVo& a, const PrepareVo& b) { return a.IsLeader > b.IsLeader; });
      c.teamPrepareView().initMember(p->roomId, p->members);
      c.teamPrepareView().show();
      c.joinTeamView().hide();
      return;
    }
    case P::PLAYER_JOINED: {
      auto m = P::joined(body);
      if (!m) return dropped(id);
      // Someone who joins later is neither leader nor ready, so both fields are set here.
      m->IsLeader = 0;
      m->prepare = 0;
      c.teamPrepareView().newJoin(*m);
      return;
    }
    case P::EXIT_ROOM: {
      // The room id only has to parse; its value is not used, as the player can be in one room at
      // a time.
      if (!P::roomId(body)) return dropped(id);
      return returnFromRoom(true);
    }
    case P::EXIT_ROOM_RESULT: {
      auto s = P::status(body);
      if (!s) return dropped(id);
      // With any other status the player stays in the room and sees no change.
      if (s->status == 1) returnFromRoom(true);
      return;
    }
    case P::PLAYER_LEFT: {
      auto u = P::userId(body);
      if (!u) return dropped(id);
      c.teamPrepareView().otherLeft(*u);
      return;
    }
    case P::KICK_RESULT: {
      auto s = P::status(body);
      if (!s) return dropped(id);
      if (s->status == 1) {
        // The kick target is read before otherLeft, which resets it.
        const std::string target = c.teamPrepareView()._uid;
        c.teamPrepareView().otherLeft(target);
      }
      return;
    }
    case P::PLAYER_KICKED: {
      auto u = P::userId(body);
      if (!u) return dropped(id);
      if (*u == profile().Uid) {
        // The kicked player leaves the room view only when he taps the tip; on the others' screens
        // he disappears at once.
        tip("对不起！你被房主踢出了房间。", [] { TeamMazeModel::getInstance().returnFromRoom(true); });
      } else {
        c.teamPrepareView().otherLeft(*u);
      }
      return;
    }
    case P::PREPARE_STATE: {
      auto u = P::userState(body);
      if (!u) return dropped(id);
      // States other than 1 and 2 are ignored.
      if (u->state == 1 || u->state == 2) c.teamPrepareView().prepareOrCancel(u->uid, u->state);
      return;
    }
    case P::RUN_STARTS: {
      auto r = P::runStart(body);
      if (!r) return dropped(id);
      // The lobby reaches the maze only through these hooks; with none set, the packet has no
      // effect.
      if (TeamMazeController::hooks().enterTower)
        TeamMazeController::hooks().enterTower(r->towerId, r->roomId, r->phpTeamId);
      return;
    }
    case P::MAZE_STATE_RELAY: {
      auto r = P::relay(body);
      if (!r) return dropped(id);
      if (TeamMazeController::hooks().stateReceive)
        TeamMazeController::hooks().stateReceive(r->uid, r->name, r->code, r->count, r->text);
      return;
    }
    case P::PLAYER_LEFT_MAZE: {
      auto u = P::userId(body);
      if (!u) return dropped(id);
      // The player's own departure is skipped, so only mates are taken off the map by this packet.
      if (*u != profile().Uid && TeamMazeController::hooks().removeRole) TeamMazeController::hooks().removeRole(*u);
      return;
    }
    default:
      // Unknown packet ids are passed over without a log line.
      return;
  }
}

}  // namespace card::teamMaze
