/*
 * Sends the battle requests along two routes. Status and match infos go straight to the home root,
 * while the others pass through sendToBattleServer, which gets its address and signed fields from
 * battleTarget and sends nothing if there are none. The pairing, signature and time are read from
 * the controller's status record at the moment of each call, so a status answer has to be stored
 * there first. Answers go to the caller's handler or on to the arena and video controllers.
 */
#include "card/model/teamServerBattle/TeamServerBattleModel.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/arena/ArenaController.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/teamServerBattle/TeamServerBattleController.h"
#include "card/controller/video/VideoController.h"
#include "card/model/factionBattle/FactionBattleModel.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "card/vo/teamServerBattle/TeamServerRecords.h"
#include "platform/core/Log.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::teamServerBattle {

using config::UrlConfig;
using platform::Json;

namespace {
constexpr const char* kLog = "teamServer";
// A reference to the controller's own record, not a snapshot, so each request sees the status held
// at that moment.
const Json& statusRecord() { return TeamServerBattleController::getInstance().obj; }
std::string battleDomain() {
  const std::optional<BattleServerVo> server = TeamServerStatus::battleServer(statusRecord());
  return server ? server->Domain : std::string();
}
}  // namespace

std::optional<TeamServerBattleModel::Target> TeamServerBattleModel::battleTarget(const std::string& domain,
                                                                                 const std::string& path, Json own) {
  // Tested first because the signature and time below are taken from this record.
  if (!TeamServerStatus::battleServerRecord(statusRecord())) return std::nullopt;
  const std::optional<std::string> root = factionBattle::FactionBattleModel::battleRoot(domain);
  if (!root) return std::nullopt;
  // Assigning by key to a JSON array or string would throw, so anything but an object is replaced
  // by an empty one.
  Json fields = own.is_object() ? std::move(own) : Json::object();
  // These four are written after the caller's own fields and overwrite entries of the same name.
  // Own fields of {"Type": 0} therefore go out as Type, Uid, Domain, Sign and Time.
  fields["Uid"] = user::UserInfo::getInstance().userInfoVo.Uid;
  fields["Domain"] = UrlConfig::HTTPROOT;
  fields["Sign"] = TeamServerStatus::sign(statusRecord());
  fields["Time"] = TeamServerStatus::time(statusRecord());
  return Target{*root + path, std::move(fields)};
}

void TeamServerBattleModel::sendToBattleServer(const std::string& domain, const std::string& path, Json own,
                                               Answer handler) {
  std::optional<Target> where = battleTarget(domain, path, std::move(own));
  if (!where) {
    // No pairing, or an address that is not one: nothing goes out, and the
    // player is told rather than left waiting. Sign and Time stay unlogged.
    platform::Log::info(kLog, "no battle server for " + path);
    dialog::DialogController::getInstance().showInfo(config::LanConfig::get("teamServerBattleNoServer"));
    return;
  }
  // Raised only once a target exists, so a refused request leaves no overlay waiting for an answer
  // that cannot come.
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(where->url, std::move(handler), where->fields);
}

void TeamServerBattleModel::getTeamServerBattleStatus(Answer handler) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + UrlConfig::TSB_GET_ACT_STATUS, std::move(handler), Json::object());
}

void TeamServerBattleModel::getTeamServerBattleMatchInfos(Answer handler) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + UrlConfig::TSB_GET_MATCH_INFOS, std::move(handler),
                            Json::object());
}

// The domain is the caller's choice here, whereas the video request takes it from the status
// record.
void TeamServerBattleModel::enterTeamServerBattle(const std::string& domain, Answer handler) {
  sendToBattleServer(domain, UrlConfig::TSB_ENTER_BATTLE, Json::object(), std::move(handler));
}

// Shares its path with requestTSBWinAndLoseRewards. Only Type tells the two lists apart, so the
// number and the controller method that receives the answer must be changed together.
void TeamServerBattleModel::requestTeamServerBattleRewards(const std::string& domain) {
  sendToBattleServer(domain, UrlConfig::TSB_GET_REWARD_LIST, Json{{"Type", 0}},
                     [](const Json& a) { arena::ArenaController::getInstance().responseTSBRankReward(a); });
}

void TeamServerBattleModel::requestTSBWinAndLoseRewards(const std::string& domain) {
  sendToBattleServer(domain, UrlConfig::TSB_GET_REWARD_LIST, Json{{"Type", 1}},
                     [](const Json& a) { arena::ArenaController::getInstance().responseTSBWinAndLoseReward(a); });
}

// Works on a copy of the faction battle path and swaps only the script name, keeping what stands
// around it: "forceBattle.php?do=X" would become "crossServerBattle.php?do=X". A path without that
// name is sent unchanged.
void TeamServerBattleModel::requestTeamServerBattleVideoData() {
  std::string path = UrlConfig::FACTION_BATTLE_VIDEO;
  if (const size_t at = path.find("forceBattle.php"); at != std::string::npos)
    path.replace(at, std::string("forceBattle.php").size(), "crossServerBattle.php");
  sendToBattleServer(battleDomain(), path, Json::object(),
                     [](const Json& a) { video::VideoController::getInstance().responseFactionBattleVideo(a); });
}

}  // namespace card::teamServerBattle
