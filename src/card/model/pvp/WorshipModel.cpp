/*
 * Sends worship's two requests and hands their answers to WorshipController. The list request
 * passes its data straight on. A worship answer first sets off a fresh list request, then updates
 * the coins in the profile, and last reports the gain, so that report finds the profile already up
 * to date.
 */
#include "card/model/pvp/WorshipModel.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/pvp/WorshipController.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::pvp {

using config::UrlConfig;
using platform::Json;

void WorshipModel::getPlayers() {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + UrlConfig::WORSHIP_GET_PLAYERS,
      [](const Json& answer) { WorshipController::getInstance().getPlayerRes(platform::member(answer, "data")); },
      Json::object());
}

void WorshipModel::worship(int type) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + UrlConfig::WORSHIP,
      [this](const Json& answer) {
        const Json& data = platform::member(answer, "data");
        // Coins is the gain, not the new total: with 500 in the profile and 20 in the answer, the
        // profile goes to 520.
        const int32_t coins = platform::toInt32(platform::member(data, "Coins"));
        getPlayers();
        auto& profile = user::UserInfo::getInstance();
        // The purse stays within its range whatever figure the answer gives.
        profile.updateUserCoins(std::max(0, platform::plus32(profile.userInfoVo.Coins, coins)));
        WorshipController::getInstance().wprshipRes(coins, platform::toInt32(platform::member(data, "JB")));
      },
      Json{{"Type", type}});
}

}  // namespace card::pvp
