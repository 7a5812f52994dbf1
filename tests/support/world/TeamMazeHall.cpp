/*
 * Plays the team maze's hall and rooms over a binary packet protocol, and keeps the maze's map
 * consistent across the JSON answers. handle decodes one packet, changes the rooms under mutex_,
 * sends notices to other connections through send_, and returns what the asking connection should
 * receive. mapAnswer shares the same lock and writes the kept player positions into the scenario's
 * answers. The two halves meet in walkMate, where a relayed packet makes a scripted mate move on
 * that same map. A static registry holds one hall per world.
 */
#include "support/world/TeamMazeHall.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace testsupport {

namespace {

// Low byte first, whatever the host's byte order: 300 (0x012C) becomes 2C 01.
std::string i16(int v) {
  const auto u = static_cast<uint16_t>(v);
  return std::string{static_cast<char>(u & 0xff), static_cast<char>(u >> 8)};
}
std::string i32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  std::string out;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xff));
  return out;
}
// The length prefix has 16 bits and counts bytes, not characters, so a text must stay within 65535
// bytes.
std::string str(const std::string& s) { return i16(static_cast<int>(s.size())) + s; }
// The length counts the two id bytes and the body but not itself: a body of 2 bytes gives length 4
// and 8 bytes in all.
std::string frame(int id, const std::string& body) { return i32(static_cast<int32_t>(body.size() + 2)) + i16(id) + body; }

// A little-endian reader that reports a short body as a failure.
struct Reader {
  // Only a reference, so the body must outlive the reader.
  const std::string& b;
  size_t at = 0;
  // Never goes back to true, so a handler can read all its fields first and check once at the end.
  bool ok = true;
  int n(size_t size) {
    if (at + size > b.size()) {
      ok = false;
      return 0;
    }
    uint32_t v = 0;
    for (size_t i = 0; i < size; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])) << (8 * i);
    at += size;
    // The 16-bit case goes through int16_t to keep the sign: FF FF reads as -1, not 65535.
    return size == 2 ? static_cast<int16_t>(v) : static_cast<int32_t>(v);
  }
  int s16() { return n(2); }
  int s32() { return n(4); }
  std::string s() {
    // The cast back to uint16_t undoes the sign extension of n, so lengths above 32767 stay
    // positive.
    const int len = static_cast<uint16_t>(n(2));
    if (!ok || at + static_cast<size_t>(len) > b.size()) {
      ok = false;
      return {};
    }
    std::string out = b.substr(at, static_cast<size_t>(len));
    at += static_cast<size_t>(len);
    return out;
  }
};

std::mutex& hallsLock() {
  static std::mutex m;
  return m;
}
std::map<const World*, std::unique_ptr<TeamMazeHall>>& halls() {
  static std::map<const World*, std::unique_ptr<TeamMazeHall>> h;
  return h;
}

}  // namespace

// A second attach for the same world destroys its former hall, and pointers got from of go with
// it.
void TeamMazeHall::attach(const World* world, Send send) {
  std::lock_guard<std::mutex> lock(hallsLock());
  halls()[world] = std::make_unique<TeamMazeHall>(std::move(send));
}

void TeamMazeHall::detach(const World* world) {
  std::lock_guard<std::mutex> lock(hallsLock());
  halls().erase(world);
}

// The lock covers the lookup only; the returned pointer stays valid until that world is detached
// or attached again.
TeamMazeHall* TeamMazeHall::of(const World& world) {
  std::lock_guard<std::mutex> lock(hallsLock());
  auto it = halls().find(&world);
  return it == halls().end() ? nullptr : it->second.get();
}

int TeamMazeHall::received(int id) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = received_.find(id);
  return it == received_.end() ? 0 : it->second;
}

// The fields go out in wire order, ending with the member count; handle uses the same entry for
// the room list (2003) and for a new room (2004).
std::string TeamMazeHall::roomEntry(const Room& r) const {
  return i32(r.id) + str(r.leaderUid) + str(r.leaderName) + i32(r.legionId) + str(r.legionName) + i16(r.cnd) +
         i16(static_cast<int>(r.members.size()));
}

std::string TeamMazeHall::memberEntry(const Member& m, bool leader) const {
  return str(m.uid) + str(m.name) + i16(m.sex) + i32(m.avatar) + i16(m.level) + i16(m.prof) + i16(leader ? 1 : 0) +
         i16(m.ready);
}

// Members with a negative connection are scripted and have nobody to send to. Since real
// connections start at 0, an except of -1 leaves nobody out.
void TeamMazeHall::toRoom(const Room& r, int id, const std::string& body, int except) {
  for (const Member& m : r.members)
    if (m.connection >= 0 && m.connection != except) deliver(m.connection, frame(id, body));
}

// Goes by hallOf_, not by room: a connection that has joined a room still gets its tower's notices
// until it leaves the hall or drops.
void TeamMazeHall::toHall(int tower, int id, const std::string& body, int except) {
  for (const auto& [c, t] : hallOf_)
    if (t == tower && c != except) deliver(c, frame(id, body));
}

// The pointer leads into rooms_, so it must not be used once that room is erased. The caller holds
// mutex_.
TeamMazeHall::Room* TeamMazeHall::roomOf(int connection) {
  for (auto& [id, r] : rooms_)
    for (const Member& m : r.members)
      if (m.connection == connection) return &r;
  return nullptr;
}

void TeamMazeHall::leave(int connection, bool fromRoom) {
  Room* r = roomOf(connection);
  if (!r) return;
  // The first member is the leader throughout this class, so the order of members carries meaning.
  const bool leader = !r->members.empty() && r->members.front().connection == connection;
  if (leader) {
    // The leader's leaving dissolves the room. Both notices go out before the erase, as they still
    // read the room's id, tower and members.
    toRoom(*r, 2015, i32(r->id), connection);
    toHall(r->tower, 2006, i32(r->id) + i16(1), -1);
    rooms_.erase(r->id);
    return;
  }
  auto it = std::find_if(r->members.begin(), r->members.end(), [&](const Member& m) { return m.connection == connection; });
  // Copied because the erase on the next line destroys the member it belongs to.
  const std::string uid = it->uid;
  r->members.erase(it);
  if (fromRoom) toRoom(*r, 2017, str(uid), connection);
  toHall(r->tower, 2005, i32(r->id) + i16(static_cast<int>(r->members.size())), -1);
}

void TeamMazeHall::dropConnection(int connection) {
  std::lock_guard<std::mutex> lock(mutex_);
  leave(connection, true);
  hallOf_.erase(connection);
}

// Whatever is addressed to the connection now being served is collected for handle's return value
// instead of being sent, so its packets arrive in one piece and in order. Outside handle
// everything goes straight to send_.
void TeamMazeHall::deliver(int connection, const std::string& bytes) {
  if (connection == asker_ && askerHeard_)
    *askerHeard_ += bytes;
  else
    send_(connection, bytes);
}

std::string TeamMazeHall::handle(int connection, const std::string& uid, const std::string& name, int id,
                                 const std::string& body, const nlohmann::json& rules) {
  // Held while send_ runs for the other connections, so that callback must not call back into the
  // hall: std::mutex is not recursive.
  std::lock_guard<std::mutex> lock(mutex_);
  ++received_[id];
  Reader in{body};
  std::string out;
  std::string heard;
  asker_ = connection;
  askerHeard_ = &heard;
  // Clears the asker on each way out, exceptions included; otherwise askerHeard_ would point to a
  // local string that no longer exists.
  struct Done {
    TeamMazeHall& hall;
    ~Done() {
      hall.asker_ = -1;
      hall.askerHeard_ = nullptr;
    }
  } done{*this};
  switch (id) {
    case 2000: {
      const int tower = in.s16();
      if (!in.ok) break;
      // Recorded before the list is built, and it also subscribes the connection to later notices
      // of this tower. Entering another tower replaces the former one.
      hallOf_[connection] = tower;
      out += frame(2001, i16(1));
      std::vector<const Room*> list;
      for (const auto& [rid, r] : rooms_)
        if (r.tower == tower) list.push_back(&r);
      std::string rooms = i16(static_cast<int>(list.size()));
      for (const Room* r : list) rooms += roomEntry(*r);
      out += frame(2003, rooms);
      break;
    }
    case 2007:
      hallOf_.erase(connection);
      out += frame(2008, i16(1));
      break;
    case 2009: {
      Member m;
      m.connection = connection;
      m.uid = uid;
      m.name = name;
      m.sex = in.s16();
      m.avatar = in.s32();
      m.level = in.s16();
      m.prof = in.s16();
      Room r;
      r.legionId = in.s32();
      r.legionName = in.s();
      r.cnd = in.s16();
      r.tower = in.s16();
      if (!in.ok) break;
      // A connection may be in one room at a time. The check comes before nextRoom_ is advanced,
      // so a refused request uses up no room id.
      if (roomOf(connection)) {
        out += frame(2010, i16(3) + i32(0));
        break;
      }
      r.id = nextRoom_++;
      r.leaderUid = uid;
      r.leaderName = name;
      r.members.push_back(m);
      rooms_[r.id] = r;
      out += frame(2010, i16(1) + i32(r.id));
      // Sent before the mates join, so the entry counts one member. The asker is left out because
      // 2010 has already told it the id.
      toHall(r.tower, 2004, roomEntry(r), connection);
      // Scripted mates walk in and get ready.
      static const nlohmann::json none;
      // Each key is tested first because the const operator[] of nlohmann::json must not be used
      // on a missing key; none gives the references something lasting to bind to.
      const nlohmann::json& block = rules.is_object() && rules.contains("teammaze") ? rules["teammaze"] : none;
      const nlohmann::json& mates = block.is_object() && block.contains("mates") ? block["mates"] : none;
      if (mates.is_array()) {
        // rooms_ holds a copy of r, so from here on changes must go through this reference to
        // last.
        Room& made = rooms_[r.id];
        for (const auto& mate : mates) {
          // A room holds three including the leader, so at most two mates come in, and an entry
          // that is not an object ends the list.
          if (made.members.size() >= 3 || !mate.is_object()) break;
          Member b;
          b.uid = mate.value("uid", "");
          b.name = mate.value("name", "");
          b.level = mate.value("level", 20);
          b.prof = mate.value("proficient", 1);
          b.avatar = mate.value("avatar", 0);
          made.members.push_back(b);
          // Each mate is announced first and reported ready second, so the client already knows
          // the uid that 2022 names.
          out += frame(2014, str(b.uid) + str(b.name) + i16(b.sex) + i32(b.avatar) + i16(b.level) + i16(b.prof));
          b.ready = 1;
          made.members.back().ready = 1;
          out += frame(2022, str(b.uid) + i16(1));
        }
      }
      break;
    }
    case 2011: {
      Member m;
      m.connection = connection;
      m.uid = uid;
      m.name = name;
      m.sex = in.s16();
      m.avatar = in.s32();
      m.level = in.s16();
      m.prof = in.s16();
      in.s32();  // legion id
      const int roomId = in.s32();
      // Not used, but it must be read so that a body lacking it counts as short.
      in.s16();
      if (!in.ok) break;
      auto it = rooms_.find(roomId);
      if (it == rooms_.end() || it->second.members.size() >= 3) {
        out += frame(2012, i16(2) + i32(roomId));
        break;
      }
      Room& r = it->second;
      out += frame(2012, i16(1) + i32(roomId));
      // Announced before the newcomer is added, so only those already inside get 2014; the
      // newcomer gets the whole list in 2013 instead.
      toRoom(r, 2014, str(m.uid) + str(m.name) + i16(m.sex) + i32(m.avatar) + i16(m.level) + i16(m.prof), -1);
      r.members.push_back(m);
      std::string list = i16(static_cast<int>(r.members.size())) + i32(r.id) + i16(r.tower);
      for (size_t i = 0; i < r.members.size(); ++i) list += memberEntry(r.members[i], i == 0);
      out += frame(2013, list);
      toHall(r.tower, 2005, i32(r.id) + i16(static_cast<int>(r.members.size())), -1);
      break;
    }
    case 2015:
      leave(connection, true);
      out += frame(2016, i16(1));
      break;
    case 2018: {
      const std::string target = in.s();
      in.s32();
      Room* r = roomOf(connection);
      if (!in.ok || !r || r->members.front().connection != connection) break;
      // The search starts at the second member, so the leader cannot remove itself this way.
      auto it = std::find_if(r->members.begin() + 1, r->members.end(), [&](const Member& m) { return m.uid == target; });
      if (it == r->members.end()) {
        out += frame(2019, i16(2));
        break;
      }
      // Kept before the erase: the removed member is no longer reached by toRoom and needs its own
      // 2020.
      const int kicked = it->connection;
      r->members.erase(it);
      if (kicked >= 0) deliver(kicked, frame(2020, str(target)));
      toRoom(*r, 2020, str(target), connection);
      out += frame(2019, i16(1));
      toHall(r->tower, 2005, i32(r->id) + i16(static_cast<int>(r->members.size())), -1);
      break;
    }
    case 2021: {
      const int state = in.s16();
      Room* r = roomOf(connection);
      if (!in.ok || !r) break;
      for (Member& m : r->members)
        if (m.connection == connection) m.ready = state;
      // Goes to the asker as well, which gets its own state back through the collected packets.
      toRoom(*r, 2022, str(uid) + i16(state), -1);
      break;
    }
    case 2023: {
      const std::string text = in.s();
      Room* r = roomOf(connection);
      if (!in.ok || !r) break;
      toRoom(*r, 2024, str(text) + i32(r->id), -1);
      // The hall gets the same notice as when a room is dissolved, but the room stays in rooms_ so
      // that later relays (2025) still find its members.
      toHall(r->tower, 2006, i32(r->id) + i16(1), -1);
      break;
    }
    case 2025: {
      const int code = in.s16();
      const int count = in.s32();
      const std::string text = in.s();
      Room* r = roomOf(connection);
      if (!in.ok || !r) break;
      ++relaysBy_[uid + "/" + std::to_string(code)];
      toRoom(*r, 2026, str(uid) + str(name) + i16(code) + i32(count) + str(text), connection);
      // Comes after the relay, so the others have the player's packet before the mate's move is
      // worked out.
      if (code == 2) walkMate(connection, rules);
      break;
    }
    case 2027:
      out += frame(2028, "");
      break;
    case 2029: {
      Room* r = roomOf(connection);
      if (!r) break;
      // Unlike leave, this does not dissolve the room when the first member goes, and the hall is
      // not told; the next member simply moves to the front.
      toRoom(*r, 2030, str(uid), connection);
      auto it = std::find_if(r->members.begin(), r->members.end(), [&](const Member& m) { return m.connection == connection; });
      r->members.erase(it);
      // A room with only scripted mates left has nobody to serve and is dropped.
      if (r->members.empty() || std::none_of(r->members.begin(), r->members.end(), [](const Member& m) {
            return m.connection >= 0;
          }))
        rooms_.erase(r->id);
      break;
    }
    default:
      break;
  }
  // Collected notices come before the direct answer: a leader still in the hall list who sends
  // 2015 gets 2006 first, then 2016.
  return heard + out;
}

namespace {

constexpr int kCells = 50;

// A cell holds the uids standing on it joined by '_', or the number 0 when empty. Anything but a
// string, and a cell outside the array, gives an empty list.
std::vector<std::string> uidsAt(const nlohmann::json& stance, int cell) {
  std::vector<std::string> out;
  if (!stance.is_array() || cell < 0 || cell >= static_cast<int>(stance.size()) || !stance[cell].is_string())
    return out;
  const std::string all = stance[cell].get<std::string>();
  size_t from = 0;
  while (from <= all.size()) {
    const size_t to = std::min(all.find('_', from), all.size());
    if (to > from) out.push_back(all.substr(from, to - from));
    from = to + 1;
  }
  return out;
}

void setUids(nlohmann::json& stance, int cell, const std::vector<std::string>& uids) {
  std::string joined;
  for (const std::string& u : uids) joined += (joined.empty() ? "" : "_") + u;
  // An empty cell is written as the number 0, not as an empty string, the form uidsAt reads as
  // nobody.
  stance[cell] = joined.empty() ? nlohmann::json(0) : nlohmann::json(joined);
}

// Takes uid off every cell and puts it on cell.
void moveTo(nlohmann::json& stance, const std::string& uid, int cell) {
  // A negative cell is how a missing parameter arrives here (number gives -1), and it leaves the
  // map as it is.
  if (!stance.is_array() || uid.empty() || cell < 0 || cell >= kCells) return;
  while (stance.size() < static_cast<size_t>(kCells)) stance.push_back(0);
  // Clearing each cell before placing keeps a uid from standing in two places. Moving "a" onto its
  // own cell "a_b" gives "b_a".
  for (int i = 0; i < kCells; ++i) {
    std::vector<std::string> at = uidsAt(stance, i);
    auto it = std::find(at.begin(), at.end(), uid);
    if (it == at.end()) continue;
    at.erase(it);
    setUids(stance, i, at);
  }
  std::vector<std::string> at = uidsAt(stance, cell);
  at.push_back(uid);
  setUids(stance, cell, at);
}

int number(const std::map<std::string, std::string>& params, const char* name) {
  auto it = params.find(name);
  return it == params.end() ? -1 : std::atoi(it->second.c_str());
}

}  // namespace

// The scenario's answers are fixed, so stance_ carries the positions from one request to the next;
// it is an array only while a maze is being played. A request that is not handled, or returns
// early, leaves body unchanged.
void TeamMazeHall::mapAnswer(const std::string& doValue, const std::map<std::string, std::string>& params,
                             std::string& body) {
  nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
  if (!answer.is_object() || !answer["data"].is_object()) return;
  nlohmann::json& data = answer["data"];
  std::lock_guard<std::mutex> lock(mutex_);
  if (doValue == "InTower") {
    // The first entry takes over the scenario's positions; entering again keeps the moved ones.
    if (!stance_.is_array()) {
      stance_ = data["Stance"];
      cleared_.clear();
      walked_ = 0;
    }
    data["Stance"] = stance_;
    for (int cell : cleared_)
      if (data["Grids"].is_array() && cell < static_cast<int>(data["Grids"].size())) data["Grids"][cell] = 1;
  } else if (doValue == "Move") {
    if (!stance_.is_array()) return;
    const int from = number(params, "cseat");
    const std::vector<std::string> there = uidsAt(stance_, from);
    // Only the first uid on the cell moves: with "a_b" on cell 3, cseat 3 and nseat 7 leave "b" on
    // 3 and put "a" on 7.
    if (!there.empty()) moveTo(stance_, there.front(), number(params, "nseat"));
    data["Stance"] = stance_;
  } else if (doValue == "Battle") {
    const int site = number(params, "siteid");
    nlohmann::json& ext = data["ExtData"];
    if (!ext.is_object() || site < 0 || site >= kCells) return;
    ext["NpcSite"] = site;
    ext["NewSite"] = site;
    // Only a player who survived the battle steps onto the cell and clears it; cleared cells show
    // as 1 in Grids at the next InTower.
    if (stance_.is_array() && ext["Uid"].is_string() && !ext.value("IsDie", false)) {
      moveTo(stance_, ext["Uid"].get<std::string>(), site);
      cleared_.push_back(site);
    }
  } else if (doValue == "Revive") {
    // A revive puts the player up where it fell.
    if (!stance_.is_array()) return;
    data["Stance"] = stance_;
  } else if (doValue == "Quit" || doValue == "Award") {
    // Back to null, so the next InTower starts again from the scenario's positions and the
    // scripted walks from the first.
    stance_ = nlohmann::json();
    cleared_.clear();
    walked_ = 0;
  } else {
    return;
  }
  body = answer.dump();
}

// Plays the next entry of the scenario's "walks", one for each relayed packet with code 2, until
// they run out. Called from handle with mutex_ held, so the packets end up in the asker's
// collected answer.
void TeamMazeHall::walkMate(int connection, const nlohmann::json& rules) {
  static const nlohmann::json none;
  const nlohmann::json& block = rules.is_object() && rules.contains("teammaze") ? rules["teammaze"] : none;
  const nlohmann::json& walks = block.is_object() && block.contains("walks") ? block["walks"] : none;
  if (!walks.is_array() || walked_ >= walks.size() || !stance_.is_array()) return;
  const nlohmann::json& walk = walks[walked_++];
  if (!walk.is_object()) return;
  const std::string uid = walk.value("uid", "");
  // The uid stands in when the mate is not listed or has no name.
  std::string name = uid;
  if (block.contains("mates") && block["mates"].is_array())
    for (const auto& m : block["mates"])
      if (m.is_object() && m.value("uid", "") == uid) name = m.value("name", uid);
  moveTo(stance_, uid, walk.value("to", -1));
  // The mate's move travels as the text of a 2026 relay and carries the whole map, so the client
  // needs no earlier state to apply it.
  const nlohmann::json move = {{"status", 1}, {"data", {{"Stance", stance_}, {"IsEvent", false}}}};
  deliver(connection, frame(2026, str(uid) + str(name) + i16(2) + i32(1) + str(move.dump())));
  if (walk.contains("say") && walk["say"].is_string())
    deliver(connection, frame(2026, str(uid) + str(name) + i16(1) + i32(1) + str(walk["say"].get<std::string>())));
}

// Speaks as any room member, scripted mates included, to everyone in the room, the speaker too. A
// uid that is in no room has no effect.
void TeamMazeHall::say(const std::string& uid, const std::string& text) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& [id, r] : rooms_)
    for (const Member& m : r.members)
      if (m.uid == uid) {
        toRoom(r, 2026, str(uid) + str(m.name) + i16(1) + i32(1) + str(text), -1);
        return;
      }
}

// Counts only 2025 packets that were complete and came from a room member, by "uid/code"; received
// counts each packet, even a short one. Lines from say and walkMate are in neither.
int TeamMazeHall::relayed(const std::string& uid, int code) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = relaysBy_.find(uid + "/" + std::to_string(code));
  return it == relaysBy_.end() ? 0 : it->second;
}

}  // namespace testsupport
