#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::maze {

// One layer of a map's maze as the layer answer gives it: the counters from
// its data, the walls and cell codes from the Map inside it. Cell codes: 1
// floor, 2 closed box, 3 monster, 4 stairs down, 5 stairs up (guarded while
// IsFinish is not set), 6 won during this visit, 99 the two corner fires.
class MazeVo {
 public:
  static constexpr int COLS = 8;
  static constexpr int ROWS = 4;
  static constexpr int CELLS = COLS * ROWS;

  std::string Name;
  int32_t BoxNum = 0;
  int32_t RemainBoxNum = 0;
  int32_t MonsterNum = 0;
  int32_t RemainMonsterNum = 0;
  int32_t Layer = 0;
  int32_t TotalLayer = 0;
  bool IsFinish = false;
  // 4 rows of 7: the walls between cells side by side; 0 open.
  std::vector<int32_t> WallRows;
  // 8 columns of 3: the walls between cells one above the other; 0 open.
  std::vector<int32_t> WallCols;
  // Row by row from the top left: cell index row x 8 + column.
  std::vector<int32_t> Items;

  static const ria::FieldTable<MazeVo>& fields();
  static const ria::FieldTable<MazeVo>& mapFields();
  // Writes the declared keys of a layer answer's data and of its Map.
  void fill(const platform::Json& data);
};

}  // namespace card::maze
