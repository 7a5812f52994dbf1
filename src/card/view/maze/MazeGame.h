#pragma once
#include <vector>

#include "platform/display/Sprite.h"

namespace card::maze {

// The board of the open maze: its cells, the walker and the walk. So far it
// keeps only the walk's state that others stop from outside (the answer
// filter, when the server refuses a maze step); drawing and path finding
// come with the maze feature.
class MazeGame : public platform::Sprite {
 public:
  const char* className() const override { return "MazeGame"; }

  // The cells the walker still has to go through, in order.
  const std::vector<int>& path() const { return path_; }
  void setPath(std::vector<int> cells) { path_ = std::move(cells); }
  bool isWalking() const { return !path_.empty(); }
  // Empties the path and stops the walk at once.
  void clearPath() { path_.clear(); }

  // Whether a trigger of the cell being entered (a fight or an event) is
  // pending; false clears it.
  bool trigger() const { return trigger_; }
  void setTrigger(bool pending) { trigger_ = pending; }

  // The item of the cell whose fight or event this is: 2 chest, 3 monster,
  // 5 guarded stairs, 6 cleared.
  int getTriggerSpriteState() const { return triggerItem_; }
  void setTriggerSpriteState(int item) { triggerItem_ = item; }
  // The guarded stairs lead up.
  bool isFinished = false;

 private:
  std::vector<int> path_;
  bool trigger_ = false;
  int triggerItem_ = 0;
};

}  // namespace card::maze
