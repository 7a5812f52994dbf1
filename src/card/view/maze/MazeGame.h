#pragma once
#include <array>
#include <string>
#include <vector>

#include "card/view/maze/Grid.h"
#include "platform/display/Sprite.h"

namespace card::maze {

class MazeVo;

// The board of one maze layer: 8 x 4 cells of 105 pixels under fog, the
// walls between them, the items on them and the player's piece. A tap on a
// cell without fog walks the piece there along a shortest path; a box, a
// monster or the guarded stairs on the way stop it in front of the cell and
// ask for the battle ("trigger"), and a walk that ends on stairs asks for the
// next layer ("downStairs", "upStairs"). The actions go to the maze screen
// it sits in. The battle playback and the answer filter release or stop the
// walk through setTrigger and clearPath.
class MazeGame : public platform::Sprite {
 public:
  static constexpr int ROWS = 4;
  static constexpr int COLS = 8;
  static constexpr int CELL = 105;

  // The cell code the piece is placed on when the next layer is set: 4 after
  // entering from the map or climbing, 5 after going down.
  static inline int playerPos = 4;
  // The guardian cell whose battle the maze tutorial starts when it ends.
  static inline int curGuideTriggerIdx = -1;

  MazeGame();
  ~MazeGame() override;
  const char* className() const override { return "MazeGame"; }

  // The layer guardian is beaten: the up-stairs are open.
  bool isFinished = false;

  // Shows a layer: cells, walls, fog, the piece on its starting cell.
  void setData(const MazeVo& vo);
  // One step of the walk; the maze controller calls it every frame.
  void onEnterFrame();
  // A tap at a point of the board (board coordinates).
  void tapAt(double x, double y);

  // The cells still to walk through, as cell indices, and whether a walk runs.
  std::vector<int> path() const;
  void setPath(const std::vector<int>& cells);
  bool isWalking() const { return !path_.empty(); }
  // Empties the path and stops the walk where the piece stands.
  void clearPath();

  bool trigger() const { return trigger_; }
  void setTrigger(bool pending) { trigger_ = pending; }
  // The code of the cell whose battle was asked for last, and writing it.
  int getTriggerSpriteState() const;
  void setTriggerSpriteState(int code);
  int triggerIndex() const { return triggerY_ * COLS + triggerX_; }

  // What the board shows, for the screen's tests and tools.
  const std::vector<int32_t>& cells() const { return items_; }
  bool fogged(int index) const { return fog_[static_cast<size_t>(index)] != 0; }
  bool wallShown(bool vertical, int index) const;
  // The cell under the piece's foot point.
  int pieceCell() const;
  platform::DisplayObject* piece() const { return player_; }
  // Frees the pictures and leaves the display.
  void dispose();

 private:
  void liftFog();
  void drawCells();
  void placeItem(int index);
  void checkNext(int index);
  void checkEnd(int index);
  void send(const std::string& action, int index = -1);
  bool wallRight(int c, int r) const;
  bool wallDown(int c, int r) const;
  bool tutorialMarkSet() const;

  Grid grid_{COLS, ROWS};
  std::vector<int32_t> items_ = std::vector<int32_t>(32, 1);
  std::vector<int32_t> vWalls_;  // r x 7 + c: right of (c, r)
  std::vector<int32_t> hWalls_;  // r x 8 + c: below (c, r)
  std::array<int, 32> fog_{};
  std::array<bool, 28> vShown_{};
  std::array<bool, 32> hShown_{};
  int triggerX_ = 0;
  int triggerY_ = 0;
  bool trigger_ = false;
  std::vector<Node*> path_;
  size_t index_ = 0;
  int layer_ = 0;

  std::array<platform::DisplayObject*, 32> ground_{};
  std::array<platform::DisplayObject*, 32> fogPics_{};
  std::array<platform::Sprite*, 32> itemHolders_{};
  std::array<platform::DisplayObject*, 32> marks_{};
  std::array<platform::DisplayObject*, 28> vWallPics_{};
  std::array<platform::DisplayObject*, 32> hWallPics_{};
  platform::DisplayObject* player_ = nullptr;
};

}  // namespace card::maze
