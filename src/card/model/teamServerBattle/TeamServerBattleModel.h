#pragma once
#include "ria/model/Model.h"

namespace card::teamServerBattle {

// The cross-server knockout's model. So far it offers the replay-list
// request that a cross-server replay comes back to; it comes with the
// cross-server battle.
class TeamServerBattleModel : public ria::Model<TeamServerBattleModel> {
 public:
  void requestTeamServerBattleVideoData() {}
};

}  // namespace card::teamServerBattle
