#pragma once
#include "platform/display/Sprite.h"

namespace platform {
class MovieClip;
}

namespace card::teamMaze {

// One floor tile of the maze and its links to the four neighbours (-1 for
// none). Setting the id again restores the links that walls have cut.
class TeamGrid : public platform::Sprite {
 public:
  // The floor picture, 1 to 8 (a draw of 0 to 7 picks it, from picture 1 on).
  explicit TeamGrid(int picture);
  const char* className() const override { return "TeamGrid"; }

  int id() const { return id_; }
  void setId(int id);
  int zb_x = 0, zb_y = 0;
  int type = 1;
  int up = -1, down = -1, left = -1, right = -1;
  int picture() const;

 private:
  int id_ = -1;
  platform::MovieClip* clip_ = nullptr;
};

}  // namespace card::teamMaze
