#pragma once
#include <string>

#include "ria/model/Model.h"

namespace card::arena {

// The arena's model. So far it offers the choice request of a free, ranked
// or record fight that stopped for the player's cards; the lists and fights
// come with the arena feature.
class ArenaInfo : public ria::Model<ArenaInfo> {
 public:
  // Posts the choice under the busy overlay; the continued rounds go to the
  // battle's continuation entry.
  void setFreeFightManual(int manual, const std::string& battleId, const std::string& stage);
  // The competitor lists of the arena screen; they come with the arena.
  void requestCompetitorsOfFreeFight() {}
  void requestCompetitorsOfRankFight() {}
};

}  // namespace card::arena
