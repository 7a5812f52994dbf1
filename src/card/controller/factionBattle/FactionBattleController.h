#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Json.h"
#include "platform/display/BitmapData.h"
#include "ria/controller/Controller.h"

namespace card::factionBattle {

// The two-camp faction war. So far it offers its five running countdowns
// with their correction after a spell in the background, and the per-frame
// step; the castle map and its requests come with the faction battle
// feature.
class FactionBattleController : public ria::Controller<FactionBattleController> {
 public:
  // Whole seconds left.
  int32_t mapCountDown = 0;
  int32_t actionCountDown = 0;
  int32_t moveCountDown = 0;
  int32_t fightCountDown = 0;
  int32_t collectCountDown = 0;

  // Seconds until the all-map information tool can be used again.
  int32_t allMapInfoShowCdTime = 0;
  // A new picture of the icon of tool index + 1 of the tools shop (tools 1
  // to 7); nullptr for any other index.
  static std::shared_ptr<platform::BitmapData> getToolsIcon(int index);

  // Takes the seconds off all five countdowns, none below 0.
  void plusTimes(int64_t seconds);
  // Takes the faction map down (a map fight's record has come); there is
  // no map yet.
  void dispose() {}
  // The map's notices ({isWin, opponentName, point, stone}) and the reward
  // shown once on re-entering it ({stone, point}).
  std::vector<platform::Json> channelDataContainer;
  std::vector<platform::Json> rewardArray;
  // Per-frame step of the faction battle screen; there is no screen yet.
  void update() {}
};

}  // namespace card::factionBattle
