#pragma once
#include "platform/core/Json.h"

namespace platform {
class DisplayObjectContainer;
}

namespace card::teamMaze {

// The tower's side panel that the team list and the team room share: the
// banner stopped at the tower's frame, its description and pass
// experience, and the two reward pictures under their markers, made anew
// (the old ones released) each time.
struct TowerPanel {
  static void fill(platform::DisplayObjectContainer& clip, const platform::Json& tower);
};

}  // namespace card::teamMaze
