/*
 * Plugs the corps battle into two hooks: the arena hub's corps battle entry requests the map data,
 * and the back key asks backKey first.
 */
#include "card/controller/app/BackKeyHooks.h"
#include "card/controller/arena/ArenaController.h"
#include "card/controller/battle/CorpsBattleController.h"
#include "card/model/battle/CorpsBattleModel.h"

namespace card::battle {

void CorpsBattleController::installServices() {
  arena::ArenaController::hooks().corpsBattle = [] { CorpsBattleModel::getInstance().requestCorpsBattleMapData(); };
  app::BackKeyHooks::hooks().answerFirst = [] { return CorpsBattleController::getInstance().backKey(); };
}

}  // namespace card::battle
