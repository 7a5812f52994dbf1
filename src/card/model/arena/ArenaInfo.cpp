#include "card/model/arena/ArenaInfo.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/fight/FightController.h"
#include "card/view/dialog/DataLoading.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::arena {

void ArenaInfo::setFreeFightManual(int manual, const std::string& battleId, const std::string& stage) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      config::UrlConfig::HTTPROOT + config::UrlConfig::FREE_FIGHT_MANUAL_URL,
      [](const platform::Json& answer) { fight::FightController::getInstance().initManualFightData(answer); },
      platform::Json{{"manual", manual}, {"battleid", battleId}, {"stage", stage}});
}

}  // namespace card::arena
