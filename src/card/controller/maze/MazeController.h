#pragma once

#include "card/view/maze/MazeGame.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace card::maze {

// The campaign's maze. So far it offers only the board of the open maze,
// which the answer filter stops when the server refuses a step; the maze
// screens come with the maze feature.
class MazeController : public ria::Controller<MazeController> {
 public:
  // The board of the open maze, made when the maze opens and none after it
  // closes. The maze screen owns it; this only points at it.
  platform::WeakRef<MazeGame> mazeGame;
};

}  // namespace card::maze
