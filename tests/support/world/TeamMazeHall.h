#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

class World;

// The chat endpoint's team-maze lobby of the local world: halls by tower,
// rooms with their players and ready marks, and the relay of the run's
// packets to the room. It keeps membership only, as a chat server relays
// it; the scenario's "teammaze" block of chat.json can name scripted mates
// ({"mates": [{"uid", "name", "level", "proficient"}]}) who join every room
// a player creates, one per second the client asks, and mark themselves
// ready.
//
// It also keeps the run of the map ("towerdup.php"): who stands where and
// which monsters are beaten, so that the scenario's fixed answers follow the
// player's moves and battles. When the player relays a move, the next of the
// block's scripted "walks" ({"uid", "to", "say"}) answers it: that mate
// steps onto "to" and relays the move (and "say" as a chat line).
class TeamMazeHall {
 public:
  // Sends bytes to a connection (another player than the one speaking).
  using Send = std::function<void(int connection, const std::string& bytes)>;

  explicit TeamMazeHall(Send send) : send_(std::move(send)) {}

  // The hall of a world's chat endpoint, made when the endpoint starts.
  static void attach(const World* world, Send send);
  static void detach(const World* world);
  static TeamMazeHall* of(const World& world);

  // One lobby packet of a connection (user id and nickname of its login);
  // returns the replies to that connection and sends what others hear.
  std::string handle(int connection, const std::string& uid, const std::string& name, int id,
                     const std::string& body, const nlohmann::json& rules);
  void dropConnection(int connection);
  // Brings a map answer of the scenario in line with the run: InTower
  // starts it (or shows it as it stands), Move moves the player from
  // "cseat" to "nseat", Battle fights the monster on "siteid", Revive puts
  // the player up where it stands.
  void mapAnswer(const std::string& doValue, const std::map<std::string, std::string>& params, std::string& body);
  // Frames the client sent, by id (tests).
  int received(int id) const;

 private:
  struct Member {
    int connection = -1;  // -1 for a scripted mate
    std::string uid, name;
    int sex = 0, avatar = 0, level = 1, prof = 0, ready = 2;
  };
  struct Room {
    int id = 0;
    int tower = 0;
    std::string leaderUid, leaderName, legionName;
    int legionId = 0, cnd = 0;
    std::vector<Member> members;
  };

  std::string roomEntry(const Room& r) const;
  std::string memberEntry(const Member& m, bool leader) const;
  void toRoom(const Room& r, int id, const std::string& body, int except);
  void toHall(int tower, int id, const std::string& body, int except);
  Room* roomOf(int connection);
  void leave(int connection, bool fromRoom);
  // Bytes for a connection: while a packet is handled, what its sender hears
  // goes before the reply, in one write with it, as a server answers what
  // it read (written apart, the hall's news reached the client before the
  // reply, which a headless run then met a frame later on some runs);
  // others get theirs at once.
  void deliver(int connection, const std::string& bytes);

  Send send_;
  int asker_ = -1;
  std::string* askerHeard_ = nullptr;
  mutable std::mutex mutex_;
  std::map<int, int> hallOf_;  // connection -> tower
  std::map<int, Room> rooms_;
  std::map<int, int> received_;
  int nextRoom_ = 1001;
  // The run: the stance by cell, the beaten monsters, the walks taken.
  nlohmann::json stance_;
  std::vector<int> cleared_;
  size_t walked_ = 0;
  void walkMate(int connection, const nlohmann::json& rules);
  // Relays sent, by "<uid>/<code>".
  std::map<std::string, int> relaysBy_;

 public:
  // A chat line of a room member, as the relay sends it, to every player in
  // that member's room (tests that lead several clients through one run).
  void say(const std::string& uid, const std::string& text);
  // Map relays (2025) that a member sent with that code.
  int relayed(const std::string& uid, int code) const;
};

}  // namespace testsupport
