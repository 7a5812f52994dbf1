#pragma once
#include <string>

#include "ria/model/Model.h"

namespace card::maze {

// The maze's model. So far it offers the choice request of a maze fight
// that stopped for the player's cards; the maze itself comes with the maze
// feature.
class MazeInfo : public ria::Model<MazeInfo> {
 public:
  // The open layer's record, as far as a won maze fight changes it.
  struct MazeVo {
    bool IsFinish = false;
    int RemainBoxNum = 0;
    int RemainMonsterNum = 0;
  };
  MazeVo mazeVo;

  // Posts the choice under the busy overlay; the continued rounds go to the
  // battle's continuation entry.
  void manualMazeFight(int manual, const std::string& battleId, const std::string& stage);
};

}  // namespace card::maze
