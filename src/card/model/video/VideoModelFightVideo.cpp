// The fight-record request of the replay model.
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/fight/FightController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/pvp/PvpModel.h"
#include "card/model/video/VideoModel.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Log.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::video {

bool VideoModel::requestFightVideo(const std::string& url, int type) {
  // The record's address comes from an answer: it must never take the
  // request, with its common parameters, to another host.
  if (!pvp::PvpModel::replayAllowed(url)) {
    platform::Log::warn("video", "a replay address off the game server and the replay hosts is refused");
    dialog::DialogController::getInstance().showTip(config::LanConfig::get("pvpReplayRefused"));
    return false;
  }
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      url,
      [type](const platform::Json& answer) {
        fight::FightInfo::getInstance().type = type;
        fight::FightController::getInstance().initFightData(answer);
      },
      platform::Json::object());
  return true;
}

}  // namespace card::video
