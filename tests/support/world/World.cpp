/*
 * Plays a game backend from scenario folders, over HTTP and a chat socket on the local machine.
 * handle() turns a path into a scenario file or a drawn picture, lets the state objects rewrite
 * game answers in turn, logs the request and sends the chat pushes before the answer leaves.
 * chatReply() cuts the incoming bytes into packets and answers them from chat.json, the duel
 * friend, the maze hall or built-in rules. The two meet in the maps of users, counters and
 * requests, which mutex_ guards; it is not held while an answer is delayed or pushes are sent.
 */
#include "support/world/World.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/display/BitmapData.h"
#include "support/FakeTcpServer.h"
#include "support/world/DuelFriend.h"
#include "support/world/LegionWorld.h"
#include "support/world/PeakWarServers.h"
#include "support/world/PvpSeason.h"
#include "support/world/TeamMazeHall.h"
#include "support/world/WorldBanners.h"
#include "support/world/WorldPictures.h"
#include "support/world/WorldState.h"

namespace testsupport {

namespace {

constexpr const char* kGamePrefix = "/game/";
// The second player of a two-client run (secondPlayerSettings()).
constexpr const char* kGame2Prefix = "/game2/";
constexpr const char* kPassport2Prefix = "/pass2/";
// The third player of a three-client run (thirdPlayerSettings()).
constexpr const char* kGame3Prefix = "/game3/";
constexpr const char* kPassport3Prefix = "/pass3/";
constexpr const char* kPassportPath = "/pass/pp/httpService.do";
// This prefix and the banner one lie under kGamePrefix, so handle() has to test them before the
// general game branch, which would otherwise look for a scenario file of that name.
constexpr const char* kPicturePrefix = "/game/public/swf/";
constexpr const char* kWebPrefix = "/web/";
constexpr const char* kBannerPrefix = "/game/public/activity/";
// Files the world serves from a scenario stay small; anything larger is a
// mistake in the scenario.
constexpr std::streamsize kMaxFile = 16 << 20;

// Leaves out untouched on failure. A file above kMaxFile counts as unreadable, just like a missing
// one.
bool readFile(const std::string& path, std::string& out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::ostringstream s;
  s << f.rdbuf();
  if (s.str().size() > static_cast<size_t>(kMaxFile)) return false;
  out = s.str();
  return true;
}

// Only plain names: a request must never reach outside the scenario.
bool safeName(const std::string& name) {
  if (name.empty() || name.size() > 200) return false;
  if (name.find("..") != std::string::npos) return false;
  for (char c : name) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would find a match at every
// step and not end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// Builds one packet: a 32-bit little-endian length, a 16-bit id, then the body. The length counts
// the id but not itself, so id 101 with a 4-byte body has length 6, starts with 06 00 00 00 65 00
// and takes 10 bytes in all. chatReply() reads the same form.
std::string frame(int id, const std::string& body) {
  std::string out;
  const uint32_t length = static_cast<uint32_t>(body.size() + 2);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((length >> (8 * i)) & 0xff));
  out.push_back(static_cast<char>(id & 0xff));
  out.push_back(static_cast<char>((id >> 8) & 0xff));
  return out + body;
}

// The chat's string form: a 16-bit little-endian length and the bytes.
std::string chatString(const std::string& text) {
  // The length field has 16 bits, so longer texts are cut to 65535 bytes; without the cut the
  // length would wrap and the reader would lose its place.
  const size_t n = std::min<size_t>(text.size(), 65535);
  std::string out{static_cast<char>(n & 0xff), static_cast<char>(n >> 8)};
  return out + text.substr(0, n);
}

// Four bytes, lowest first: 1 becomes 01 00 00 00 and -1 becomes ff ff ff ff. The shift is done on
// the unsigned value so that negative numbers keep their bit pattern.
std::string chatInt(int32_t v) {
  std::string out;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff));
  return out;
}

// Reads one chat string at pos; false when the body is cut short.
bool readChatString(const std::string& body, size_t& pos, std::string& out) {
  // Both checks come before pos or out is changed, so a failed read leaves them as they were. The
  // bytes 03 00 followed by "abc" at position 0 give "abc" and move pos to 5.
  if (pos + 2 > body.size()) return false;
  const size_t n = static_cast<uint8_t>(body[pos]) | static_cast<uint8_t>(body[pos + 1]) << 8;
  if (pos + 2 + n > body.size()) return false;
  out = body.substr(pos + 2, n);
  pos += 2 + n;
  return true;
}

// A channel (112) or private (113) line of the scenario's "lines" list.
std::string scenarioLine(const nlohmann::json& l, const std::string& ownUid) {
  // A missing key or one that is not a string gives the fallback, so a scenario line may leave out
  // whatever it does not care about.
  auto text = [&](const char* key, const char* fallback) {
    return l.contains(key) && l[key].is_string() ? l[key].get<std::string>() : std::string(fallback);
  };
  const int32_t type = l.contains("type") && l["type"].is_number_integer() ? l["type"].get<int32_t>() : 101;
  // Both packets begin with type, user id and name; they differ in the next string, which is the
  // receiving user for a private line and the channel for the others. The text comes last.
  const std::string head = chatInt(type) + chatString(text("uid", "0")) + chatString(text("name", "System"));
  if (l.contains("private") && l["private"].is_boolean() && l["private"].get<bool>())
    return frame(113, head + chatString(ownUid) + chatString(text("text", "")));
  return frame(112, head + chatString(text("channel", "chat_world")) + chatString(text("text", "")));
}

}  // namespace

// Draws with default hints, so no scenario has a say in this picture.
std::string drawPicture(const std::string& path) { return drawContentPicture(path, PictureHints{}); }

// Sets up the battle world first, then HTTP, then the chat, the hall and the peak war servers.
// Nothing is thrown for a port that can't be had: error_ is set instead, so a caller should look
// at ok() before using the world.
World::World(std::vector<std::string> scenarioDirs)
    : dirs_(std::move(scenarioDirs)),
      state_(std::make_unique<WorldState>()),
      pvp_(std::make_unique<PvpSeason>()),
      legion_(std::make_unique<LegionWorld>()) {
  // Scenario folders with a "battle" subfolder get a nested World with ports of its own. The
  // folder order is kept, so a later variant overrides an earlier one there too.
  std::vector<std::string> battleDirs;
  for (const std::string& dir : dirs_)
    if (std::filesystem::is_directory(dir + "/battle")) battleDirs.push_back(dir + "/battle");
  if (!battleDirs.empty()) {
    battle_ = std::make_unique<World>(std::move(battleDirs));
    if (!battle_->ok()) error_ = "the battle server: " + battle_->error();
  }
  server_ = std::make_unique<httplib::Server>();
  auto handler = [this](const httplib::Request& req, httplib::Response& res) { handle(&req, &res); };
  server_->Get(".*", handler);
  server_->Post(".*", handler);
  pictureHints_ = std::make_shared<const PictureHints>(
      readPictureHints([this](const std::string& file, std::string& out) { return readScenario(file, out); }));
  // Binding is separate from listening so that the port is known here, before any scenario text or
  // client setting names it.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) {
    error_ = "no free port on 127.0.0.1 for the world";
    // No thread and no chat exist after this return, which is why the destructor and the chat
    // methods test for them.
    port_ = 0;
    return;
  }
  // listen_after_bind() blocks until the server is stopped, so it needs a thread of its own.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() only reaches a server that is listening.
  for (int i = 0; i < 2000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  chat_ = std::make_unique<FakeTcpServer>();
  chatPort_ = chat_->port();
  if (chatPort_ <= 0) error_ = "no free port on 127.0.0.1 for the chat";
  // pending is passed by reference: chatReply() removes the packets it has read and leaves an
  // unfinished one for the next call.
  chat_->setDataHandler([this](int connection, std::string& pending) { return chatReply(connection, pending); });
  // The hall sends to players other than the one speaking, and their connections may have closed
  // in the meantime, so each send checks first.
  TeamMazeHall::attach(this, [this](int connection, const std::string& bytes) {
    if (chat_ && chat_->isOpen(connection)) chat_->send(connection, bytes);
  });
  // The peak war's match and fight servers, for a scenario that has them.
  PeakWarServers::attach(this, [this](const std::string& file, std::string& out) { return readScenario(file, out); });
}

World::~World() {
  // The chat goes before the hall that its packets are handed to, and the HTTP thread is joined
  // before the members its handler uses are destroyed.
  chat_.reset();
  TeamMazeHall::detach(this);
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
  // After the answers that name their ports.
  PeakWarServers::detach(this);
}

std::string World::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
}

std::vector<std::string> World::clientSettings() const {
  // The order of the first four entries is fixed: secondPlayerSettings() and thirdPlayerSettings()
  // overwrite entries 0, 2 and 3 by index. A new setting belongs at the end.
  return {"http_root=" + url("game/"), "cdn_root=" + url("game/"), "passport_root=" + url("pass/"),
          "pay_passport_root=" + url("pass/"),
          // The world speaks plain http on 127.0.0.1; logins, payments and
          // store purchases may go to it all the same.
          "payment_allow_http=1", "passport_allow_http=1", "agreement_url=" + url("web/terms.html"),
          "chat_host=127.0.0.1", "chat_port=" + std::to_string(chatPort_)};
}

std::vector<std::string> World::secondPlayerSettings() const {
  // Entry 1, cdn_root, is left alone, so every player loads pictures from the same place, and the
  // chat address is shared as well.
  std::vector<std::string> out = clientSettings();
  out[0] = "http_root=" + url("game2/");
  out[2] = "passport_root=" + url("pass2/");
  out[3] = "pay_passport_root=" + url("pass2/");
  return out;
}

// Puts the ports of this run into a scenario text. A placeholder for servers this world does not
// have, such as {{BATTLE_ROOT}} without a battle folder, stays in the text as written.
std::string World::fill(std::string text) const {
  replaceAll(text, "{{ROOT}}", url());
  replaceAll(text, "{{CHAT_PORT}}", std::to_string(chatPort_));
  if (PeakWarServers* peak = PeakWarServers::of(*this)) {
    replaceAll(text, "{{PEAKWAR_MATCH_PORT}}", std::to_string(peak->matchPort()));
    replaceAll(text, "{{PEAKWAR_FIGHT_PORT}}", std::to_string(peak->fightPort()));
  }
  if (battle_) {
    replaceAll(text, "{{BATTLE_ROOT}}", battle_->url());
    replaceAll(text, "{{BATTLE_CHAT_PORT}}", std::to_string(battle_->chatPort()));
  }
  return text;
}

bool World::readScenario(const std::string& relative, std::string& out) const {
  // The later folders are variants of the earlier ones.
  for (auto it = dirs_.rbegin(); it != dirs_.rend(); ++it) {
    // The first hit wins and files are not merged: a variant's chat.json hides the whole chat.json
    // of the folders before it. A file that can't be read falls through to the next earlier
    // folder.
    std::string text;
    if (readFile(*it + "/" + relative, text)) {
      out = fill(std::move(text));
      return true;
    }
  }
  return false;
}

// The two pointers are the httplib request and response handed over by the constructor's handler.
// seen becomes the log entry; its source is set by the branch that finds an answer, and an empty
// source at the end means 404.
void World::handle(const void* request, void* response) {
  const auto& req = *static_cast<const httplib::Request*>(request);
  auto& res = *static_cast<httplib::Response*>(response);
  Request seen;
  seen.method = req.method;
  seen.path = req.path;
  seen.body = req.body;
  if (auto q = req.target.find('?'); q != std::string::npos) seen.query = req.target.substr(q + 1);
  // emplace keeps the first value when a parameter name is repeated.
  for (const auto& [name, value] : req.params) seen.params.emplace(name, value);

  std::string body;
  std::string type = "application/json";
  // The second player's game requests are answered as the first's, from
  // "game2/<file>" where the scenario has one.
  // (Its passport names the game server under /game2/ too.)
  // A third player's are answered the same way from "game3/".
  const bool thirdPass = req.path.rfind(kPassport3Prefix, 0) == 0;
  // The flags are nested: a third player's request also counts as second, and a third passport
  // call also as secondPass. Code that must tell players 2 and 3 apart has to test third first.
  const bool third = thirdPass || req.path.rfind(kGame3Prefix, 0) == 0;
  const bool secondPass = thirdPass || req.path.rfind(kPassport2Prefix, 0) == 0;
  const bool second = third || secondPass || req.path.rfind(kGame2Prefix, 0) == 0;
  // Folds the paths of the other players onto the first one's: "/pass3/pp/httpService.do" becomes
  // "/pass/pp/httpService.do" and "/game3/user.php" becomes "/game/user.php". Cutting by the
  // length of the second player's prefix works for the third because both prefixes are equally
  // long.
  const std::string path = secondPass ? "/pass/" + req.path.substr(std::string(kPassport2Prefix).size())
                           : second   ? std::string(kGamePrefix) + req.path.substr(std::string(kGame2Prefix).size())
                                      : req.path;
  // Put before request names in the counters, the delays and the pushes, as in
  // "2/user.GetUserinfo"; the first player's names have no prefix.
  const std::string player = third ? "3/" : second ? "2/" : "";
  if (path == kPassportPath) {
    auto call = nlohmann::json::parse(req.body, nullptr, false);
    // A call without a service name leaves it empty, which safeName() refuses, so it ends as a
    // 404.
    if (call.is_object() && call["serviceName"].is_string()) seen.service = call["serviceName"].get<std::string>();
    if (safeName(seen.service) && readScenario("passport/" + seen.service + ".json", body))
      seen.source = "passport/" + seen.service + ".json";
    // Scenario passport files name the first player's game server; this sends the others on to
    // their own prefix, by which their later requests are recognised.
    if (secondPass) replaceAll(body, url("game/"), url(third ? "game3/" : "game2/"));
  } else if (path.rfind(kPicturePrefix, 0) == 0) {
    body = drawContentPicture(path.substr(std::string(kPicturePrefix).size()), *pictureHints_);
    type = "image/png";
    // Set without a condition: a picture is drawn for whatever name is asked, so picture requests
    // do not end as 404.
    seen.source = "picture";
  } else if (path.rfind(kBannerPrefix, 0) == 0) {
    // The activities panel's event banners, drawn by name.
    const std::string name = path.substr(std::string(kBannerPrefix).size());
    if (safeName(name)) {
      body = drawEventBanner(name);
      type = "image/png";
      seen.source = "banner";
    }
  } else if (path.rfind(kWebPrefix, 0) == 0) {
    std::string name = path.substr(std::string(kWebPrefix).size());
    if (safeName(name) && readScenario("web/" + name, body)) {
      seen.source = "web/" + name;
      type = name.size() > 5 && name.substr(name.size() - 5) == ".html" ? "text/html" : "text/plain";
    }
  } else if (path.rfind(kGamePrefix, 0) == 0) {
    std::string script = path.substr(std::string(kGamePrefix).size());
    if (script.size() > 4 && script.substr(script.size() - 4) == ".php") script.resize(script.size() - 4);
    const std::string doValue = seen.params.count("do") ? seen.params["do"] : "";
    // A campaign request may have an answer of its own for its stage
    // ("<script>.<do>.<MapStageDetailId>.json"), such as each stage's battle;
    // a request that names a layer (the maze's) one for that layer
    // ("<script>.<do>.Layer<n>.json").
    const std::string stageId = seen.params.count("MapStageDetailId") ? seen.params["MapStageDetailId"] : "";
    const std::string perStage = stageId.empty() ? std::string() : script + "." + doValue + "." + stageId + ".json";
    const std::string layer = seen.params.count("Layer") ? seen.params["Layer"] : "";
    const std::string byLayer = layer.empty() ? std::string() : script + "." + doValue + ".Layer" + layer + ".json";
    // The n-th answer to a request may have a file of its own
    // ("<script>.<do>.nth<n>.json"), such as a fight the server holds back
    // once.
    int nth = 0;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Counts from 1 for each player and request, before a file is looked for, so a request that
      // ends in 404 counts too.
      nth = ++served_[player + script + "." + doValue];
    }
    const std::string byNth = script + "." + doValue + ".nth" + std::to_string(nth) + ".json";
    // The folder is the outer loop, so all names are tried in a player's own folder before the
    // shared one: game2/_default.json wins over game/user.GetUserinfo.json. A third player does
    // not look in game2/.
    for (const std::string& folder : third    ? std::vector<std::string>{"game3/", "game/"}
                                     : second ? std::vector<std::string>{"game2/", "game/"}
                                              : std::vector<std::string>{"game/"}) {
      // Ordered from the most special to the most general: stage, layer, n-th answer, request,
      // script, default. A stage file therefore hides an nth file for the same request.
      for (const std::string& name : {perStage, byLayer, byNth, script + "." + doValue + ".json", script + ".json",
                                      std::string("_default.json")}) {
        if (name.empty()) continue;
        if (safeName(name) && readScenario(folder + name, body)) {
          seen.source = folder + name;
          break;
        }
      }
      if (!seen.source.empty()) break;
    }
    if (!seen.source.empty())
      state_->apply(script, doValue, seen.params, body, this,
                    [](const void* w, const std::string& f, std::string& out) {
                      // The lambda captures nothing; the world comes in as the plain pointer
                      // passed beside it.
                      return static_cast<const World*>(w)->readScenario(f, out);
                    });
    // The rewriting steps run one after another on the same body, so each of these sees what
    // state_ has already changed.
    if (script == "friend" && !seen.source.empty()) body = friendState(doValue, seen.params, std::move(body));
    if (script == "towerdup" && !seen.source.empty())
      if (TeamMazeHall* hall = TeamMazeHall::of(*this)) hall->mapAnswer(doValue, seen.params, body);
    if (script == "legion" && !seen.source.empty())
      legion_->apply(doValue, seen.params, body, this, [](const void* w, const std::string& f, std::string& out) {
        return static_cast<const World*>(w)->readScenario(f, out);
      });
    if (script == "pvp" && !seen.source.empty())
      pvp_->apply(doValue, seen.params, body, this, [](const void* w, const std::string& f, std::string& out) {
        return static_cast<const World*>(w)->readScenario(f, out);
      });
  }
  {
    // Logged before any delay and before the client has its answer, and logged for 404s too, with
    // an empty source.
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(seen);
  }
  if (path.rfind(kGamePrefix, 0) == 0 && !seen.source.empty()) {
    std::string script = path.substr(std::string(kGamePrefix).size());
    if (script.size() > 4 && script.substr(script.size() - 4) == ".php") script.resize(script.size() - 4);
    const std::string doValue = seen.params.count("do") ? seen.params["do"] : std::string();
    // Taken from the rewritten body, so it is the user id the client will see. pushAfter() needs
    // it to find the asker among the chat logins, where ids are text, hence the conversion of
    // integers.
    if (script == "user" && doValue == "GetUserinfo") {
      const nlohmann::json info = nlohmann::json::parse(body, nullptr, false);
      if (info.is_object() && info.contains("data") && info["data"].is_object() && info["data"].contains("Uid")) {
        const nlohmann::json& uid = info["data"]["Uid"];
        std::lock_guard<std::mutex> lock(mutex_);
        if (uid.is_string()) playerUids_[player] = uid.get<std::string>();
        if (uid.is_number_integer()) playerUids_[player] = std::to_string(uid.get<long long>());
      }
    }
    int lateMs = 0;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (auto it = late_.find(player + script + "." + doValue); it != late_.end()) lateMs = it->second;
    }
    // Slept without the lock, so that other requests and the chat go on while this answer is held
    // back.
    if (lateMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(lateMs));
    // The pushes are on the chat sockets before this answer leaves, so a
    // client that has the answer has its pushes too, on every run.
    pushAfter(player, player + script + "." + doValue);
  }
  if (seen.source.empty()) {
    res.status = 404;
    res.set_content("not in the scenario", "text/plain");
    return;
  }
  res.set_content(body, type);
}

void World::delayChatWrites(int ms) {
  if (chat_) chat_->delayWrites(ms);
  // The battle world has a chat of its own, which gets the same delay.
  if (battle_) battle_->delayChatWrites(ms);
}

void World::answerLate(const std::string& request, int ms) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The key has the form handle() builds, such as "user.GetUserinfo" or "2/user.GetUserinfo". A
  // later call replaces the delay, and 0 turns it off.
  late_[request] = ms;
}

std::string World::friendState(const std::string& doValue, const std::map<std::string, std::string>& params,
                               std::string body) {
  // Held for the whole method, file reading included; this works because readScenario() does not
  // take mutex_.
  std::lock_guard<std::mutex> lock(mutex_);
  if (doValue == "DealApply") {
    auto uid = params.find("ApplyUid");
    auto type = params.find("type");
    // Remembers the decision and leaves the answer as it is; the lists change when they are next
    // asked for. A second decision on the same user replaces the first.
    if (uid != params.end() && type != params.end()) dealtApplies_[uid->second] = type->second;
    return body;
  }
  if (doValue != "GetFriendApplys" && doValue != "GetFriends") return body;
  auto answer = nlohmann::json::parse(body, nullptr, false);
  std::string appliesText;
  // Both lists are worked out from the scenario's applications in "game/", whichever player asks.
  // If that file is missing or malformed, the answer goes out unchanged.
  if (!answer.is_object() || !answer["data"].is_object() ||
      !readScenario("game/friend.GetFriendApplys.json", appliesText))
    return body;
  auto applies = nlohmann::json::parse(appliesText, nullptr, false);
  if (!applies.is_object() || !applies["data"]["FriendApplys"].is_array()) return body;
  nlohmann::json& list = answer["data"][doValue == "GetFriends" ? "Friends" : "FriendApplys"];
  // Friends keeps the scenario's entries and grows, while FriendApplys is emptied and built again.
  // With applications from 11 and 12 and 11 dealt with as "agree", the applications show 12 and
  // the friends gain 11. Any other decision removes the application without adding a friend.
  if (!list.is_array()) list = nlohmann::json::array();
  if (doValue == "GetFriendApplys") list = nlohmann::json::array();
  for (const auto& entry : applies["data"]["FriendApplys"]) {
    // The decision was stored under the request's text, so a numeric Uid is turned into the same
    // text before the lookup.
    const std::string uid =
        entry.contains("Uid") ? (entry["Uid"].is_string() ? entry["Uid"].get<std::string>() : entry["Uid"].dump()) : "";
    auto dealt = dealtApplies_.find(uid);
    if (doValue == "GetFriendApplys" && dealt == dealtApplies_.end()) list.push_back(entry);
    if (doValue == "GetFriends" && dealt != dealtApplies_.end() && dealt->second == "agree") list.push_back(entry);
  }
  return answer.dump();
}

// The chat endpoint speaks the chat protocol: a login is accepted (101)
// and followed by the scenario's "lines"; heartbeats are answered; channel
// and private lines come back to their sender as the server relays them.
// "replies" of chat.json, by packet id, replace the built-in answer.
std::string World::chatReply(int connection, std::string& pending) const {
  std::string replies;
  std::string rules;
  nlohmann::json table;
  // Read anew on each call. A missing or malformed chat.json becomes an empty object, which leaves
  // the built-in answers in force.
  if (readScenario("chat.json", rules)) table = nlohmann::json::parse(rules, nullptr, false);
  if (!table.is_object()) table = nlohmann::json::object();
  // Six bytes hold the length and the id, the least a packet can have. One call may handle several
  // packets, and their answers go out together in order.
  while (pending.size() >= 6) {
    // Each byte is made unsigned first; a plain char of 0x80 or more could be negative and would
    // spoil the higher bits. The top byte is widened before its shift so that it does not reach
    // the sign bit of an int.
    const uint32_t length = static_cast<uint8_t>(pending[0]) | (static_cast<uint8_t>(pending[1]) << 8) |
                            (static_cast<uint8_t>(pending[2]) << 16) |
                            (static_cast<uint32_t>(static_cast<uint8_t>(pending[3])) << 24);
    // A length below 2 has no room for the id, and length - 2 below would wrap around to a huge
    // number.
    if (length < 2 || length > (1u << 20)) {
      pending.clear();  // not the chat's framing: drop it
      break;
    }
    // Waits for the rest: a packet with length 6 is complete at 10 bytes.
    if (pending.size() < 4 + length) break;
    const int id = static_cast<uint8_t>(pending[4]) | (static_cast<uint8_t>(pending[5]) << 8);
    const std::string body = pending.substr(6, length - 2);
    // Removed before it is handled, so that the many continue statements below can't meet the same
    // packet again.
    pending.erase(0, 4 + length);
    // table is not const, so looking up a missing key adds a null, which is_array() turns down.
    const auto& scripted = table["replies"][std::to_string(id)];
    if (scripted.is_array()) {
      // An empty list is valid and silences the packet, because the continue after the loop skips
      // the built-in answer.
      for (const auto& r : scripted) {
        if (!r.is_object() || !r["id"].is_number_integer()) continue;
        replies += frame(r["id"].get<int>(), r["body"].is_string() ? r["body"].get<std::string>() : std::string());
      }
      continue;
    }
    size_t pos = 0;
    std::string a, b, c;
    if (id >= 1000 && id < 1100 && table.contains("duelDrop") && table["duelDrop"] == true) {
      // The relay cuts the player's chat at the first playback confirmation
      // of the duel, and announces the battle's restore (1007 status 1) at
      // the login that follows.
      std::lock_guard<std::mutex> lock(mutex_);
      if (id == 1001) duelBattle_ = worldtest::DuelFriend::battleIdOf(body);
      // duelDrop_ goes from 0 (not cut) to 1 (cut) to 2 (restore announced) and does not return,
      // so a world cuts one duel at most. Without a battle id from an earlier 1001 there is
      // nothing to restore, and the cut waits.
      if (id == 1008 && duelDrop_ == 0 && !duelBattle_.empty()) {
        duelDrop_ = 1;
        duelCutTurn_ = worldtest::DuelFriend::turnOf(body);
        pending.clear();
        chat_->closeConnection(connection);
        // Answers to packets handled earlier in this call are still returned; the rest of the
        // pending bytes have been dropped.
        return replies;
      }
      // After the cut only the restored battle's confirmations are answered:
      // it starts with the turn before the one cut at, while the screen the
      // cut left behind goes on asking for that turn until it is replaced.
      if (id == 1008 && duelDrop_ > 0 && worldtest::DuelFriend::turnOf(body) == duelCutTurn_) continue;
    }
    if (id >= 1000 && id < 1100) {
      // The duel relay's scripted friend.
      bool handled = false;
      std::string own;
      {
        // The lock covers just the lookup and is released before the friend's reply is worked out.
        // A connection without a login leaves own empty.
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = chatUsers_.find(connection);
        if (it != chatUsers_.end()) own = it->second.first;
      }
      // An id that the friend leaves unhandled matches no branch below and gets no answer.
      const std::string duel = worldtest::DuelFriend::reply(id, body, own, handled);
      if (handled) {
        replies += duel;
        continue;
      }
    }
    if (TeamMazeHall* hall = id >= 2000 ? TeamMazeHall::of(*this) : nullptr) {
      // Stays a pair of empty strings if this connection has not logged in; the hall is called
      // with it all the same.
      std::pair<std::string, std::string> user;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = chatUsers_.find(connection);
        if (it != chatUsers_.end()) user = it->second;
      }
      replies += hall->handle(connection, user.first, user.second, id, body, table);
      continue;
    }
    if (id == 1) {
      replies += frame(2, "");
    } else if (id == 100) {
      // The login carries three strings; the second is kept as the user id and the third goes into
      // the name. A login that is cut short gets no answer and is not registered.
      if (!readChatString(body, pos, a) || !readChatString(body, pos, b) || !readChatString(body, pos, c)) continue;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        // A role made in this world has the name it was given.
        chatUsers_[connection] = {b, state_->chatName(b, c)};
      }
      // The acceptance comes first, then a restored battle, then the scenario's lines, all in the
      // same reply.
      replies += frame(101, chatInt(1));
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (duelDrop_ == 1) {
          // Moves on under the lock, so a single login announces the restore and later ones do not
          // repeat it.
          duelDrop_ = 2;
          replies += worldtest::DuelFriend::battleState(duelBattle_, 1);
        }
      }
      if (table["lines"].is_array())
        for (const auto& l : table["lines"])
          if (l.is_object()) replies += scenarioLine(l, b);
    } else if (id == 107) {
      // Joining a channel: the scenario's lines of that channel follow.
      if (!readChatString(body, pos, a)) continue;
      std::string uid;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = chatUsers_.find(connection);
        if (it != chatUsers_.end()) uid = it->second.first;
      }
      // A channel that the scenario does not list gives null here, and joining it brings no lines.
      const auto& joined = table["channels"][a];
      if (joined.is_array())
        for (const auto& l : joined)
          if (l.is_object()) replies += scenarioLine(l, uid);
    } else if ((id == 110 || id == 111) && body.size() >= 4) {
      // The first four bytes of the body are passed over; the target, a channel or a user, and the
      // text follow as strings.
      pos = 4;
      if (!readChatString(body, pos, a) || !readChatString(body, pos, b)) continue;
      std::pair<std::string, std::string> user;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = chatUsers_.find(connection);
        // A line from a connection that has not logged in has no sender to name, so it is dropped.
        if (it == chatUsers_.end()) continue;
        user = it->second;
      }
      const std::string head = chatInt(101) + chatString(user.first) + chatString(user.second);
      // The line returns as 112 for a channel and 113 for a private one, in the same layout as
      // scenarioLine(). It goes back to the sender alone; other players do not hear it.
      replies += frame(id == 110 ? 112 : 113, head + chatString(a) + chatString(b));
    }
  }
  return replies;
}

// Sends the chat lines that chat.json ties to an answered request. The request name carries the
// player's prefix, so a push after "2/user.GetUserinfo" is not set off by the first player.
void World::pushAfter(const std::string& player, const std::string& request) {
  std::string rules;
  if (!chat_ || !readScenario("chat.json", rules)) return;
  const nlohmann::json table = nlohmann::json::parse(rules, nullptr, false);
  if (!table.is_object() || !table.contains("pushes") || !table["pushes"].is_array()) return;
  int nth = 0;
  std::map<int, std::pair<std::string, std::string>> users;
  // Stays without a value until this player's GetUserinfo has been answered, which is different
  // from an empty id.
  std::optional<std::string> asker;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Counts answers, and just while chat.json has a list of pushes; served_ in handle() counts
    // requests and is independent of it.
    nth = ++answered_[request];
    // A copy, so that the sending below needs no lock.
    users = chatUsers_;
    if (auto it = playerUids_.find(player); it != playerUids_.end()) asker = it->second;
  }
  for (const auto& push : table["pushes"]) {
    if (!push.is_object() || !push.contains("after") || push["after"] != request) continue;
    // With "nth" 2 the push goes out after the second answer alone; without "nth" it follows each
    // one. An "nth" that is not an integer never matches.
    if (push.contains("nth") && (!push["nth"].is_number_integer() || push["nth"].get<int>() != nth)) continue;
    if (!push.contains("lines") || !push["lines"].is_array()) continue;
    // A push meant for the asker alone reaches no one before its user id
    // is known.
    const bool toAsker = push.contains("to") && push["to"] == "asker";
    if (toAsker && !asker) continue;
    for (const auto& l : push["lines"]) {
      if (!l.is_object()) continue;
      if (l.contains("type") && l["type"] == 104 && l.contains("text") && l["text"].is_string()) {
        try {
          // Told once per line and not once per listener, even if nobody is connected. A text that
          // is not a number makes stoll throw; the line is then sent all the same.
          state_->bossHpPushed(std::stoll(l["text"].get<std::string>()));
        } catch (...) {
        }
      }
      // users may hold connections that have closed since their login, hence the isOpen test. The
      // line is built for each listener because a private one carries the listener's own user id.
      for (const auto& [connection, user] : users)
        if (chat_->isOpen(connection) && (!toAsker || user.first == *asker))
          chat_->send(connection, scenarioLine(l, user.first));
    }
  }
}

std::vector<World::Request> World::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // Returns a copy made under the lock, so a caller can walk through it while further requests
  // come in.
  return requests_;
}

std::vector<World::Request> World::gameRequests(const std::string& script, const std::string& doValue) const {
  return gameRequests(script, doValue, 1);
}

std::vector<World::Request> World::gameRequests(const std::string& script, const std::string& doValue,
                                                int player) const {
  std::vector<Request> out;
  // The log keeps the path as it was asked for, prefix included, and that tells the players apart.
  // Any number other than 2 or 3 means the first player.
  for (const Request& r : requests()) {
    if (r.path != std::string(player == 3 ? kGame3Prefix : player == 2 ? kGame2Prefix : kGamePrefix) + script + ".php")
      continue;
    // A request without "do" is left out, even when an empty doValue is asked for.
    auto it = r.params.find("do");
    if (it != r.params.end() && it->second == doValue) out.push_back(r);
  }
  return out;
}

std::vector<World::Request> World::passportCalls(const std::string& service) const {
  std::vector<Request> out;
  // Takes in the passport calls of all players; the path of each entry shows whose it was.
  for (const Request& r : requests())
    if (r.service == service) out.push_back(r);
  return out;
}

std::vector<std::string> World::chatReceived() const {
  std::vector<std::string> out;
  if (!chat_) return out;
  // Entry i holds what connection i has sent, so the position in the list is the connection
  // number.
  for (size_t i = 0; i < chat_->connectionCount(); ++i) out.push_back(chat_->received(static_cast<int>(i)));
  return out;
}

std::vector<std::string> World::thirdPlayerSettings() const {
  // Replaces the same three positions as secondPlayerSettings() and depends on the same order in
  // clientSettings().
  std::vector<std::string> out = clientSettings();
  out[0] = "http_root=" + url("game3/");
  out[2] = "passport_root=" + url("pass3/");
  out[3] = "pay_passport_root=" + url("pass3/");
  return out;
}

}  // namespace testsupport
