#pragma once
#include "ria/view/ViewComponent.h"

namespace card::teamMaze {

// The rules of the team maze, opened from the map's help button; a tap
// anywhere on it closes it.
class TeamMazeIntroView : public ria::ViewComponent {
 public:
  TeamMazeIntroView();
  const char* className() const override { return "TeamMazeIntroView"; }
  // Set by its owner: takes the popup off the main clip.
  std::function<void()> onHide;
};

}  // namespace card::teamMaze
