#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "card/vo/stage/StageVo.h"
#include "card/vo/teamMaze/TeamVo.h"
#include "platform/codec/ByteArray.h"
#include "ria/model/Model.h"

namespace card::teamMaze {

// The team-maze lobby on the home chat connection: the hall's room list,
// the packets 2000 to 2030 out (each written whole, and not at all while
// the connection is down) and in (packHandler, what each one does to the
// lobby's screens), and the tower list request of a team-maze stage.
//
// The run itself belongs to the map: its packets are handed on through the
// hooks below and its own sends (startFight, mazeState, endFight,
// exitFight) are here for it to call.
class TeamMazeModel : public ria::Model<TeamMazeModel> {
 public:
  // Where frames go; the default writes on the chat controller's home
  // connection when it is up and drops the frame otherwise (false).
  using Writer = std::function<bool(const std::string& frame)>;
  static void setWriter(Writer writer);
  static bool connected();

  // The stage record of the team-maze stage last opened.
  std::optional<stage::StageVo> curStageVo;
  // Entering a hall because of a chat invitation.
  bool IsChat = false;
  // The rooms of the hall the player is in, by Id ascending.
  std::vector<TeamVo> roomArr;

  // --- requests
  // "towerdup.php?do=Show" for the stage; the answer opens the tower choice.
  void showMazeList(const stage::StageVo& stage);

  // --- packets out
  void enterHall(int32_t towerId, bool chat = false);
  void getAllTeam(int32_t towerId);
  void exitHall(int32_t towerId);
  void createTeam(int32_t joinCnd, int32_t towerId);
  void joinTeam(int32_t roomId, int32_t towerId);
  void exitRoom(int32_t roomId);
  void kickPlayer(const std::string& uid, int32_t roomId);
  void teamPrepare(int32_t state);
  void startFight(int32_t towerId, int32_t phpTeamId);
  void endFight(int32_t towerId, int32_t phpTeamId);
  void mazeState(int32_t code, int32_t count, const std::string& text);
  void exitFight(int32_t roomId);

  // --- packets in: every frame above id 1999 of the home connection.
  void packHandler(int16_t id, int32_t length, const platform::ByteArray& body);

  // The home chat connection was lost: a player in a hall or a room is told
  // and goes back to the tower choice (no reply can come any more).
  void connectionLost();

  // Back to nothing (logout, tests).
  void reset();

  // The return from a room; `testA` picks which test says the tower choice
  // is showing.
  void returnFromRoom(bool testA);

 private:
  bool write(const std::string& frame);
  void onRoomList(const platform::ByteArray& body);
  void sortRooms();
  TeamVo* roomById(int32_t id);
};

}  // namespace card::teamMaze
