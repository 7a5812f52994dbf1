/*
 * Sends the corps battle requests and routes each answer to one CorpsBattleController method. The
 * public methods differ in path, parameters and handler, while post does the common work of
 * raising the overlay, sending, and calling the handler. The class adds no fields, so the map id
 * has to be passed in again wherever a request needs one.
 */
#include "card/model/battle/CorpsBattleModel.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/battle/CorpsBattleController.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Trackable.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::battle {

using config::UrlConfig;
using platform::Json;

namespace {

using Handler = void (CorpsBattleController::*)(const Json&);

// The answer reaches the controller through its registry, never through a
// pointer kept from the request.
void post(const std::string& path, const Json& vars, Handler to) {
  dialog::DataLoading::show();
  // The lambda copies the member pointer, so the route of an answer is fixed when its request is
  // sent, and requests that overlap cannot swap handlers.
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + path, [to](const Json& a) { (CorpsBattleController::getInstance().*to)(a); }, vars);
}

}  // namespace

void CorpsBattleModel::requestCorpsBattleMapData() {
  // This request has no parameters and sends an empty JSON object.
  post(UrlConfig::GET_CORPS_BATTLE_MAP_DATA, Json::object(), &CorpsBattleController::initBattleMapData);
}
void CorpsBattleModel::requestCorpsBattleSignList(int32_t mapId) {
  post(UrlConfig::GET_CORPS_BATTLE_SIGN_LIST, Json{{"Id", mapId}}, &CorpsBattleController::openSignPopupBox);
}
void CorpsBattleModel::corpsBattleSign(int32_t mapId, int32_t coins) {
  post(UrlConfig::CORPS_BATTLE_SIGN, Json{{"Id", mapId}, {"Coins", coins}}, &CorpsBattleController::responseSign);
}
void CorpsBattleModel::joinCorpsFight(int32_t mapId, int32_t type) {
  post(UrlConfig::JOIN_CORPS_FIGHT, Json{{"Id", mapId}, {"Type", type}}, &CorpsBattleController::enterBattle);
}
void CorpsBattleModel::exitCorpsFight(int32_t mapId, int32_t type) {
  // Hiding the view is left to the answer; sending the request does not touch it.
  post(UrlConfig::EXIT_CORPS_FIGHT, Json{{"Id", mapId}, {"Type", type}}, &CorpsBattleController::hideCorpsBattleView);
}
void CorpsBattleModel::requestCorpsBattleData(int32_t mapId) {
  post(UrlConfig::GET_CORPS_BATTLE_DATA, Json{{"Id", mapId}}, &CorpsBattleController::initBattleData);
}
void CorpsBattleModel::requestCorpsBattleVideosByMapId(int32_t mapId) {
  // Both video requests use this path and the same two fields. They differ in the handler: this
  // one ends in showCorpsBattleVideo, the one by nickname in responseCorpsBattleVideo.
  post(UrlConfig::REQUEST_CORPSBATTLE_VIDEOS, Json{{"MapId", mapId}, {"NickName", ""}},
       &CorpsBattleController::showCorpsBattleVideo);
}
void CorpsBattleModel::requestCorpsBattleVideosByNickName(int32_t mapId, const std::string& nick) {
  post(UrlConfig::REQUEST_CORPSBATTLE_VIDEOS, Json{{"MapId", mapId}, {"NickName", nick}},
       &CorpsBattleController::responseCorpsBattleVideo);
}

}  // namespace card::battle
