#include "card/controller/teamServerBattle/TeamServerBattleController.h"

#include <algorithm>

namespace card::teamServerBattle {

void TeamServerBattleController::plusTimes(int64_t seconds) {
  if (!activity) return;
  activity->countDown = static_cast<int32_t>(std::max<int64_t>(0, activity->countDown - seconds));
}

}  // namespace card::teamServerBattle
