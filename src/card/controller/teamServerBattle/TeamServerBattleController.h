#pragma once
#include <cstdint>
#include <optional>

#include "platform/core/Json.h"

#include "ria/controller/Controller.h"

namespace card::teamServerBattle {

// The cross-server knockout. So far it offers the activity's countdown with
// its correction after a spell in the background, and the per-frame step;
// the battle, its betting and its own server come with the cross-server
// battle feature.
class TeamServerBattleController : public ria::Controller<TeamServerBattleController> {
 public:
  struct Activity {
    // Whole seconds left of the activity's current phase.
    int32_t countDown = 0;
  };
  // The activity record, none until the server sent one.
  std::optional<Activity> activity;

  // The status record (data.actTeamInfo of the last status answer that
  // opened the screen, kept whole) and the last match-infos answer; their
  // readers are TeamServerStatus. The battle-server record lives inside
  // obj (TeamServerStatus::battleServerRecord).
  platform::Json obj;
  platform::Json matchInfos;

  // With an activity record, takes the seconds off its countdown, not below 0.
  void plusTimes(int64_t seconds);
  // Takes the cross-server screen down (a map fight's record has come);
  // there is no screen yet.
  void dispose() {}
  // Enters the battle map again after a map fight; it comes with the
  // cross-server battle.
  void enterTeamServerBattleAction() {}
  // Per-frame step of the cross-server screen and its own-bets view; there
  // is no screen yet.
  void update() {}
};

}  // namespace card::teamServerBattle
