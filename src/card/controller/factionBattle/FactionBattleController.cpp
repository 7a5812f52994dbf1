#include "card/controller/factionBattle/FactionBattleController.h"

#include <algorithm>

#include "card/res/pictures/EmbeddedPictures.h"

namespace card::factionBattle {

void FactionBattleController::plusTimes(int64_t seconds) {
  for (int32_t* countDown : {&mapCountDown, &actionCountDown, &moveCountDown, &fightCountDown, &collectCountDown})
    *countDown = static_cast<int32_t>(std::max<int64_t>(0, *countDown - seconds));
}

std::shared_ptr<platform::BitmapData> FactionBattleController::getToolsIcon(int index) {
  if (index < 0 || index >= 7) return nullptr;
  return res::EmbeddedPictures::make("img_factionTool" + std::to_string(index + 1));
}

}  // namespace card::factionBattle
