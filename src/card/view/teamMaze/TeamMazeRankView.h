#pragma once
#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::teamMaze {

// One row of the day rank: a medal for the first three, else the rank,
// the team's nicknames and the run's time.
class TeamMazeRankListView : public platform::Sprite {
 public:
  TeamMazeRankListView();
  void deploy(const platform::Json& entry);
};

// The fastest teams of the day in a tower.
class TeamMazeRankView : public ria::ViewComponent {
 public:
  static constexpr double kListWidth = 830;
  static constexpr double kListHeight = 640;
  static constexpr int kVisibleRows = 10;
  static constexpr int kRowGap = 5;

  TeamMazeRankView();
  ~TeamMazeRankView() override;

  void show(const platform::Json& data);
  void hide();
  util::VerticalAchSlide* list() const { return list_; }

 private:
  util::VerticalAchSlide* list_ = nullptr;
  uint64_t frameListener_ = 0;
};

}  // namespace card::teamMaze
