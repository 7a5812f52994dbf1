#include "card/controller/factionBattle/FactionBattleController.h"

#include <algorithm>

namespace card::factionBattle {

void FactionBattleController::plusTimes(int64_t seconds) {
  for (int32_t* countDown : {&mapCountDown, &actionCountDown, &moveCountDown, &fightCountDown, &collectCountDown})
    *countDown = static_cast<int32_t>(std::max<int64_t>(0, *countDown - seconds));
}

}  // namespace card::factionBattle
