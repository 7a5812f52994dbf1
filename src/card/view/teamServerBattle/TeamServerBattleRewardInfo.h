#pragma once

#include "card/view/arena/RankRewardInfoBar.h"

namespace card::teamServerBattle {

// A row of the cross-server battle's reward lists, shown in the arena's
// list screen: a rank-reward row whose record also carries rt, the kind of
// reward it marks (0 a win's, 1 a loss's, 2 a personal rank's).
class TeamServerBattleRewardInfo : public arena::RankRewardInfoBar {
 public:
  TeamServerBattleRewardInfo();
  const char* className() const override { return "TeamServerBattleRewardInfo"; }
  void update(const platform::Json& vo);
  // The marker shown, -1 for none.
  int marker() const { return marker_; }

 private:
  platform::Sprite* mark_ = nullptr;
  int marker_ = -1;
};

}  // namespace card::teamServerBattle
