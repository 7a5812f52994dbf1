/*
 * Shows one floor picture and works out a tile's column, row and neighbour links from its cell id,
 * on a grid ten columns wide and five rows high.
 */
#include "card/view/teamMaze/TeamGrid.h"

#include <algorithm>

#include "card/res/teamMaze/TeamMazeMapClips.h"
#include "platform/display/MovieClip.h"

namespace card::teamMaze {

TeamGrid::TeamGrid(int picture) {
  setName("TeamGrid");
  auto clip = res::TeamMazeMapClips::teamGrid();
  clip->gotoAndStop(std::clamp(picture, 1, 8));
  clip_ = addChild(std::move(clip));
}

int TeamGrid::picture() const { return clip_->currentFrame(); }

// Id 27 gives column 7, row 2 and the links up 17, down 37, left 26, right 28.
void TeamGrid::setId(int id) {
  id_ = id;
  zb_x = id % 10;
  zb_y = id / 10;
  up = id > 9 ? id - 10 : -1;
  down = id < 40 ? id + 10 : -1;
  left = zb_x != 0 ? id - 1 : -1;
  right = zb_x != 9 ? id + 1 : -1;
}

}  // namespace card::teamMaze
