/*
 * Posts the three betting requests to the home root and passes their answers to the pour
 * controller. Odds and bet info hand over only the "data" member of the answer, while a stake
 * reports just that it was answered. The model itself stores nothing.
 */
#include "card/model/teamServerBattle/TeamServerBattlePourModel.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/teamServerBattle/TeamServerBattlePour.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::teamServerBattle {

using config::UrlConfig;
using platform::Json;

namespace {
TeamServerBattlePour& pour() { return TeamServerBattlePour::getInstance(); }
}  // namespace

void TeamServerBattlePourModel::getOdds(const std::string& round, const std::string& battleId) {
  dialog::DataLoading::show();
  // The match id goes as a whole number here (and as received with a bet).
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + UrlConfig::TEAMSERVER_BATTLE_POUR_ODDS,
      [](const Json& a) {
        // Hidden before the controller runs, so an overlay it raises for a follow-up request is
        // not taken down by this one.
        dialog::DataLoading::hide();
        pour().getOddsRes(platform::member(a, "data"));
      },
      Json{{"Type", round}, {"BattleId", platform::toInt32(Json(battleId))}});
}

// The answer's content is ignored, since reaching the handler is the confirmation. A battleId of
// "12" stays the text "12" here, while getOdds sends the number 12.
void TeamServerBattlePourModel::bet(int32_t money, const std::string& round, int side, const std::string& battleId) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + UrlConfig::TEAMSERVER_BATTLE_POUR_BET,
      [](const Json&) {
        dialog::DataLoading::hide();
        pour().betRes();
      },
      Json{{"Type", round}, {"Money", money}, {"BattleId", battleId}, {"BetSide", side}});
}

void TeamServerBattlePourModel::getBetInfo() {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + UrlConfig::TEAMSERVER_BATTLE_POUR_INFO,
      [](const Json& a) { pour().getMyPourRes(platform::member(a, "data")); }, Json::object());
}

}  // namespace card::teamServerBattle
