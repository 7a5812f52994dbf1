/*
 * Requests replay lists, whose answers go to VideoController, and single recordings, whose answers
 * go to FightController for playback. For a recording, the fight type is written to the shared
 * FightInfo before the request is sent. An address on a host other than the game server has to
 * pass the host checks first; if it fails, the player sees an error message and no request is
 * made.
 */
#include "card/model/video/VideoModel.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/config/TransportRules.h"
#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/video/VideoController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/pvp/PvpModel.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/ports/WebAddress.h"
#include "ria/utils/ServerAddress.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::video {

using config::UrlConfig;
using platform::Json;

// One shared set for the whole program. Its slots have no defaults, so each use has to test the
// slot before calling it.
VideoModel::Hooks& VideoModel::hooks() {
  static Hooks hooks;
  return hooks;
}

namespace {
// The handler is given as a pointer to a VideoController method, and the controller itself is
// fetched only when the answer arrives.
void post(const std::string& url, const Json& vars, void (VideoController::*to)(const Json&)) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      url, [to](const Json& answer) { (VideoController::getInstance().*to)(answer); }, vars);
}

// Does not set the fight type; the caller has to do that first.
void toPlayback(const std::string& url, const Json& vars) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      url, [](const Json& answer) { fight::FightController::getInstance().initFightData(answer); }, vars);
}

constexpr const char* kLog = "video";

// Compares scheme, host and port and ignores the path: two addresses on one host match whatever
// their paths, but http does not match https. An address that cannot be parsed matches nothing.
bool sameServer(const std::string& url, const std::string& root) {
  auto a = ria::ServerAddress::parse(url);
  auto b = ria::ServerAddress::parse(root);
  return a && b && a->scheme == b->scheme && a->host == b->host && a->port == b->port;
}

// A replay host an answer named (the cross-server battle server, one more
// replay host): held to the game server's rule, logged when refused.
bool namedHostUsable(const std::string& root, const char* what) {
  // An empty root means that no host was named, so it is turned down without a log entry.
  if (root.empty()) return false;
  std::string why;
  if (config::TransportRules::namedServerAllowed(root, why)) return true;
  platform::Log::warn(kLog, std::string(what) + " was refused: " + why);
  return false;
}
}  // namespace

void VideoModel::requestStageVideoData(const std::string& stageId, int32_t star) {
  post(UrlConfig::HTTPROOT + UrlConfig::GET_MAPSTAGE_VIDEO, Json{{"MapStageDetailId", stageId}, {"Star", star}},
       &VideoController::responseStageVideo);
}

void VideoModel::requestArenaVideoData() {
  post(UrlConfig::HTTPROOT + UrlConfig::GET_ARENA_VIDEO, Json::object(), &VideoController::responseArenaVideo);
}

void VideoModel::requestPeakArenaVideoData() {
  post(UrlConfig::HTTPROOT + UrlConfig::PEAK_ARENA_GET_RANK_RECORD, Json::object(),
       &VideoController::responsePeakArenaVideo);
}

void VideoModel::requestFactionBattleVideoData() {
  post(UrlConfig::HTTPROOT + UrlConfig::FACTION_BATTLE_VIDEO, Json::object(),
       &VideoController::responseFactionBattleVideo);
}

void VideoModel::requestFactionBattleVideo(const std::string& id) {
  fight::FightInfo& info = fight::FightInfo::getInstance();
  // Without a hook the kind is 0, and the recording is then asked from the game server itself.
  const int kind = hooks().factionFightType ? hooks().factionFightType() : 0;
  if (kind == 0) {
    info.type = fight::FightInfo::FIGHT_TYPE_FACTION_BATTLE_VIDEO;
    toPlayback(UrlConfig::HTTPROOT + UrlConfig::FACTION_BATTLE_PLAY_VIDEO, Json{{"Id", id}});
    return;
  }
  const BattleServer server = hooks().battleServer ? hooks().battleServer() : BattleServer{};
  // A refusal ends the call before FightInfo is touched, so the type of the previous fight stays
  // in place.
  if (!namedHostUsable(server.domain, "the battle server of a cross-server replay")) {
    dialog::DialogController::getInstance().showInfo(config::LanConfig::get("videoAddressError"));
    return;
  }
  // Works on a copy, so the shared path keeps its value. Only the script name is exchanged, so
  // whatever stands around it is kept; if the name does not occur, the path is used unchanged.
  std::string path = UrlConfig::FACTION_BATTLE_PLAY_VIDEO;
  // Only the first script name names the battle server's own.
  if (const size_t at = path.find("forceBattle.php"); at != std::string::npos)
    path.replace(at, std::string("forceBattle.php").size(), "crossServerBattle.php");
  info.type = fight::FightInfo::FIGHT_TYPE_TSB_BATTLE_VIDEO;
  // Sign and Time go only to the battle server that issued them.
  toPlayback(server.domain + path, Json{{"Id", id},
                                        {"Uid", user::UserInfo::getInstance().userInfoVo.Uid},
                                        {"Domain", UrlConfig::HTTPROOT},
                                        {"Sign", server.sign},
                                        {"Time", server.time}});
}

// After the check of its form, an address is accepted as soon as one source vouches for it: the
// game server and the configured hosts, then the named replay host, then the battle server. The
// two hooks are read on each call, so a host named by a later answer counts at once.
bool VideoModel::isReplayAddress(const std::string& url) {
  // No user information, and only http or https (the shared check).
  if (!platform::isWebAddress(url) || !ria::ServerAddress::parse(url)) return false;
  // The game server and the replay hosts of the settings (pvp_replay_hosts).
  if (pvp::PvpModel::replayAllowed(url)) return true;
  if (hooks().replayHost) {
    const std::string host = hooks().replayHost();
    // The comparison comes first, so the host rule runs, and a refusal is logged, only when the
    // address is really on that host.
    if (sameServer(url, host) && namedHostUsable(host, "a replay host")) return true;
  }
  if (hooks().battleServer) {
    const std::string domain = hooks().battleServer().domain;
    // The battle server is held to the same two tests; failing them leaves only the refusal below.
    if (sameServer(url, domain) && namedHostUsable(domain, "the battle server of a replay")) return true;
  }
  return false;
}

// Returns false after showing the message, with nothing sent and the fight type unchanged. A true
// result means only that the request went out, not that the recording was found.
bool VideoModel::playRecord(const std::string& url, int32_t type) {
  if (!isReplayAddress(url)) {
    dialog::DialogController::getInstance().showInfo(config::LanConfig::get("videoAddressError"));
    return false;
  }
  // The type is set before any answer can arrive: the playback reads it.
  fight::FightInfo::getInstance().type = type;
  toPlayback(url, Json::object());
  return true;
}

}  // namespace card::video
