#pragma once
#include <array>

#include "platform/display/Sprite.h"

namespace platform {
class MovieClip;
}

namespace card::dungeons {

// The tower's shaft of floors beside the progress view: three floor clips
// stacked into an endless shaft, a column of ten progress marks (one for
// every ten layers), the player's figure with the layer titles of the bars
// around it, and the sweep walk. In the walk the shaft scrolls up, the
// figure eases along the floors' waypoints and plays the conquest effect on
// the stop it starts on and on each of the next four; it ends on the fifth
// stop below the start and sends a bubbling complete event.
class DungeonFloorMap : public platform::Sprite {
 public:
  static constexpr int MARKS = 10;
  static constexpr int FLOORS = 3;
  static constexpr int PATH = 18;
  static constexpr int STOP_COUNT = 9;
  static constexpr int TITLES = 4;
  // Stops left (and effects left) after a reset.
  static constexpr int STOPS = 5;
  static constexpr double EASING = 0.7;
  static constexpr double SCROLL = 6;
  // The map's height on the screen, and the line the figure must rise
  // above before it walks on.
  static constexpr double SCREEN_HEIGHT = 640;
  static constexpr double WALK_LINE = 450;

  DungeonFloorMap();
  const char* className() const override { return "DungeonFloorMap"; }

  // Shows a layer at the figure: the progress column and the titles.
  void show(int layer);
  // The sweep walk from the first layer; it ends at the last.
  void toTheLevel(int first, int last);
  void update();

  bool isAnimation() const { return isAnimation_; }
  bool roleIsMove() const { return roleIsMove_; }
  bool isPlayEffect() const { return isPlayEffect_; }
  int currentLayerId() const { return currentLayerId_; }
  int endLevel() const { return endLevel_; }
  int count() const { return count_; }
  int curEffectId() const { return curEffectId_; }
  int nextPoint() const { return nextPoint_; }
  // 0 none, 1 passed, 2 current.
  int markState(int i) const { return marks_[static_cast<size_t>(i)]; }
  // The numbers on the title pictures, top first; 0 for a picture unused.
  const std::array<int, TITLES>& titles() const { return titles_; }
  platform::Sprite* floor(int i) const { return floors_[static_cast<size_t>(i)]; }
  platform::Sprite* role() const { return role_; }
  platform::MovieClip* effect() const { return effect_; }
  // The stop (0 to 8) whose marker the figure overlaps, -1 for none.
  int roleStop() const;

 private:
  void reset();
  void drawMarks(int layer);
  void drawTitles();
  void drawTitle(platform::Sprite& title, int number);
  // The centre of a waypoint marker in the map's coordinates.
  platform::Point centreOf(const platform::DisplayObject* marker) const;
  void endWalk();

  std::array<int, MARKS> marks_{};
  std::array<platform::Sprite*, MARKS> markPics_{};
  std::array<platform::Sprite*, FLOORS> floors_{};
  std::array<platform::DisplayObject*, PATH> path_{};
  std::array<platform::DisplayObject*, STOP_COUNT> stops_{};
  std::array<platform::Sprite*, STOP_COUNT> bars_{};
  std::array<platform::Sprite*, TITLES> titlePics_{};
  std::array<int, TITLES> titles_{};
  platform::Sprite* role_ = nullptr;
  platform::MovieClip* effect_ = nullptr;
  int currentLayerId_ = -1;
  int endLevel_ = -1;
  int count_ = STOPS;
  int curEffectId_ = STOPS;
  int nextPoint_ = 8;
  bool isAnimation_ = false;
  bool roleIsMove_ = false;
  bool isPlayEffect_ = false;
};

}  // namespace card::dungeons
