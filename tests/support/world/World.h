#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace testsupport {

class FakeTcpServer;
class PvpSeason;
class LegionWorld;
class WorldState;
struct PictureHints;

// The local game world: one HTTP server on 127.0.0.1 that plays the
// passport, the game server and the content server, and a chat endpoint
// beside it. Every answer comes from a scenario folder; several folders may
// be layered, the later ones first (a variant folder holds only what it
// changes). It replays answers and draws pictures and holds no game rules;
// the little it remembers (saved decks, enhanced levels, the friend requests
// answered so far: an agreed or refused request leaves the request list, an
// agreed one joins the friend list) is in WorldState and friendState, and
// where the player stands in the war-zone season in PvpSeason.
//
// Scenario folder:
//   passport/<serviceName>.json   answer of a passport service call
//   game/<script>.<do>.json       answer of "<script>.php?do=<do>" under /game/
//   game/<script>.<do>.<id>.json  the same for a request whose MapStageDetailId is <id>
//   game/<script>.<do>.Layer<n>.json  the same for a request with "Layer" n
//   game/<script>.<do>.nth<n>.json    the same for its n-th time only
//   game2/<file>                  the second player's answer where it differs
//                                 (a client with secondPlayerSettings())
//   game/<script>.json            the same for any "do" of that script
//   game/_default.json            any other game request (absent: 404)
//   web/<name>                    pages under /web/ (the terms page, the
//                                 passport's web login page)
//   chat.json                     {"lines": [{"type": n, "uid": "0", "name": "System",
//                                   "channel": "chat_world" | "private": true, "text": "..."}],
//                                  "replies": {"<packet id>": [{"id": n, "body": "bytes"}]}}
//                                 (the endpoint accepts logins, answers heartbeats and
//                                 relays lines back; "lines" follow each login; "replies"
//                                 replace the built-in answer to that packet id)
// Event banners under /game/public/activity/ are drawn by their name.
//                                 "pushes": [{"after": "<script>.<do>", "nth": n, "lines": [...]}]
//                                 are written to every chat connection before the world's
//                                 answer to that game request is sent (its n-th time only, when
//                                 "nth" is given); with "to": "asker" only to the chat
//                                 login of the player who made it (the user id its
//                                 user.GetUserinfo answer gave); an HP push (type 104)
//                                 also sets the HP the world boss's data shows from then on
// Pictures under /game/public/swf/ are drawn on request (no file needed),
// as generated art that follows the scenario's cards, runes and maps
// (WorldPictures).
// In every answer "{{ROOT}}" becomes "http://127.0.0.1:<port>/" and
// "{{CHAT_PORT}}" the chat port.
//   battle/...                    a cross-server battle server of its own:
//                                 a second world on its own HTTP and chat
//                                 ports that serves the "battle" folders of
//                                 the scenario (laid out as above, with its
//                                 own request log and chat.json); the main
//                                 world's answers name it with
//                                 "{{BATTLE_ROOT}}" and "{{BATTLE_CHAT_PORT}}"
class World {
 public:
  struct Request {
    std::string method;
    std::string path;                           // without the query
    std::string query;                          // raw, without '?'
    std::map<std::string, std::string> params;  // query and form parameters, decoded (first of a name)
    std::string body;
    // The passport call's service name, or "" for other requests.
    std::string service;
    // What the world answered from: a file of the scenario, "picture", or "" (404).
    std::string source;
  };

  explicit World(std::vector<std::string> scenarioDirs);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // False (with the reason in error()) when a port could not be had.
  bool ok() const { return port_ > 0 && chatPort_ > 0 && (!battle_ || battle_->ok()); }
  const std::string& error() const { return error_; }
  int port() const { return port_; }
  int chatPort() const { return chatPort_; }
  // "http://127.0.0.1:<port>/" followed by path.
  std::string url(const std::string& path = "") const;

  // The client settings that point every server of the client at this
  // world, as NAME=VALUE texts for --set.
  std::vector<std::string> clientSettings() const;
  // The same for a second player in this world: its game requests go under
  // /game2/, are answered from "game2/" files first, and the pushes after
  // them are named "2/<script>.<do>" in chat.json; its passport calls go
  // under /pass2/, whose answers name the game server under /game2/.
  std::vector<std::string> secondPlayerSettings() const;

  std::vector<Request> requests() const;
  // Requests to that game script and "do" value ("login", "PassportLogin"),
  // of the first player or the second (player 2).
  std::vector<Request> gameRequests(const std::string& script, const std::string& doValue) const;
  std::vector<Request> gameRequests(const std::string& script, const std::string& doValue, int player) const;
  // Passport calls of that service.
  std::vector<Request> passportCalls(const std::string& service) const;
  // Bytes every chat connection sent, in connection order.
  std::vector<std::string> chatReceived() const;

  // Answers that game request ("<script>.<do>", "2/<script>.<do>" for the
  // second player) only after ms milliseconds of real time, as a loaded
  // server would: for tests that game time does not depend on it.
  void answerLate(const std::string& request, int ms);
  // The chat endpoint's own thread writes what it has queued only after ms
  // milliseconds of real time, as on a loaded machine: pushes must reach the
  // client before the answer that caused them all the same.
  void delayChatWrites(int ms);

  // Answer text for a scenario file (after the replacements), or none.
  bool readScenario(const std::string& relative, std::string& out) const;

 private:
  void handle(const void* request, void* response);
  std::string fill(std::string text) const;
  std::string chatReply(int connection, std::string& pending) const;
  // The scenario's pushes that follow this answered game request.
  // `player` is "", "2/" or "3/": whose request it was.
  void pushAfter(const std::string& player, const std::string& request);

  std::vector<std::string> dirs_;
  std::unique_ptr<httplib::Server> server_;
  std::unique_ptr<FakeTcpServer> chat_;
  std::unique_ptr<WorldState> state_;
  // Read from the scenario before the server starts; only read afterwards.
  std::shared_ptr<const PictureHints> pictureHints_;
  // The war-zone season the player plays here.
  std::unique_ptr<PvpSeason> pvp_;
  // The legion the player belongs to here, with what the player did to it.
  std::unique_ptr<LegionWorld> legion_;
  std::thread thread_;
  int port_ = 0;
  int chatPort_ = 0;
  std::string error_;
  mutable std::mutex mutex_;
  // Friend requests answered: the asking player's uid and "agree" or "reject".
  std::map<std::string, std::string> dealtApplies_;
  std::string friendState(const std::string& doValue, const std::map<std::string, std::string>& params,
                          std::string body);
  std::vector<Request> requests_;
  // The chat login of each connection: user id and nickname.
  mutable std::map<int, std::pair<std::string, std::string>> chatUsers_;
  // Each player's user id ("", "2/", "3/"), from the user.GetUserinfo
  // answer the world served it.
  std::map<std::string, std::string> playerUids_;
  // Game requests answered late, and how late (ms of real time).
  std::map<std::string, int> late_;
  // How many times each game request ("<script>.<do>") has been answered.
  std::map<std::string, int> answered_;
  // How many times each game request has been served (for ".nth<n>" files).
  std::map<std::string, int> served_;
  // The scripted friend's cut connection ("duelDrop" in chat.json): the duel
  // it started, and 0 before the cut, 1 with the restore due at the next
  // chat login, 2 once announced.
  mutable std::string duelBattle_;
  mutable int duelDrop_ = 0;
  // The turn of the playback confirmation the cut came at.
  mutable int duelCutTurn_ = -1;

 public:
  // The same for a third player: /game3/ and /pass3/, "game3/" files
  // first, pushes named "3/<script>.<do>"; gameRequests(..., 3) lists its
  // requests.
  std::vector<std::string> thirdPlayerSettings() const;
  // The cross-server battle server of a scenario with "battle" folders (its
  // requests and chat bytes are its own), or null.
  const World* battleServer() const { return battle_.get(); }

 private:
  // Made before the servers start, so every answer can name it.
  std::unique_ptr<World> battle_;
};

// A picture for a content-server path without a scenario's hints
// (drawContentPicture of WorldPictures), as PNG bytes.
std::string drawPicture(const std::string& path);

}  // namespace testsupport
