/*
 * Writes the lobby's outgoing packets and decodes the bodies that come in. Each writer opens a
 * frame with its id, appends the fields in wire order and lets ChatFrames::finish return the whole
 * string. Each decoder works on its own copy from reader, takes the fields in the same fixed order
 * and returns nothing once the reader reports a failure. No read or write position is kept between
 * calls, so the functions can be called in any order; the one adjustable value is maxRooms.
 */
#include "card/model/teamMaze/TeamMazePackets.h"

#include <nlohmann/json.hpp>

#include "card/chat/ChatFrames.h"
#include "card/chat/ChatUtil.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Value.h"

namespace card::teamMaze {

using chat::ChatFrames;
using chat::ChatUtil;
using platform::ByteArray;

namespace {

// A copy of the body to read from, little-endian from its start.
ByteArray reader(const ByteArray& body) {
  // The copy has its own read position, so the caller's const body stays untouched and can be
  // decoded again.
  ByteArray b(body.bytes());
  b.setEndian(ByteArray::Endian::Little);
  b.setPosition(0);
  return b;
}

// The second key is spelled phpTeamID, unlike the parameter. runStart looks up the same two keys,
// so the spelling has to stay the same in both places.
std::string runJson(int32_t towerId, int32_t phpTeamId) {
  platform::Json j = platform::Json::object();
  j["towerId"] = towerId;
  j["phpTeamID"] = phpTeamId;
  return j.dump();
}

// The one ok() at the end answers for all seven reads, which relies on a failed read leaving the
// reader marked as failed. On false the room may be half filled, so both callers discard it.
bool readRoom(ByteArray& b, TeamVo& r) {
  r.Id = b.readInt();
  r.Uid = ChatUtil::readString(b);
  r.Uname = ChatUtil::readString(b);
  r.LegionID = b.readInt();
  r.LegionName = ChatUtil::readString(b);
  r.JoinCnd = b.readShort();
  r.Unum = b.readShort();
  return b.ok();
}

// The first six fields of a member entry (all that 2014 carries).
bool readMember(ByteArray& b, PrepareVo& m) {
  // roomPlayers reads two more values straight after these six, so a field added or moved here
  // changes the layout of both 2013 and 2014.
  m.Uid = ChatUtil::readString(b);
  m.Uname = ChatUtil::readString(b);
  m.Sex = b.readShort();
  m.Avatar = b.readInt();
  m.Level = b.readShort();
  m.avatarLv = b.readShort();
  return b.ok();
}

}  // namespace

// The tower id is an int32_t here but takes 16 bits on the wire, so only ids that fit a short
// arrive intact. Room ids are written with 32 bits.
std::string TeamMazePackets::towerPacket(int16_t id, int32_t towerId) {
  ByteArray b = ChatFrames::begin(id);
  b.writeShort(towerId);
  return ChatFrames::finish(b);
}

std::string TeamMazePackets::createTeam(int32_t sex, int32_t avatar, int32_t level, int32_t proficiency,
                                        int32_t legionId, const std::string& legionName, int32_t joinCnd,
                                        int32_t towerId) {
  ByteArray b = ChatFrames::begin(CREATE_TEAM);
  b.writeShort(sex);
  b.writeInt(avatar);
  b.writeShort(level);
  b.writeShort(proficiency);
  b.writeInt(legionId);
  ChatUtil::writeString(b, legionName);
  b.writeShort(joinCnd);
  b.writeShort(towerId);
  return ChatFrames::finish(b);
}

// The first five fields match createTeam. After the legion id comes the 32-bit room id, where
// createTeam has the legion name and the join condition.
std::string TeamMazePackets::joinTeam(int32_t sex, int32_t avatar, int32_t level, int32_t proficiency,
                                      int32_t legionId, int32_t roomId, int32_t towerId) {
  ByteArray b = ChatFrames::begin(JOIN_TEAM);
  b.writeShort(sex);
  b.writeInt(avatar);
  b.writeShort(level);
  b.writeShort(proficiency);
  b.writeInt(legionId);
  b.writeInt(roomId);
  b.writeShort(towerId);
  return ChatFrames::finish(b);
}

std::string TeamMazePackets::roomPacket(int16_t id, int32_t roomId) {
  ByteArray b = ChatFrames::begin(id);
  b.writeInt(roomId);
  return ChatFrames::finish(b);
}

std::string TeamMazePackets::kickPlayer(const std::string& uid, int32_t roomId) {
  ByteArray b = ChatFrames::begin(KICK_PLAYER);
  ChatUtil::writeString(b, uid);
  b.writeInt(roomId);
  return ChatFrames::finish(b);
}

std::string TeamMazePackets::teamPrepare(int32_t state) {
  ByteArray b = ChatFrames::begin(TEAM_PREPARE);
  b.writeShort(state);
  return ChatFrames::finish(b);
}

// Both numbers travel as JSON text in a single string field, not as binary integers; runStart
// unpacks the same form.
std::string TeamMazePackets::runPacket(int16_t id, int32_t towerId, int32_t phpTeamId) {
  ByteArray b = ChatFrames::begin(id);
  ChatUtil::writeString(b, runJson(towerId, phpTeamId));
  return ChatFrames::finish(b);
}

// relay reads these three fields back with the same widths and order, after a uid and a name.
std::string TeamMazePackets::mazeState(int32_t code, int32_t count, const std::string& text) {
  ByteArray b = ChatFrames::begin(MAZE_STATE);
  b.writeShort(code);
  b.writeInt(count);
  ChatUtil::writeString(b, text);
  return ChatFrames::finish(b);
}

std::optional<std::vector<TeamVo>> TeamMazePackets::roomList(const ByteArray& body) {
  ByteArray b = reader(body);
  const int count = b.readShort();
  // The count is checked before the vector is sized, because a negative one cast to size_t would
  // ask for an enormous allocation. Zero is valid and gives an empty list. With the limit at 500,
  // a count of 500 passes and 501 is refused.
  if (!b.ok() || count < 0 || count > maxRooms) return std::nullopt;
  std::vector<TeamVo> rooms(static_cast<size_t>(count));
  // One unreadable room drops the whole list, so the caller gets every announced room or nothing.
  for (TeamVo& r : rooms)
    if (!readRoom(b, r)) return std::nullopt;
  return rooms;
}

std::optional<TeamVo> TeamMazePackets::room(const ByteArray& body) {
  ByteArray b = reader(body);
  TeamVo r;
  if (!readRoom(b, r)) return std::nullopt;
  return r;
}

// Without withRoom the roomId stays 0. The flag has to match the packet, since asking for a room
// id that the body lacks makes the read fail.
std::optional<TeamMazePackets::Status> TeamMazePackets::status(const ByteArray& body, bool withRoom) {
  ByteArray b = reader(body);
  Status s;
  s.status = b.readShort();
  if (withRoom) s.roomId = b.readInt();
  if (!b.ok()) return std::nullopt;
  return s;
}

// The same struct as status fills, but here the room id comes first on the wire; the 16-bit value
// lands in the status field.
std::optional<TeamMazePackets::Status> TeamMazePackets::roomValue(const ByteArray& body) {
  ByteArray b = reader(body);
  Status s;
  s.roomId = b.readInt();
  s.status = b.readShort();
  if (!b.ok()) return std::nullopt;
  return s;
}

std::optional<int32_t> TeamMazePackets::roomId(const ByteArray& body) {
  ByteArray b = reader(body);
  const int32_t id = b.readInt();
  if (!b.ok()) return std::nullopt;
  return id;
}

std::optional<TeamMazePackets::RoomPlayers> TeamMazePackets::roomPlayers(const ByteArray& body) {
  ByteArray b = reader(body);
  RoomPlayers p;
  const int count = b.readShort();
  p.roomId = b.readInt();
  p.mapId = b.readShort();
  // All three header values are tested together before the resize. Counts 0 to 3 pass, and 4 is
  // refused.
  if (!b.ok() || count < 0 || count > kMaxMembers) return std::nullopt;
  p.members.resize(static_cast<size_t>(count));
  for (PrepareVo& m : p.members) {
    if (!readMember(b, m)) return std::nullopt;
    // These two values close each entry, so they must be consumed before the next member is read
    // or later entries would shift.
    m.IsLeader = b.readShort();
    m.prepare = b.readShort();
    if (!b.ok()) return std::nullopt;
  }
  return p;
}

// Leader and prepare flags are not in this body, so they keep the defaults of PrepareVo.
std::optional<PrepareVo> TeamMazePackets::joined(const ByteArray& body) {
  ByteArray b = reader(body);
  PrepareVo m;
  if (!readMember(b, m)) return std::nullopt;
  return m;
}

std::optional<std::string> TeamMazePackets::userId(const ByteArray& body) {
  ByteArray b = reader(body);
  std::string uid = ChatUtil::readString(b);
  if (!b.ok()) return std::nullopt;
  return uid;
}

std::optional<TeamMazePackets::UserState> TeamMazePackets::userState(const ByteArray& body) {
  ByteArray b = reader(body);
  UserState u;
  u.uid = ChatUtil::readString(b);
  u.state = b.readShort();
  if (!b.ok()) return std::nullopt;
  return u;
}

std::optional<TeamMazePackets::RunStart> TeamMazePackets::runStart(const ByteArray& body) {
  ByteArray b = reader(body);
  const std::string text = ChatUtil::readString(b);
  RunStart r;
  r.roomId = b.readInt();
  // The frame is checked before the text is parsed, so a cut body never reaches the JSON step.
  if (!b.ok()) return std::nullopt;
  const platform::Json j = platform::parseJson(text);
  // Text that parses to something other than an object, such as [3,41], has no named members and
  // counts as unreadable.
  if (!j.is_object()) return std::nullopt;
  r.towerId = platform::toInt32(platform::member(j, "towerId"));
  r.phpTeamId = platform::toInt32(platform::member(j, "phpTeamID"));
  return r;
}

std::optional<TeamMazePackets::Relay> TeamMazePackets::relay(const ByteArray& body) {
  ByteArray b = reader(body);
  Relay r;
  r.uid = ChatUtil::readString(b);
  r.name = ChatUtil::readString(b);
  r.code = b.readShort();
  r.count = b.readInt();
  r.text = ChatUtil::readString(b);
  if (!b.ok()) return std::nullopt;
  return r;
}

}  // namespace card::teamMaze
