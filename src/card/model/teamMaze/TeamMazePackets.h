#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "card/vo/teamMaze/TeamVo.h"
#include "platform/codec/ByteArray.h"

namespace card::teamMaze {

// The team-maze lobby's frames on the home chat connection: the client's
// packets written whole (length, id, body, little-endian), and the
// server's bodies read with every field bounds-checked. A body that is cut
// short, carries a negative or oversized count or a broken string reads as
// nothing, so the caller drops it.
class TeamMazePackets {
 public:
  enum Id : int16_t {
    ENTER_HALL = 2000, ENTER_HALL_RESULT = 2001, GET_ALL_TEAM = 2002, ROOM_LIST = 2003, ROOM_ADDED = 2004,
    ROOM_COUNT = 2005, ROOM_STATE = 2006, EXIT_HALL = 2007, EXIT_HALL_RESULT = 2008, CREATE_TEAM = 2009,
    CREATE_RESULT = 2010, JOIN_TEAM = 2011, JOIN_RESULT = 2012, ROOM_PLAYERS = 2013, PLAYER_JOINED = 2014,
    EXIT_ROOM = 2015, EXIT_ROOM_RESULT = 2016, PLAYER_LEFT = 2017, KICK_PLAYER = 2018, KICK_RESULT = 2019,
    PLAYER_KICKED = 2020, TEAM_PREPARE = 2021, PREPARE_STATE = 2022, START_FIGHT = 2023, RUN_STARTS = 2024,
    MAZE_STATE = 2025, MAZE_STATE_RELAY = 2026, END_FIGHT = 2027, END_FIGHT_ECHO = 2028, EXIT_FIGHT = 2029,
    PLAYER_LEFT_MAZE = 2030,
  };
  // Members in one room, at most.
  static constexpr int kMaxMembers = 3;
  // Rooms in one hall list, at most (a setting: tests and the fuzz target
  // lower it).
  static inline int maxRooms = 500;

  // --- client to server: whole frames.
  static std::string towerPacket(int16_t id, int32_t towerId);  // 2000, 2002, 2007
  static std::string createTeam(int32_t sex, int32_t avatar, int32_t level, int32_t proficiency, int32_t legionId,
                                const std::string& legionName, int32_t joinCnd, int32_t towerId);
  static std::string joinTeam(int32_t sex, int32_t avatar, int32_t level, int32_t proficiency, int32_t legionId,
                              int32_t roomId, int32_t towerId);
  static std::string roomPacket(int16_t id, int32_t roomId);  // 2015, 2029
  static std::string kickPlayer(const std::string& uid, int32_t roomId);
  static std::string teamPrepare(int32_t state);
  static std::string runPacket(int16_t id, int32_t towerId, int32_t phpTeamId);  // 2023, 2027
  static std::string mazeState(int32_t code, int32_t count, const std::string& text);

  // --- server to client: bodies (after the id).
  struct Status {
    int32_t status = 0;
    int32_t roomId = 0;
  };
  struct RoomPlayers {
    int32_t roomId = 0;
    int32_t mapId = 0;
    std::vector<PrepareVo> members;
  };
  struct UserState {
    std::string uid;
    int32_t state = 0;
  };
  struct RunStart {
    int32_t towerId = 0;
    int32_t phpTeamId = 0;
    int32_t roomId = 0;
  };
  struct Relay {
    std::string uid, name;
    int32_t code = 0;
    int32_t count = 0;
    std::string text;
  };

  static std::optional<std::vector<TeamVo>> roomList(const platform::ByteArray& body);
  static std::optional<TeamVo> room(const platform::ByteArray& body);
  // A 16-bit status (2001, 2016, 2019); with the room id after it (2010).
  static std::optional<Status> status(const platform::ByteArray& body, bool withRoom = false);
  // Room id and a 16-bit value (2005, 2006).
  static std::optional<Status> roomValue(const platform::ByteArray& body);
  static std::optional<int32_t> roomId(const platform::ByteArray& body);
  static std::optional<RoomPlayers> roomPlayers(const platform::ByteArray& body);
  static std::optional<PrepareVo> joined(const platform::ByteArray& body);
  static std::optional<std::string> userId(const platform::ByteArray& body);
  static std::optional<UserState> userState(const platform::ByteArray& body);
  static std::optional<RunStart> runStart(const platform::ByteArray& body);
  static std::optional<Relay> relay(const platform::ByteArray& body);
};

}  // namespace card::teamMaze
