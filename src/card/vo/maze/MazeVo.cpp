/*
 * Fills one maze layer with two tables, since the answer keeps the counters at its top level and
 * the walls and cells inside Map.
 */
#include "card/vo/maze/MazeVo.h"

#include <nlohmann/json.hpp>

#include "platform/core/Value.h"

namespace card::maze {

const ria::FieldTable<MazeVo>& MazeVo::fields() {
  static const ria::FieldTable<MazeVo> table{
      RIA_FIELD(MazeVo, Name),       RIA_FIELD(MazeVo, BoxNum), RIA_FIELD(MazeVo, RemainBoxNum),
      RIA_FIELD(MazeVo, MonsterNum), RIA_FIELD(MazeVo, RemainMonsterNum),
      RIA_FIELD(MazeVo, Layer),      RIA_FIELD(MazeVo, TotalLayer),
  };
  return table;
}

const ria::FieldTable<MazeVo>& MazeVo::mapFields() {
  static const ria::FieldTable<MazeVo> table{
      RIA_FIELD(MazeVo, IsFinish),
      RIA_FIELD(MazeVo, WallRows),
      RIA_FIELD(MazeVo, WallCols),
      RIA_FIELD(MazeVo, Items),
  };
  return table;
}

void MazeVo::fill(const platform::Json& data) {
  fields().fill(*this, data);
  // Both passes write into the same record, but each reads its own level: an Items key outside Map
  // is not picked up.
  mapFields().fill(*this, platform::member(data, "Map"));
}

}  // namespace card::maze
