#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

class FakeTcpServer;
class World;

// The peak war's match and fight servers of the local world, two TCP
// servers on 127.0.0.1 that a world whose scenario has "peakwar.json"
// starts beside its chat endpoint. The world's answers name them through
// "{{PEAKWAR_MATCH_PORT}}" and "{{PEAKWAR_FIGHT_PORT}}".
//
// The match server logs players in (4000), answers heartbeats, and puts a
// player who asks to be matched (4004, 4005) in the queue (4006, again at
// each of its heartbeats while it waits): two
// players in the queue are matched to each other (4008, the first one
// attacking). When the scenario names an "opponent" ({"uid", "nick",
// "host"}), one player alone is matched against that scripted opponent at
// once.
//
// The fight server logs players in (5000), enters them into the battle
// 4008 named (5004, answered 5005 with 1, or 5 for a battle it does not
// hold), and once both sides are in sends each the battle record (5006,
// zlib-compressed) built from the scenario's "battle" answer (a game file,
// by default the live duel's current data) with the two sides' ids. Each
// side's playback state (5007) is reported to everyone in the battle as
// played (5008), the scripted opponent's at once beside it; once the side
// whose turn it is has chosen its cards (5009) the scenario's "rounds"
// answer goes to all (5010), whose decided result ends the battle. Online states (5011)
// go to the others (5012), chat lines (5013) to all (5014). A watcher
// (battle type 3) who enters a running battle gets its record and the
// scenario's "comments" ([{"uid", "nick", "text"}]) as chat lines; with
// "holdForWatcher" one who comes before the battle waits for its start.
//
// Scenario switches: "attacker": "<uid>" makes that player the attacker
// (the side that deals first) whichever of the two queued first;
// "holdForWatcher": true keeps the first turn's played
// reports back until a watcher has entered; "drop": "attacker" cuts the
// attacker's fight connection at its first playback state, reports it
// offline (5012 status 2) to the others, and answers the re-entry (5004
// with reconnect 1) with the running battle (5015) and an online report.
class PeakWarServers {
 public:
  // Reads a scenario file (after the world's replacements).
  using Read = std::function<bool(const std::string& relative, std::string& out)>;

  PeakWarServers(Read read, nlohmann::json rules);
  ~PeakWarServers();
  PeakWarServers(const PeakWarServers&) = delete;
  PeakWarServers& operator=(const PeakWarServers&) = delete;

  bool ok() const { return matchPort() > 0 && fightPort() > 0; }
  int matchPort() const;
  int fightPort() const;

  // The servers of a world, started when its scenario has "peakwar.json".
  static void attach(const World* world, Read read);
  static void detach(const World* world);
  static PeakWarServers* of(const World& world);

  // How many packets of that type each server has received (tests).
  int received(int type) const;
  // Whether the battle of that id has started (both sides in).
  bool started(const std::string& battleId) const;
  // The last 5004 entry's reconnect value by side id (-1 for none).
  int reconnectOf(const std::string& uuid) const;
  // What went in and out but heartbeats, one line a packet ("fight c3 <
  // 5007", "fight c3 > 5008 5008"), repeats counted; the first thousand
  // and the last lines kept: a failing run prints it.
  std::string journal() const;

 private:
  struct Side {
    std::string uuid, nick, host;
    int connection = -1;  // -1: the scripted opponent, or a side that is away
    bool entered = false;
    bool chose = false;
    bool heldReport = false;  // its played report waits for a watcher
  };
  struct Battle {
    std::string id, bsign;
    int time = 0;
    Side sides[2];
    std::vector<int> watchers;
    bool started = false;
    bool over = false;
    bool dropped = false;
    bool held = false;   // played reports held back for a watcher
    std::vector<std::string> heldReports;
    int turn = 0;
  };
  struct Login {
    std::string uid, nick, host;
  };

  std::string matchReply(int connection, std::string& pending);
  std::string fightReply(int connection, std::string& pending);
  void matched(int first, int second);
  std::string record(const Battle& b, const char* file) const;
  std::string startOf(const Battle& b) const;
  Battle* battleOf(int connection, int* side);
  void toBattle(Battle& b, const std::string& bytes, int except = -2);
  void sendFight(int connection, const std::string& bytes);
  void watcherIn(Battle& b, int connection);
  void note(const char* server, int connection, char way, const std::string& what);
  void noteOut(const char* server, int connection, const std::string& bytes);

  Read read_;
  nlohmann::json rules_;
  std::unique_ptr<FakeTcpServer> match_;
  std::unique_ptr<FakeTcpServer> fight_;
  mutable std::mutex mutex_;
  std::map<int, Login> matchLogins_;
  std::map<int, Login> fightLogins_;
  std::vector<int> queue_;
  std::vector<Battle> battles_;
  std::map<int, int> received_;
  std::map<std::string, int> reconnect_;
  std::map<std::string, std::vector<int>> waitingWatchers_;  // by battle id
  struct Noted {
    std::string line;
    int times = 1;
  };
  std::vector<Noted> journal_;  // the first quarter is kept when it fills
};

}  // namespace testsupport
