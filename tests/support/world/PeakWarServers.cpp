/*
 * Runs two local TCP servers from a scenario's peakwar.json: one queues players and pairs them,
 * the other carries their battle. A pairing makes a Battle and tells the players the fight port;
 * they and any watchers enter it there with 5004, and it starts once both sides are in. Both
 * handlers cut the incoming bytes into frames and take mutex_ anew for each frame, because the
 * servers share the battles, counters and journal. The private helpers that change this state
 * expect the lock to be held already. A registry keyed by World owns the instances.
 */
#include "support/world/PeakWarServers.h"

#include <cstdint>
#include <utility>

#include "platform/codec/Zlib.h"
#include "platform/core/Concat.h"
#include "support/FakeTcpServer.h"

namespace testsupport {

namespace {

// The servers' framing: a 32-bit little-endian length of type and body,
// the 16-bit type, the body; strings as a 16-bit length and the bytes.
std::string i16(int v) {
  // Low byte first: 300 becomes 2c 01. Values from 32768 to 65535 keep their bits, which lets str
  // pass its full length range.
  return {static_cast<char>(v & 0xff), static_cast<char>((static_cast<uint16_t>(v) >> 8) & 0xff)};
}
std::string i32(int32_t v) {
  std::string out;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff));
  return out;
}
// Longer text is cut at 65535 bytes, the most the length field can state.
std::string str(const std::string& s) {
  const size_t n = s.size() > 65535 ? 65535 : s.size();
  return i16(static_cast<int>(n)) + s.substr(0, n);
}
// The length counts the two bytes of the type but not its own four: frame(4001, i16(1)) is 04 00
// 00 00, a1 0f, 01 00.
std::string frame(int type, const std::string& body) { return i32(static_cast<int32_t>(body.size() + 2)) + i16(type) + body; }

// A reader over one frame body; a read past the end leaves ok false.
struct Body {
  // Only a reference, so the string has to outlive the reader.
  const std::string& b;
  size_t at = 0;
  bool ok = true;
  int32_t int32() {
    // A failed read gives 0 and does not move on. Callers can therefore read all fields in a row
    // and check ok once at the end.
    if (at + 4 > b.size()) return ok = false, 0;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])) << (8 * i);
    at += 4;
    return static_cast<int32_t>(v);
  }
  int16_t int16() {
    if (at + 2 > b.size()) return ok = false, 0;
    const int16_t v = static_cast<int16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
    at += 2;
    return v;
  }
  std::string text() {
    // Read as unsigned, so that lengths above 32767 do not turn negative.
    const int n = static_cast<uint16_t>(int16());
    if (!ok || at + static_cast<size_t>(n) > b.size()) return ok = false, std::string();
    std::string s = b.substr(at, static_cast<size_t>(n));
    at += static_cast<size_t>(n);
    return s;
  }
};

// A login (4000, 5000): uid, nickname, host, time, signature.
bool readLogin(Body& body, std::string& uid, std::string& nick, std::string& host) {
  // The last two fields are read only to notice a frame that ends early. On false the three
  // outputs may be partly filled, so callers drop them.
  uid = body.text();
  nick = body.text();
  host = body.text();
  body.int32();
  body.text();
  return body.ok;
}

// Takes whole frames off pending and calls each(type, body).
template <typename F>
void frames(std::string& pending, F each) {
  // Six bytes hold the length and the type, the least a frame can have.
  while (pending.size() >= 6) {
    Body head{pending};
    const uint32_t length = static_cast<uint32_t>(head.int32());
    // With a length that cannot be right there is no telling where the next frame begins, so
    // everything pending is dropped. A negative length becomes a huge unsigned one and ends here
    // too.
    if (length < 2 || length > (1u << 20)) {
      pending.clear();
      return;
    }
    // The rest of the frame has not arrived: its start stays in pending for the next call.
    if (pending.size() < 4 + length) return;
    const int type = static_cast<uint16_t>(head.int16());
    const std::string body = pending.substr(6, length - 2);
    // Taken off before the call, and body is a copy, so each may itself clear pending.
    pending.erase(0, 4 + length);
    each(type, body);
  }
}

// The battle payload: flag, byte count, the bytes (zlib or plain).
std::string payload(const std::string& json, bool zlib) {
  platform::Bytes bytes(json.begin(), json.end());
  if (zlib) {
    auto packed = platform::Zlib::compress(bytes);
    if (packed) bytes = std::move(packed.value());
  }
  // The count is of the bytes as sent, after any compression.
  return i16(zlib ? 1 : 0) + i32(static_cast<int32_t>(bytes.size())) + std::string(bytes.begin(), bytes.end());
}

// This and the registry are made on first use, so their order against other static objects does
// not matter.
std::mutex& registryMutex() {
  static std::mutex m;
  return m;
}
std::map<const World*, std::unique_ptr<PeakWarServers>>& registry() {
  static std::map<const World*, std::unique_ptr<PeakWarServers>> r;
  return r;
}

// Takes text only: a number under the key gives the fallback, as a missing key does.
std::string field(const nlohmann::json& j, const char* key, const char* fallback) {
  return j.is_object() && j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string(fallback);
}

}  // namespace

PeakWarServers::PeakWarServers(Read read, nlohmann::json rules)
    : read_(std::move(read)), rules_(std::move(rules)) {
  // Rules that could not be parsed count as empty ones; the value() lookups further down would
  // throw on anything but an object.
  if (!rules_.is_object()) rules_ = nlohmann::json::object();
  match_ = std::make_unique<FakeTcpServer>();
  fight_ = std::make_unique<FakeTcpServer>();
  // The handlers keep this pointer, so the object must not move while the servers live.
  match_->setDataHandler([this](int connection, std::string& pending) { return matchReply(connection, pending); });
  fight_->setDataHandler([this](int connection, std::string& pending) { return fightReply(connection, pending); });
}

PeakWarServers::~PeakWarServers() {
  // The servers' threads stop before the state they read goes.
  match_.reset();
  fight_.reset();
}

int PeakWarServers::matchPort() const { return match_ ? match_->port() : 0; }
int PeakWarServers::fightPort() const { return fight_ ? fight_->port() : 0; }

void PeakWarServers::attach(const World* world, Read read) {
  std::string text;
  // A scenario without this file gets no servers, and of() then gives null for its world.
  if (!read("peakwar.json", text)) return;
  // Built before the registry lock is taken, so that reading the rules and setting up the servers
  // do not hold up other worlds.
  auto servers = std::make_unique<PeakWarServers>(read, nlohmann::json::parse(text, nullptr, false));
  std::lock_guard<std::mutex> lock(registryMutex());
  registry()[world] = std::move(servers);
}

void PeakWarServers::detach(const World* world) {
  // Declared outside the locked block so that the servers are torn down after the lock is
  // released; stopping their threads would otherwise block the whole registry.
  std::unique_ptr<PeakWarServers> gone;
  {
    std::lock_guard<std::mutex> lock(registryMutex());
    auto it = registry().find(world);
    if (it == registry().end()) return;
    gone = std::move(it->second);
    registry().erase(it);
  }
}

// The registry keeps ownership: the pointer is good until detach, or until another attach for the
// same world.
PeakWarServers* PeakWarServers::of(const World& world) {
  std::lock_guard<std::mutex> lock(registryMutex());
  auto it = registry().find(&world);
  return it == registry().end() ? nullptr : it->second.get();
}

// Both servers count into the same map. A frame counts as soon as it arrives, even if it is
// refused afterwards.
int PeakWarServers::received(int type) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = received_.find(type);
  return it == received_.end() ? 0 : it->second;
}

bool PeakWarServers::started(const std::string& battleId) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const Battle& b : battles_)
    if (b.id == battleId) return b.started;
  return false;
}

// One line per entry, such as "match c1 < 4004 x3": server, connection, direction, types, and the
// count when above 1.
std::string PeakWarServers::journal() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::string out;
  for (const Noted& n : journal_) out += n.line + (n.times > 1 ? " x" + std::to_string(n.times) : "") + "\n";
  return out;
}

// Called with the lock held. Heartbeats are left out, and a line that
// repeats one of the last few counts there ("x12").
void PeakWarServers::note(const char* server, int connection, char way, const std::string& what) {
  if (what == "4002" || what == "4003" || what == "5002" || what == "5003") return;
  const std::string line = std::string(server) + " c" + std::to_string(connection) + " " + way + " " + what;
  // Looks at the last four lines at most, so two clients that take turns repeating themselves
  // still fold into their own lines.
  for (size_t back = 0; back < 4 && back < journal_.size(); ++back) {
    Noted& n = journal_[journal_.size() - 1 - back];
    if (n.line == line) return void(++n.times);
  }
  constexpr size_t kKept = 4000;
  // Drops the second quarter: of 4000 lines, 1000 to 1999 go, which keeps the first 1000 and the
  // latest 2000.
  if (journal_.size() >= kKept) journal_.erase(journal_.begin() + kKept / 4, journal_.begin() + kKept / 2);
  journal_.push_back({line, 1});
}

// The types of the whole frames in bytes, as one line.
void PeakWarServers::noteOut(const char* server, int connection, const std::string& bytes) {
  if (bytes.empty()) return;
  // frames eats what it is given, so it works on a copy and the bytes to send stay whole.
  std::string copy = bytes, types;
  frames(copy, [&](int type, const std::string&) {
    types += platform::concat(types.empty() ? "" : " ", std::to_string(type));
  });
  note(server, connection, '>', types);
}

// The uuid is the host followed by the uid, as built at 5004; -1 means that no player entry came
// from it.
int PeakWarServers::reconnectOf(const std::string& uuid) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = reconnect_.find(uuid);
  return it == reconnect_.end() ? -1 : it->second;
}

// --- the match server ---

std::string PeakWarServers::matchReply(int connection, std::string& pending) {
  std::string replies;
  // A return inside the lambda ends only the current frame; the frames after it are still handled,
  // and replies keeps what was added.
  frames(pending, [&](int type, const std::string& bytes) {
    Body body{bytes};
    std::lock_guard<std::mutex> lock(mutex_);
    ++received_[type];
    note("match", connection, '<', std::to_string(type));
    switch (type) {
      case 4000:
        if (Login l; readLogin(body, l.uid, l.nick, l.host))
          matchLogins_[connection] = l;
        else
          return;
        replies += frame(4001, i16(1));
        break;
      case 4002:
        replies += frame(4003, "");
        // A player still in the queue hears that it is still being matched.
        for (int waiting : queue_)
          if (waiting == connection) replies += frame(4006, i16(1));
        break;
      case 4004:
      case 4005: {
        // Queueing needs a login on the same connection, since matched takes the names from it.
        if (!matchLogins_.count(connection)) {
          replies += frame(5, i32(1));
          return;
        }
        // Answered before the look into the queue, so a repeated request is confirmed again but
        // does not queue the player twice.
        replies += frame(4006, i16(1));
        for (int waiting : queue_)
          if (waiting == connection) return;
        queue_.push_back(connection);
        if (queue_.size() >= 2) {
          const int first = queue_[0], second = queue_[1];
          queue_.erase(queue_.begin(), queue_.begin() + 2);
          matched(first, second);
        } else if (rules_.contains("opponent") && rules_["opponent"].is_object()) {
          // Nobody else is waiting, but the scenario has an opponent: the player is paired with it
          // at once (-1) and does not wait.
          queue_.clear();
          matched(connection, -1);
        }
        break;
      }
      default:
        break;
    }
  });
  // The lock taken for each frame is free again here, and noteOut needs it held.
  std::lock_guard<std::mutex> lock(mutex_);
  noteOut("match", connection, replies);
  return replies;
}

// Called with the lock held: a battle for the two (second -1: the scripted
// opponent), announced to each real player.
void PeakWarServers::matched(int first, int second) {
  Battle b;
  // Numbered from the battles so far: the first is "W1" with the sign "bs-W1". A scenario can
  // therefore name a battle before it exists.
  b.id = platform::concat("W", std::to_string(battles_.size() + 1));
  b.bsign = "bs-" + b.id;
  b.time = 1700000200 + static_cast<int>(battles_.size());
  b.held = rules_.value("holdForWatcher", false);
  auto sideOf = [&](int connection, Side& s) {
    if (connection >= 0) {
      const Login& l = matchLogins_[connection];
      s.nick = l.nick;
      s.host = l.host;
      s.uuid = l.host + l.uid;
    } else {
      const nlohmann::json& o = rules_["opponent"];
      s.nick = field(o, "nick", "Rival");
      s.host = field(o, "host", "127.0.0.1");
      s.uuid = s.host + field(o, "uid", "900001");
      // The scripted side sends nothing, so it counts as entered from the start and the battle
      // begins when the real player comes in.
      s.entered = true;
      s.chose = true;
    }
  };
  // The scenario may name the player who attacks whoever queued first.
  const std::string attacker = field(rules_, "attacker", "");
  // sides[0] is the attacker. The swap is only for two real players; against the scripted opponent
  // the real one attacks.
  if (second >= 0 && !attacker.empty() && matchLogins_[second].uid == attacker) std::swap(first, second);
  sideOf(first, b.sides[0]);
  sideOf(second, b.sides[1]);
  // Built after the sides are set, as it lists the attacker before the defender.
  const std::string found = str("127.0.0.1") + i32(fightPort()) + i32(b.time) + str("fs-" + b.id) + str(b.id) +
                            str(b.bsign) + str(b.sides[0].uuid) + str(b.sides[0].nick) + str(b.sides[0].host) +
                            str(b.sides[1].uuid) + str(b.sides[1].nick) + str(b.sides[1].host);
  // Watchers who asked for this id too early join now; they hear nothing until the battle starts.
  if (auto early = waitingWatchers_.find(b.id); early != waitingWatchers_.end()) {
    b.watchers = std::move(early->second);
    waitingWatchers_.erase(early);
  }
  battles_.push_back(std::move(b));
  // Sent directly and not through the replies, because one of the two is on another connection
  // than the one being answered.
  for (int c : {first, second})
    if (c >= 0 && match_->isOpen(c)) {
      noteOut("match", c, frame(4008, found));
      match_->send(c, frame(4008, found));
    }
}

// --- the fight server ---

std::string PeakWarServers::record(const Battle& b, const char* key) const {
  // The rules may name another file under the key; if not, the scenario's ordinary fight answers
  // serve as the template.
  const std::string file = field(rules_, key, std::string(key) == "battle" ? "game/fight.PvpGetCurrentData.json"
                                                                            : "game/fight.PvpDealCard.json");
  std::string text;
  nlohmann::json answer;
  if (read_(file, text)) answer = nlohmann::json::parse(text, nullptr, false);
  // Without a usable file the record is an empty successful answer, into which the fields below
  // are still written.
  if (!answer.is_object()) answer = {{"status", 1}, {"data", nlohmann::json::object()}};
  nlohmann::json& data = answer["data"];
  if (!data.is_object()) data = nlohmann::json::object();
  data["BattleId"] = b.id;
  if (std::string(key) == "battle") {
    data["Win"] = 0;
    // The template's players are overwritten with the real ones, so the ids match those in the
    // match announcement and in later frames.
    data["FirstUUID"] = b.sides[0].uuid;
    const char* players[] = {"AttackPlayer", "DefendPlayer"};
    for (int i = 0; i < 2; ++i) {
      nlohmann::json& p = data[players[i]];
      if (!p.is_object()) p = nlohmann::json::object();
      p["UUID"] = b.sides[i].uuid;
      p["NickName"] = b.sides[i].nick;
    }
  }
  return answer.dump();
}

// Sent compressed, while the rounds at 5009 go out plain; the flag in the payload tells the two
// apart.
std::string PeakWarServers::startOf(const Battle& b) const { return payload(record(b, "battle"), true); }

// side is 0 or 1 for a player and -1 for a watcher, and is left alone when nothing is found. Use
// the pointer only while the lock is held, as new battles are added to the same list.
PeakWarServers::Battle* PeakWarServers::battleOf(int connection, int* side) {
  for (Battle& b : battles_) {
    for (int i = 0; i < 2; ++i)
      if (b.sides[i].connection == connection) {
        if (side) *side = i;
        return &b;
      }
    for (int w : b.watchers)
      if (w == connection) {
        if (side) *side = -1;
        return &b;
      }
  }
  return nullptr;
}

void PeakWarServers::sendFight(int connection, const std::string& bytes) {
  // Covers the scripted side and a player who was cut, whose connection is -1, as well as clients
  // that have left.
  if (connection < 0 || !fight_->isOpen(connection)) return;
  noteOut("fight", connection, bytes);
  fight_->send(connection, bytes);
}

void PeakWarServers::toBattle(Battle& b, const std::string& bytes, int except) {
  for (const Side& s : b.sides)
    if (s.connection != except) sendFight(s.connection, bytes);
  for (int w : b.watchers)
    if (w != except) sendFight(w, bytes);
}

// A watcher in a running battle: the entry, the record, the comments so
// far; the first one lets held reports go.
void PeakWarServers::watcherIn(Battle& b, int connection) {
  std::string out = frame(5005, i32(1)) + frame(5006, startOf(b));
  for (const nlohmann::json& c : rules_.value("comments", nlohmann::json::array()))
    out += frame(5014, str(field(c, "uid", "0")) + str(field(c, "nick", "")) + str(field(c, "text", "")));
  sendFight(connection, out);
  if (!b.held) return;
  // From here on the state reports at 5007 go straight out.
  b.held = false;
  for (const std::string& r : b.heldReports) toBattle(b, r);
  b.heldReports.clear();
}

std::string PeakWarServers::fightReply(int connection, std::string& pending) {
  std::string replies;
  frames(pending, [&](int type, const std::string& bytes) {
    Body body{bytes};
    std::lock_guard<std::mutex> lock(mutex_);
    ++received_[type];
    note("fight", connection, '<', std::to_string(type));
    int side = -1;
    switch (type) {
      case 5000:
        if (Login l; readLogin(body, l.uid, l.nick, l.host))
          fightLogins_[connection] = l;
        else
          return;
        replies += frame(5001, i16(1));
        break;
      case 5002:
        replies += frame(5003, "");
        break;
      case 5004: {
        // The fields have to be read in their order to reach the battle id, type and reconnect
        // value; whether all were there is checked once, below.
        body.int32();
        body.text();
        body.text();
        const std::string id = body.text();
        body.text();
        const int32_t battleType = body.int32();
        const int32_t reconnect = body.int32();
        auto login = fightLogins_.find(connection);
        Battle* b = nullptr;
        for (Battle& each : battles_)
          if (each.id == id) b = &each;
        note("fight", connection, '<', "5004 " + id + " type " + std::to_string(battleType) + " reconnect " +
                                           std::to_string(reconnect) + (b ? "" : " (no such battle)"));
        // Has to come before the refusal below, which would turn this watcher away for the missing
        // battle. No answer is sent for now.
        if (body.ok && login != fightLogins_.end() && !b && battleType == 3 && rules_.value("holdForWatcher", false)) {
          // A watcher early for the battle the scenario waits on: in once
          // it starts.
          waitingWatchers_[id].push_back(connection);
          return;
        }
        // 5005 carries 1 for an entry and 5 for a refusal; a battle whose rounds have gone out
        // takes nobody in.
        if (!body.ok || login == fightLogins_.end() || !b || b->over) {
          replies += frame(5005, i32(5));
          return;
        }
        if (battleType == 3) {
          b->watchers.push_back(connection);
          if (b->started) watcherIn(*b, connection);  // else when both sides are in
          return;
        }
        const std::string uuid = login->second.host + login->second.uid;
        // Kept before the side is checked, so reconnectOf also knows a player who is refused next.
        // A later entry replaces the value.
        reconnect_[uuid] = reconnect;
        // The player is known by host and uid and not by connection, so one who comes back on a
        // new connection finds the old side again.
        int i = b->sides[0].uuid == uuid ? 0 : b->sides[1].uuid == uuid ? 1 : -1;
        if (i < 0) {
          replies += frame(5005, i32(5));
          return;
        }
        // Replaces the connection of an earlier entry, so frames for this side go to the new one
        // from here on.
        b->sides[i].connection = connection;
        replies += frame(5005, i32(1));
        if (b->started) {
          // Back after a cut: the running battle, and online again.
          replies += frame(5015, startOf(*b));
          toBattle(*b, frame(5012, str(uuid) + i16(1)), connection);
          return;
        }
        b->sides[i].entered = true;
        // The first to enter has only the 5005 for now; the start follows when the other side is
        // in.
        if (!b->sides[0].entered || !b->sides[1].entered) return;
        b->started = true;
        const std::string start = frame(5006, startOf(*b));
        for (const Side& s : b->sides) {
          if (s.connection == connection)
            replies += start;  // after its 5005
          else
            sendFight(s.connection, start);
        }
        // Watchers get their entry and the record only now, after the start has been sent to the
        // other side.
        for (int w : b->watchers) watcherIn(*b, w);
        break;
      }
      case 5007: {
        body.int32();
        Battle* b = battleOf(connection, &side);
        if (!b || side < 0 || b->over) return;
        // The scenario can cut the attacker at the first state report; dropped keeps this to one
        // time, so the battle goes on when the player returns. The side's connection is cleared
        // before the 5012 goes out, which therefore reaches only the others.
        if (side == 0 && rules_.value("drop", std::string()) == "attacker" && !b->dropped) {
          b->dropped = true;
          b->sides[0].connection = -1;
          toBattle(*b, frame(5012, str(b->sides[0].uuid) + i16(2)));
          note("fight", connection, '-', "cut");
          fight_->closeConnection(connection);
          // Whatever else the cut client had sent is thrown away, which also ends the loop in
          // frames.
          pending.clear();
          return;
        }
        std::string reports = frame(5008, str(b->sides[side].uuid) + i16(1));
        const Side& other = b->sides[1 - side];
        // Before the rounds are dealt only the scripted opponent has chose set, so this is its
        // report, given along with the player's.
        if (other.connection < 0 && other.chose) reports += frame(5008, str(other.uuid) + i16(1));
        if (b->held) {
          // A client repeats its state until it hears it played: one held
          // report a side is enough.
          if (!b->sides[side].heldReport) b->heldReports.push_back(reports);
          b->sides[side].heldReport = true;
          return;
        }
        toBattle(*b, reports);
        break;
      }
      case 5009: {
        body.text();
        body.int32();
        Battle* b = battleOf(connection, &side);
        if (!b || side < 0 || b->over) return;
        // The side whose turn it is has dealt: the rounds go to everyone.
        b->sides[side].chose = true;
        // Set together with chose: a second deal, later state reports and new entries are turned
        // away from now on.
        b->over = true;
        toBattle(*b, frame(5010, str(b->sides[side].uuid) + payload(record(*b, "rounds"), false)));
        break;
      }
      case 5011: {
        const int16_t status = body.int16();
        Battle* b = battleOf(connection, &side);
        if (!b || side < 0 || !body.ok) return;
        // The sender is left out, as it knows its own state; only a player's status is passed on,
        // not a watcher's.
        toBattle(*b, frame(5012, str(b->sides[side].uuid) + i16(status)), connection);
        break;
      }
      case 5013: {
        const std::string text = body.text();
        Battle* b = battleOf(connection, &side);
        auto login = fightLogins_.find(connection);
        // The side is not checked, so watchers may comment too. The line goes back to its sender
        // as well.
        if (!b || !body.ok || login == fightLogins_.end()) return;
        toBattle(*b, frame(5014, str(login->second.host + login->second.uid) + str(login->second.nick) + str(text)));
        break;
      }
      default:
        break;
    }
  });
  std::lock_guard<std::mutex> lock(mutex_);
  noteOut("fight", connection, replies);
  return replies;
}

}  // namespace testsupport
