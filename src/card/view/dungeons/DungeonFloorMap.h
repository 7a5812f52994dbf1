#pragma once
#include <array>
#include <functional>

#include "platform/display/Sprite.h"

namespace card::dungeons {

// The tower's shaft of floors beside the progress view: a column of ten
// progress marks (one for every ten layers), the player's figure with the
// layer titles of the bars around it, and the sweep walk, in which the
// figure goes down five stops with the conquest effect on each and the
// complete event ends it.
class DungeonFloorMap : public platform::Sprite {
 public:
  static constexpr int MARKS = 10;
  static constexpr int STOPS = 5;
  // Frames of one stop: the move, then the effect.
  static constexpr int MOVE_FRAMES = 16;
  static constexpr int EFFECT_FRAMES = 12;

  DungeonFloorMap();
  const char* className() const override { return "DungeonFloorMap"; }

  // Shows a layer at the figure: the progress column and the titles.
  void show(int layer);
  // The sweep walk from the first layer; it ends at the last.
  void toTheLevel(int first, int last);
  void update();
  bool isAnimation() const { return isAnimation_; }
  int currentLayerId() const { return currentLayerId_; }
  // 0 none, 1 passed, 2 current.
  int markState(int i) const { return marks_[static_cast<size_t>(i)]; }
  // The title numbers of the bars, top first; 0 for a bar without a title.
  const std::array<int, 4>& titles() const { return titles_; }

  std::function<void()> onComplete;

 private:
  void reset();
  void drawMarks(int layer);
  void drawTitles();

  std::array<int, MARKS> marks_{};
  std::array<platform::Sprite*, MARKS> markPics_{};
  std::array<platform::Sprite*, 4> bars_{};
  std::array<int, 4> titles_{};
  platform::Sprite* role_ = nullptr;
  platform::Sprite* effect_ = nullptr;
  platform::Sprite* shaft_ = nullptr;
  int currentLayerId_ = -1;
  int endLevel_ = -1;
  int count_ = STOPS;
  int frame_ = 0;
  bool isAnimation_ = false;
};

}  // namespace card::dungeons
