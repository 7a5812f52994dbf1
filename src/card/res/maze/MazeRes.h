#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace card::maze {

// The board's picture set, drawn in code. Every picture is a fresh shape;
// the board makes those it needs once and reuses them.
class MazeRes {
 public:
  static constexpr int MAZE_GROUND1 = 0;  // to MAZE_GROUND8 = 7
  static constexpr int MAZE_FIREBRAND = 8;
  static constexpr int MAZE_DEVICEBRAND = 9;
  static constexpr int MAZE_UPSTAIRS = 10;
  static constexpr int MAZE_DOWNSTAIRS = 11;
  static constexpr int MAZE_MONSTER_CHESS = 12;
  static constexpr int MAZE_PLAYER_CHESS = 13;
  static constexpr int MAZE_VERTICAL_WALL = 14;
  static constexpr int MAZE_HORIZONTAL_WALL = 15;
  static constexpr int MAZE_FLOG = 16;
  static constexpr int MAZE_BOX_CLOSE = 17;
  static constexpr int MAZE_BOX_OPEN = 18;
  static constexpr int MAZE_FIGHT_ICON = 19;
  static constexpr int MAZE_FIRE_BG = 20;
  // The up-stairs mirrored left to right, for an up-stairs cell in column 0.
  static constexpr int MAZE_UPSTAIRS_FLIPPED = 21;

  // Picture sizes: ground 106 x 105, fog 105 x 105, walls 14 x 133 and
  // 119 x 14. Item pictures are drawn around their own centre; the pieces
  // around their foot point.
  static std::unique_ptr<platform::Shape> getMazeRes(int number);
};

}  // namespace card::maze
