#pragma once
#include <cstdint>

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

  // Takes the seconds off all five countdowns, none below 0.
  void plusTimes(int64_t seconds);
  // Per-frame step of the faction battle screen; there is no screen yet.
  void update() {}
};

}  // namespace card::factionBattle
