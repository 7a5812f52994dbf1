#pragma once

#include "card/view/maze/MazeGame.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace card::maze {

// The campaign's maze. So far it offers the board of the open maze, which
// the answer filter stops when the server refuses a step, the clean-up at
// each login and the per-frame step; the maze screens come with the maze
// feature.
class MazeController : public ria::Controller<MazeController> {
 public:
  // The maze's automatic clearing is offered; the lobby sets it from the
  // profile's switches.
  static inline bool isOpen = false;
  // The board of the open maze, made when the maze opens and none after it
  // closes. The maze screen owns it; this only points at it.
  platform::WeakRef<MazeGame> mazeGame;

  // Disposes the maze game, the maze screen and the automatic clearing
  // screen and forgets the maze. None of the screens exists yet: only the
  // board is let go.
  void dispose() { mazeGame.reset(); }
  // Redraws the maze counters from the maze record; there is no screen yet.
  void updateMazeInfo() {}
  // Per-frame step of the maze walk and of the automatic clearing screen;
  // there is nothing to step yet.
  void update() {}
};

}  // namespace card::maze
