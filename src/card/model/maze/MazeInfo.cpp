/*
 * Sends the maze requests and passes their answers to the maze controller, the battle controller
 * or the caller. Apart from the continued battle rounds they go through post(), whose handled flag
 * separates two uses of the same addresses: board requests let the error filter take an error
 * answer first, while the automatic clearing gets each answer in its own callback. Little is kept
 * here: showMaze() notes the map, and takeSummary() stores the summary figures before the
 * controller is called.
 */
#include "card/model/maze/MazeInfo.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/error/ErrorController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/maze/MazeController.h"
#include "card/model/fight/FightInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::maze {

using config::UrlConfig;
using platform::member;

void MazeInfo::post(const std::string& path, const Json& vars, bool handled, Callback answer, Failed failed) {
  dialog::DataLoading::show();
  const std::string url = UrlConfig::HTTPROOT + path;
  // The filter's pass list works per address, but the layer and battle
  // addresses serve the board (handled) and the automatic clearing (passed)
  // at once: a registration made while the other kind is still out would
  // decide for both answers. So every maze address stays on the list and
  // each request applies its own choice when its answer arrives.
  error::ErrorController::getInstance().setMaze(url, false);
  ria::HttpLoader::httpJson(
      url,
      [self = platform::WeakRef<MazeInfo>(this), handled, answer = std::move(answer),
       failed = std::move(failed)](const Json& a) {
        // Dropped when the answer comes after the model is gone.
        if (!self.get()) return;
        // When the filter takes the error, failed runs in place of answer, so at most one of the
        // two is called. With handled false the filter is not asked, and an error reaches answer
        // like any other result.
        if (handled && error::ErrorController::getInstance().takeError(a)) {
          if (failed) failed();
          return;
        }
        if (answer) answer(a);
      },
      vars);
}

void MazeInfo::showMaze(int mapId) {
  mapStageId = mapId;
  post(UrlConfig::SHOW_MAZE, Json{{"MapStageId", mapId}}, true, [this](const Json& a) {
    takeSummary(a);
    MazeController::getInstance().summaryShown(a);
  });
}

void MazeInfo::takeSummary(const Json& answer) {
  const Json& data = member(answer, "data");
  // Without a data object nothing changes, and a key that is left out keeps its earlier figure: an
  // answer with only Layer 3 moves layer and leaves the resets and price alone.
  if (!data.is_object()) return;
  if (data.contains("Layer")) layer = platform::toInt32(data["Layer"]);
  if (data.contains("FreeReset")) freeReset = platform::toInt32(data["FreeReset"]);
  if (data.contains("ResetCash")) resetCash = platform::toInt32(data["ResetCash"]);
  if (data.contains("Clear")) Clear = platform::toInt32(data["Clear"]);
}

void MazeInfo::requestMazeInfo(int mapId, int layerNo, Failed failed) {
  post(
      UrlConfig::GET_MAZE_INFO, Json{{"MapStageId", mapId}, {"Layer", layerNo}}, true,
      [](const Json& a) { MazeController::getInstance().showMaze(a); }, std::move(failed));
}

void MazeInfo::requestAutoClearMaze(int mapId, int layerNo, Callback callback) {
  post(UrlConfig::GET_MAZE_INFO, Json{{"MapStageId", mapId}, {"Layer", layerNo}}, false, std::move(callback));
}

void MazeInfo::mazeFight(int mapId, int layerNo, int itemIndex, int manual, Failed failed) {
  post(
      UrlConfig::START_MAZE_FIGHT,
      Json{{"MapStageId", mapId}, {"Layer", layerNo}, {"ItemIndex", itemIndex}, {"manual", manual}, {"OpenCardChip", 1}},
      true, [](const Json& a) { fight::FightController::getInstance().initFightData(a); }, std::move(failed));
  // Marks the battle as a maze one when the request is handed over, without waiting for the
  // record.
  fight::FightInfo::getInstance().type = fight::FightInfo::FIGHT_TYPE_MAZE;
}

// The manual flag is fixed at 0, as nobody steers a battle of the automatic clearing.
void MazeInfo::clearMazeFight(int mapId, int layerNo, int itemIndex, Callback callback) {
  post(UrlConfig::START_MAZE_FIGHT,
       Json{{"MapStageId", mapId}, {"Layer", layerNo}, {"ItemIndex", itemIndex}, {"manual", 0}, {"OpenCardChip", 1}},
       false, std::move(callback));
  fight::FightInfo::getInstance().type = fight::FightInfo::FIGHT_TYPE_MAZE;
}

void MazeInfo::manualMazeFight(int manual, const std::string& battleId, const std::string& stage) {
  dialog::DataLoading::show();
  // Goes straight to the loader instead of through post(). The handler captures nothing of the
  // model, so it needs no weak reference.
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + UrlConfig::MAZE_FIGHT_MANUAL,
      [](const Json& answer) { fight::FightController::getInstance().initManualFightData(answer); },
      Json{{"battleid", battleId}, {"manual", manual}, {"stage", stage}});
}

void MazeInfo::resetMaze(int mapId) {
  post(UrlConfig::RESET_MAZE, Json{{"MapStageId", mapId}}, true,
       [](const Json& a) { MazeController::getInstance().resetMazeResult(a); });
}

}  // namespace card::maze
