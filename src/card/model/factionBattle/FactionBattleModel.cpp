/*
 * Routes each faction battle request to the home server or to the cross-server battle's own
 * server, then posts it. The public methods only name a path, its fields and whether the request
 * belongs to the battle server; send asks target for the final address and fields. The choice
 * rests on the controller's fightType and on the status object held by the team server battle
 * controller, both read at the moment of the call. When no address can be built, nothing is posted
 * and the callback is not run.
 */
#include "card/model/factionBattle/FactionBattleModel.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/config/TransportRules.h"
#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/controller/teamServerBattle/TeamServerBattleController.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "card/vo/teamServerBattle/TeamServerRecords.h"
#include "platform/core/Log.h"
#include "ria/utils/ServerAddress.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::factionBattle {

using config::UrlConfig;
using teamServerBattle::TeamServerStatus;

namespace {
constexpr const char* kLog = "faction";
FactionBattleController& controller() { return FactionBattleController::getInstance(); }
}  // namespace

std::optional<std::string> FactionBattleModel::battleRoot(const std::string& domain) {
  const std::optional<ria::ServerAddress> parts = ria::ServerAddress::parse(domain);
  // An address that does not parse and one with another scheme are both turned down before the
  // transport rule is asked.
  if (!parts || (parts->scheme != "http" && parts->scheme != "https")) return std::nullopt;
  // The battle server gets the home server's signature and the player's
  // id: it is held to the game server's own rule.
  if (std::string why; !config::TransportRules::namedServerAllowed(domain, why)) {
    platform::Log::warn(kLog, "the cross-server battle server was refused: " + why);
    return std::nullopt;
  }
  std::string root = domain;
  // A query or fragment is cut off so that a page name can be appended: a Domain ending in
  // "game?a=1" ends in "game/" afterwards.
  if (const size_t cut = root.find_first_of("?#"); cut != std::string::npos) root.resize(cut);
  if (root.empty() || root.back() != '/') root += '/';
  return root;
}

std::optional<FactionBattleModel::Target> FactionBattleModel::target(const std::string& path, Json own,
                                                                     bool onBattleServer) {
  // In the faction battle the flag does not matter: everything goes home with its own fields
  // unchanged. On the cross-server map only requests with onBattleServer set go past this line.
  if (controller().fightType == FactionBattleController::BATTLE_TYPE_FACTION || !onBattleServer)
    return Target{UrlConfig::HTTPROOT + path, std::move(own)};
  const Json& status = teamServerBattle::TeamServerBattleController::getInstance().obj;
  const std::optional<teamServerBattle::BattleServerVo> server = TeamServerStatus::battleServer(status);
  if (!server) return std::nullopt;
  const std::optional<std::string> root = battleRoot(server->Domain);
  if (!root) return std::nullopt;
  std::string page = path;
  // Only the first occurrence is replaced, and a path without that page name is appended to the
  // root as it stands.
  if (const size_t at = page.find("forceBattle.php"); at != std::string::npos)
    page.replace(at, std::string("forceBattle.php").size(), "crossServerBattle.php");
  // A request without fields passes null, which becomes an empty object here so that the four
  // shared fields can be added. They are written last and so would replace a field of the same
  // name.
  Json fields = own.is_object() ? std::move(own) : Json::object();
  fields["Uid"] = user::UserInfo::getInstance().userInfoVo.Uid;
  fields["Domain"] = UrlConfig::HTTPROOT;
  // Signature and time are read from the same status object as the server address, so the three
  // belong together.
  fields["Sign"] = TeamServerStatus::sign(status);
  fields["Time"] = TeamServerStatus::time(status);
  return Target{*root + page, std::move(fields)};
}

// The target is settled before the overlay is shown, so the early return leaves no overlay behind.
// A request already sent keeps its address if fightType changes later.
void FactionBattleModel::send(const std::string& path, Json own, bool onBattleServer, Answer done) {
  std::optional<Target> where = target(path, std::move(own), onBattleServer);
  if (!where) {
    // The cross-server map without a battle server: nothing goes out, and
    // the player is told rather than left waiting.
    platform::Log::info(kLog, "no battle server for " + path);
    dialog::DialogController::getInstance().showInfo(config::LanConfig::get("teamServerBattleNoServer"));
    return;
  }
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(where->url, std::move(done), where->fields);
}

void FactionBattleModel::requestBattleStatus() {
  // fightType is set before send because target reads it. It also stays set, so the map requests
  // that follow go to the home server until something else changes it.
  controller().fightType = FactionBattleController::BATTLE_TYPE_FACTION;
  send(UrlConfig::FACTION_BATTLE_GET_STATUS, nullptr, false,
       [](const Json& a) { controller().openFactionEntrance(a); });
}

// Opening the map sets the type again, so it does not depend on requestBattleStatus having run
// first.
void FactionBattleModel::requestBattleGroupInfo() {
  controller().fightType = FactionBattleController::BATTLE_TYPE_FACTION;
  send(UrlConfig::FACTION_BATTLE_GROUP_INFO, nullptr, false,
       [](const Json& a) { controller().openFactionBattleMap(a); });
}

void FactionBattleModel::requestBattleMapDatas(Answer done) {
  send(UrlConfig::FACTION_BATTLE_MAP_DATAS, nullptr, true, std::move(done));
}
// The castle id travels as a number here and in requestBattleFight, but as text in
// requestBattleCollect.
void FactionBattleModel::requestBattleAttack(int32_t castleId, Answer done) {
  send(UrlConfig::FACTION_BATTLE_ATTACK, Json{{"point", castleId}}, true, std::move(done));
}
void FactionBattleModel::requestBattleFight(int32_t castleId, Answer done) {
  send(UrlConfig::FACTION_BATTLE_FIGHT, Json{{"point", castleId}}, true, std::move(done));
}
void FactionBattleModel::requestBattleToolsInfo(Answer done) {
  send(UrlConfig::FACTION_BATTLE_TOOLS_INFO, nullptr, true, std::move(done));
}
void FactionBattleModel::requestBuyBattleTool(const std::string& propId, Answer done) {
  send(UrlConfig::FACTION_BATTLE_BUY_TOOLS, Json{{"PropId", propId}}, true, std::move(done));
}
// The item list and the exchange stay on the home server even on the cross-server map, whereas the
// tools above are listed and bought on the battle server.
void FactionBattleModel::requestBattleItemsInfo(Answer done) {
  send(UrlConfig::FACTION_BATTLE_ITEMS_INFO, nullptr, false, std::move(done));
}
void FactionBattleModel::requestExchangeItem(const std::string& exchangeId, Answer done) {
  send(UrlConfig::FACTION_BATTLE_EXCHANGE_ITEMS, Json{{"ExchangeId", exchangeId}}, false, std::move(done));
}
// Page size is fixed by kRankAmount: a startRank of 151 sends StartRank 151 with Amount 150. The
// player's own rank is asked for with the same amount but no start.
void FactionBattleModel::requestBattleRank(int32_t startRank, Answer done) {
  send(UrlConfig::FACTION_BATTLE_RANK, Json{{"StartRank", startRank}, {"Amount", kRankAmount}}, true,
       std::move(done));
}
void FactionBattleModel::requestBattleMyRank(Answer done) {
  send(UrlConfig::FACTION_BATTLE_MY_RANK, Json{{"Amount", kRankAmount}}, true, std::move(done));
}
void FactionBattleModel::requestBattleCollect(int32_t castleId, Answer done) {
  send(UrlConfig::FACTION_BATTLE_COLLECT, Json{{"point", std::to_string(castleId)}}, true, std::move(done));
}
// This also stays on the home server on both maps.
void FactionBattleModel::requestBattlePlayersInfo(int32_t camp, Answer done) {
  send(UrlConfig::GET_FACTION_PLAYERS, Json{{"Camp", camp}}, false, std::move(done));
}
void FactionBattleModel::requestClearBattleCD(int32_t type, Answer done) {
  send(UrlConfig::FACTION_BATTLE_CLEAR_CD, Json{{"Type", type}}, true, std::move(done));
}
void FactionBattleModel::requestPlayerBuffs(Answer done) {
  send(UrlConfig::FACTION_BATTLE_GET_BUFF, nullptr, true, std::move(done));
}
void FactionBattleModel::requestClearCdTimePrice(int32_t type, Answer done) {
  send(UrlConfig::FACTION_BATTLE_GET_CLEAR_TIME_PRICE, Json{{"Type", type}}, true, std::move(done));
}

}  // namespace card::factionBattle
