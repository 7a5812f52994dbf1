#pragma once
#include <string>

#include "ria/model/Model.h"

namespace card::dungeons {

// The tower dungeon's model. So far it offers the choice request of a
// dungeon fight that stopped for the player's cards; the dungeon itself
// comes with the dungeon feature.
class DungeonsModel : public ria::Model<DungeonsModel> {
 public:
  // Posts the choice under the busy overlay; the continued rounds go to the
  // battle's continuation entry.
  void manualMazeFight(int manual, const std::string& battleId, const std::string& stage);
};

}  // namespace card::dungeons
