#include "card/model/maze/MazeInfo.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/fight/FightController.h"
#include "card/view/dialog/DataLoading.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::maze {

void MazeInfo::manualMazeFight(int manual, const std::string& battleId, const std::string& stage) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      config::UrlConfig::HTTPROOT + config::UrlConfig::MAZE_FIGHT_MANUAL,
      [](const platform::Json& answer) { fight::FightController::getInstance().initManualFightData(answer); },
      platform::Json{{"battleid", battleId}, {"manual", manual}, {"stage", stage}});
}

}  // namespace card::maze
