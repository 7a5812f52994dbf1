#pragma once
#include "ria/model/Model.h"

namespace card::factionBattle {

// The faction war's model. So far it offers the request that opens the
// faction map again after a map fight; it comes with the faction battle.
class FactionBattleModel : public ria::Model<FactionBattleModel> {
 public:
  void requestBattleGroupInfo() {}
};

}  // namespace card::factionBattle
