#pragma once
#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class TextField;
}

namespace card::teamMaze {

// The result of a team-maze run: victory or defeat, the time, and the
// rewards line by line, the cards won in the reward slideshow. A tap closes
// it and the map.
class TeamMazeEndCount : public ria::ViewComponent {
 public:
  TeamMazeEndCount();
  const char* className() const override { return "TeamMazeEndCount"; }
  void show(const platform::Json& result);
  void hide();
  // The ids of the cards the last result gave to the slideshow.
  const platform::Json& cards() const { return cards_; }

 private:
  platform::TextField* field(const char* name) const;
  platform::DisplayObject* desc(const char* name) const;
  platform::Json cards_;
};

}  // namespace card::teamMaze
