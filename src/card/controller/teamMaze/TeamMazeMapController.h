#pragma once

#include "ria/controller/Controller.h"

namespace card::teamMaze {

// The map of the team maze. So far it offers the per-frame step that the main loop calls on every frame; the screens
// come with the team maze feature.
class TeamMazeMapController : public ria::Controller<TeamMazeMapController> {
 public:
  // Per-frame step of the map's movement while the player is on it. No such screen exists yet, so there is nothing to
  // step.
  void update() {}
  // After a team-maze battle: the map leaves its battle mode; it comes with
  // the team maze.
  void exitFight() {}
};

}  // namespace card::teamMaze
