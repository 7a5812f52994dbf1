#pragma once
#include "ria/view/ViewComponent.h"

namespace card::teamMaze {

// The offer to a dead player: revive in place for the price, or the other
// revive choice; closing it leaves him dead.
class TeamMazeReviveTipsView : public ria::ViewComponent {
 public:
  TeamMazeReviveTipsView();
  const char* className() const override { return "TeamMazeReviveTipsView"; }
  void show(int price);
  void hide();
  int _cost = 0;

 private:
  void tapped(platform::DisplayObject* target);
};

}  // namespace card::teamMaze
