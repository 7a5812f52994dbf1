/*
 * Runs the board of a maze layer: it turns the layer's data into cells, walls and fog, and walks
 * the piece over them frame by frame. setData fills the cell codes and wall lists, from which the
 * grid's edges, the fog and the pictures are derived. A tap has AStar search that grid, and
 * onEnterFrame follows the path found, lifting fog at each cell reached. A fight cell raises
 * trigger_, which halts the walk until someone outside clears it; stairs at the end of a walk ask
 * for another layer. Requests reach the screen through send.
 */
#include "card/view/maze/MazeGame.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "card/controller/maze/MazeController.h"
#include "card/model/user/UserInfo.h"
#include "card/res/maze/MazeRes.h"
#include "card/vo/maze/MazeVo.h"
#include "platform/core/Random.h"
#include "platform/events/MouseEvent.h"
#include "ria/view/ViewComponent.h"

namespace card::maze {

namespace {

// 52.5, the offset from a cell's corner to its centre.
constexpr double kHalf = MazeGame::CELL / 2.0;

int wallAt(const std::vector<int32_t>& walls, size_t i) {
  // A short wall list closes every edge it lacks.
  return i < walls.size() ? walls[i] : 1;
}

}  // namespace

MazeGame::MazeGame() {
  setName("MazeGame");
  for (int i = 0; i < 32; ++i) {
    const int c = i % COLS, r = i / COLS;
    auto g = MazeRes::getMazeRes(MazeRes::MAZE_GROUND1);
    g->setPosition(c * (106 - 1), r * 105);
    ground_[static_cast<size_t>(i)] = addChild(std::move(g));
  }
  for (int i = 0; i < 32; ++i) {
    // Fog is added before the items and walls and so lies beneath them. It cannot cover them;
    // placeItem and the shown flags keep them hidden instead.
    auto f = MazeRes::getMazeRes(MazeRes::MAZE_FLOG);
    f->setName("fog" + std::to_string(i));
    f->setPosition((i % COLS) * CELL, (i / COLS) * CELL);
    f->setVisible(false);
    fogPics_[static_cast<size_t>(i)] = addChild(std::move(f));
  }
  // Row by row: the row's vertical walls and item pictures from left to
  // right, then the row's horizontal walls, so that lower rows cover upper.
  for (int r = 0; r < ROWS; ++r) {
    for (int c = 0; c < COLS; ++c) {
      auto holder = std::make_unique<platform::Sprite>();
      holder->setName("item" + std::to_string(r * COLS + c));
      holder->setMouseEnabled(false);
      holder->setMouseChildren(false);
      itemHolders_[static_cast<size_t>(r * COLS + c)] = addChild(std::move(holder));
      // The last column has no wall picture on its right, so each row has 7 and the index is r * 7
      // + c: row 1, column 2 gives 9.
      if (c < COLS - 1) {
        auto w = MazeRes::getMazeRes(MazeRes::MAZE_VERTICAL_WALL);
        w->setName("vwall" + std::to_string(r * 7 + c));
        w->setPosition((c + 1) * CELL, r * CELL - 28);
        w->setVisible(false);
        vWallPics_[static_cast<size_t>(r * 7 + c)] = addChild(std::move(w));
      }
    }
    if (r < ROWS - 1)
      for (int c = 0; c < COLS; ++c) {
        auto w = MazeRes::getMazeRes(MazeRes::MAZE_HORIZONTAL_WALL);
        w->setName("hwall" + std::to_string(r * COLS + c));
        w->setPosition(c * CELL - 7, (r + 1) * CELL);
        w->setVisible(false);
        hWallPics_[static_cast<size_t>(r * COLS + c)] = addChild(std::move(w));
      }
  }
  auto p = MazeRes::getMazeRes(MazeRes::MAZE_PLAYER_CHESS);
  p->setName("playerChess");
  p->setPosition(kHalf, kHalf);
  player_ = addChild(std::move(p));
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) {
        if (auto* m = dynamic_cast<platform::MouseEvent*>(&e)) {
          const platform::Point local = globalToLocal({m->stageX, m->stageY});
          tapAt(local.x, local.y);
        }
      },
      false, 0, this);
}

MazeGame::~MazeGame() = default;

// The board's border counts as a wall, so callers need no check of their own before using cell +
// 1. Any nonzero value closes the edge, but only a 1 is ever drawn.
bool MazeGame::wallRight(int c, int r) const {
  return c >= COLS - 1 || wallAt(vWalls_, static_cast<size_t>(r * 7 + c)) != 0;
}

bool MazeGame::wallDown(int c, int r) const {
  return r >= ROWS - 1 || wallAt(hWalls_, static_cast<size_t>(r * COLS + c)) != 0;
}

bool MazeGame::wallShown(bool vertical, int index) const {
  return vertical ? vShown_.at(static_cast<size_t>(index)) : hShown_.at(static_cast<size_t>(index));
}

void MazeGame::setData(const MazeVo& vo) {
  isFinished = vo.IsFinish;
  layer_ = vo.Layer;
  // A short list is read as plain floor where it ends, so that no cell is
  // left without a code.
  items_ = vo.Items;
  items_.resize(32, 1);
  items_[0] = 99;
  items_[31] = 99;
  vWalls_ = vo.WallRows;
  hWalls_.assign(32, 1);
  for (int c = 0; c < COLS; ++c)
    for (int r = 0; r < ROWS - 1; ++r)
      hWalls_[static_cast<size_t>(r * COLS + c)] = wallAt(vo.WallCols, static_cast<size_t>(c * 3 + r));

  // Only a layer with its guardian beaten and no box or monster left is shown without fog and with
  // its walls drawn.
  const bool open = vo.IsFinish && vo.RemainBoxNum == 0 && vo.RemainMonsterNum == 0;
  fog_.fill(open ? 0 : 1);
  for (int i = 0; i < 28; ++i) {
    vShown_[static_cast<size_t>(i)] = open && wallAt(vWalls_, static_cast<size_t>(i)) == 1;
    vWallPics_[static_cast<size_t>(i)]->setVisible(vShown_[static_cast<size_t>(i)]);
  }
  for (int i = 0; i < 24; ++i) {
    hShown_[static_cast<size_t>(i)] = open && hWalls_[static_cast<size_t>(i)] == 1;
    hWallPics_[static_cast<size_t>(i)]->setVisible(hShown_[static_cast<size_t>(i)]);
  }
  for (int i = 0; i < 32; ++i) {
    platform::DisplayObject* old = ground_[static_cast<size_t>(i)];
    auto g = MazeRes::getMazeRes(static_cast<int>(platform::random() * 8) % 8);
    // Position and child index are read before the removal, after which old must not be used.
    // Putting the new tile at the same index keeps the ground beneath the fog.
    g->setPosition(old->x(), old->y());
    const int at = getChildIndex(old);
    removeChild(old);
    ground_[static_cast<size_t>(i)] = addChildAt(std::move(g), at);
  }
  // Needs both wall lists ready. Going upwards through columns and rows lets setDirectable copy
  // left and upper edges that are already set.
  for (int c = 0; c < COLS; ++c)
    for (int r = 0; r < ROWS; ++r) grid_.setDirectable(c, r, !wallRight(c, r), !wallDown(c, r));

  int start = -1;
  for (int i = 0; i < 32; ++i)
    if (items_[static_cast<size_t>(i)] == playerPos) start = i;
  if (start < 0) {
    // A layer that lacks the cell to start on would leave the piece on the
    // corner fire, from which no walk leads anywhere: it starts on the first
    // cell it may stand on instead.
    for (int i = 1; i < 31 && start < 0; ++i) {
      const int code = items_[static_cast<size_t>(i)];
      if (code == 1 || code == 4 || code == 6 || (code == 5 && isFinished)) start = i;
    }
  }
  if (start >= 0) player_->setPosition((start % COLS) * CELL + kHalf, (start / COLS) * CELL + kHalf);
  // The down-stairs of layer 1 become plain floor, but only after the search for the start, which
  // may need code 4 to place the piece.
  if (vo.Layer == 1)
    for (int32_t& code : items_)
      if (code == 4) code = 1;
  // Fog is lifted from the piece's new place first, as drawCells reads the fog to decide what to
  // show.
  liftFog();
  drawCells();
  trigger_ = false;
  clearPath();
}

// A piece at (472.5, 157.5) is in column 4, row 1, so cell 12. floor turns a slightly negative
// position into -1, where a plain cast would give column or row 0.
int MazeGame::pieceCell() const {
  const int c = static_cast<int>(std::floor(player_->x() / CELL));
  const int r = static_cast<int>(std::floor(player_->y() / CELL));
  if (c < 0 || r < 0 || c >= COLS || r >= ROWS) return -1;
  return r * COLS + c;
}

// Clears the fog from the piece's cell and the neighbours it can step to, and reveals the walls
// around it. Nothing here restores fog or hides a wall, so what was seen stays seen until the next
// setData.
void MazeGame::liftFog() {
  const int cell = pieceCell();
  if (cell < 0) return;
  const int c = cell % COLS, r = cell / COLS;
  fog_[static_cast<size_t>(cell)] = 0;
  if (!wallRight(c, r)) fog_[static_cast<size_t>(cell + 1)] = 0;
  if (c > 0 && !wallRight(c - 1, r)) fog_[static_cast<size_t>(cell - 1)] = 0;
  if (!wallDown(c, r)) fog_[static_cast<size_t>(cell + COLS)] = 0;
  if (r > 0 && !wallDown(c, r - 1)) fog_[static_cast<size_t>(cell - COLS)] = 0;
  auto show = [](bool& shown, platform::DisplayObject* pic, int value) {
    if (value == 1) {
      shown = true;
      pic->setVisible(true);
    }
  };
  if (c < COLS - 1) show(vShown_[static_cast<size_t>(r * 7 + c)], vWallPics_[static_cast<size_t>(r * 7 + c)],
                         wallAt(vWalls_, static_cast<size_t>(r * 7 + c)));
  if (c > 0) show(vShown_[static_cast<size_t>(r * 7 + c - 1)], vWallPics_[static_cast<size_t>(r * 7 + c - 1)],
                  wallAt(vWalls_, static_cast<size_t>(r * 7 + c - 1)));
  if (r < ROWS - 1) show(hShown_[static_cast<size_t>(cell)], hWallPics_[static_cast<size_t>(cell)],
                         hWalls_[static_cast<size_t>(cell)]);
  if (r > 0) show(hShown_[static_cast<size_t>(cell - COLS)], hWallPics_[static_cast<size_t>(cell - COLS)],
                  hWalls_[static_cast<size_t>(cell - COLS)]);
}

void MazeGame::placeItem(int i) {
  platform::Sprite* holder = itemHolders_[static_cast<size_t>(i)];
  while (holder->numChildren() > 0) holder->removeChildAt(0);
  // The old mark went with the holder's children, so the pointer to it is dropped. Emptying the
  // holder first also makes repeated calls harmless and leaves a fogged cell bare.
  marks_[static_cast<size_t>(i)] = nullptr;
  const int code = items_[static_cast<size_t>(i)];
  const int c = i % COLS;
  const double cx = c * CELL + kHalf, cy = (i / COLS) * CELL + kHalf;
  const bool guarded = code == 5 && !isFinished;
  if (fog_[static_cast<size_t>(i)]) return;
  int pic = -1;
  switch (code) {
    case 2: pic = MazeRes::MAZE_BOX_CLOSE; break;
    case 3: pic = MazeRes::MAZE_MONSTER_CHESS; break;
    case 4: pic = MazeRes::MAZE_DOWNSTAIRS; break;
    case 5: pic = c == 0 ? MazeRes::MAZE_UPSTAIRS_FLIPPED : MazeRes::MAZE_UPSTAIRS; break;
    case 99: pic = MazeRes::MAZE_FIRE_BG; break;
    default: break;
  }
  if (pic >= 0) {
    auto item = MazeRes::getMazeRes(pic);
    item->setName("code" + std::to_string(code));
    item->setPosition(cx, code == 99 ? cy - 30 : (code == 3 ? cy + 20 : cy));
    holder->addChild(std::move(item));
  }
  if (code == 2 || code == 3 || guarded) {
    auto mark = MazeRes::getMazeRes(MazeRes::MAZE_FIGHT_ICON);
    mark->setName("fightIcon");
    mark->setPosition(cx, cy);
    marks_[static_cast<size_t>(i)] = holder->addChild(std::move(mark));
  }
}

void MazeGame::drawCells() {
  for (int i = 0; i < 32; ++i) {
    const int code = items_[static_cast<size_t>(i)];
    grid_.setWalkable(i % COLS, i / COLS, !(code == 2 || code == 3 || (code == 5 && !isFinished)));
    fogPics_[static_cast<size_t>(i)]->setVisible(fog_[static_cast<size_t>(i)] != 0);
    placeItem(i);
  }
  // The corner code 99 counts as walkable in the loop above, so both corners are closed
  // afterwards.
  grid_.setWalkable(0, 0, false);
  grid_.setWalkable(COLS - 1, ROWS - 1, false);
}

void MazeGame::tapAt(double x, double y) {
  // Checked before the cast, which would round -0.5 to cell 0.
  if (x < 0 || y < 0) return;
  const int c = static_cast<int>(x / CELL), r = static_cast<int>(y / CELL);
  if (c >= COLS || r >= ROWS || fog_[static_cast<size_t>(r * COLS + c)]) return;
  const int from = pieceCell();
  if (from < 0) return;
  grid_.setEndNode(c, r);
  grid_.setStartNode(from % COLS, from / COLS);
  // The old walk ends even if no new path is found. A new path begins with the piece's own cell,
  // so a piece tapped away in mid-step first goes to that cell's centre.
  clearPath();
  AStar search;
  if (search.findPath(grid_)) {
    path_ = search.path();
    index_ = 0;
  }
}

std::vector<int> MazeGame::path() const {
  std::vector<int> cells;
  for (size_t i = index_; i < path_.size(); ++i) cells.push_back(path_[i]->y * COLS + path_[i]->x);
  return cells;
}

void MazeGame::setPath(const std::vector<int>& cells) {
  path_.clear();
  index_ = 0;
  for (int cell : cells)
    if (Node* n = grid_.getNode(cell % COLS, cell / COLS)) path_.push_back(n);
}

void MazeGame::clearPath() {
  path_.clear();
  index_ = 0;
}

int MazeGame::getTriggerSpriteState() const { return items_[static_cast<size_t>(triggerIndex())]; }
// Writes the code only; picture and walkable flag follow at the next drawCells.
void MazeGame::setTriggerSpriteState(int code) { items_[static_cast<size_t>(triggerIndex())] = code; }

bool MazeGame::tutorialMarkSet() const {
  const std::optional<double> step = user::UserInfo::getInstance().userInfoVo.freshStep(8);
  return step && *step != 0;
}

// The nearest ViewComponent above the board gets the action; without one it is dropped. A negative
// index means the action is called without an argument.
void MazeGame::send(const std::string& action, int index) {
  for (platform::DisplayObjectContainer* p = parent(); p; p = p->parent())
    if (auto* view = dynamic_cast<ria::ViewComponent*>(p)) {
      if (index >= 0)
        view->callMethod(action, index);
      else
        view->callMethod(action);
      return;
    }
}

void MazeGame::checkNext(int i) {
  const int code = items_[static_cast<size_t>(i)];
  if (code == 2 || code == 3) {
    triggerX_ = i % COLS;
    triggerY_ = i / COLS;
    // Set before sending, so that a handler that clears the trigger at once is not overruled.
    trigger_ = true;
    send("trigger", i);
  } else if (code == 5 && !isFinished) {
    triggerX_ = i % COLS;
    triggerY_ = i / COLS;
    trigger_ = true;
    // If the guide opens, no battle is requested here, yet trigger_ stays set and the piece waits.
    if (tutorialMarkSet() || !MazeController::getInstance().openMazeGuide(6, i)) send("trigger", i);
  } else if (code == 5) {
    platform::Json& marks = user::UserInfo::getInstance().userInfoVo.FreshStep;
    // checkEnd requires step 8 to be marked before it sends upStairs. The type check matters
    // because indexing a JSON value that is neither null nor an object by key would throw.
    if (marks.is_null() || marks.is_object()) marks["8"] = 3;
  }
}

void MazeGame::checkEnd(int i) {
  const int code = items_[static_cast<size_t>(i)];
  if (code == 4) {
    clearPath();
    send("downStairs");
    // The next setData looks for this code: after going down, the piece starts on the up-stairs.
    playerPos = 5;
  } else if (code == 5 && tutorialMarkSet()) {
    clearPath();
    send("upStairs");
    playerPos = 4;
  }
}

void MazeGame::onEnterFrame() {
  if (path_.empty()) return;
  Node* node = path_[index_];
  const int cell = node->y * COLS + node->x;
  // Checked before any movement towards the cell, so the piece stops in front of a fight.
  if (!trigger_) checkNext(cell);
  // The path is tested again because a handler called from checkNext may have cleared it.
  if (trigger_ || path_.empty()) return;
  const double tx = node->x * CELL + kHalf, ty = node->y * CELL + kHalf;
  const double dx = tx - player_->x(), dy = ty - player_->y();
  // Each frame covers half the remaining way. One cell of 105 shrinks to 0.82 after seven moves,
  // and the eighth call snaps the piece to the centre.
  if (std::sqrt(dx * dx + dy * dy) < 1) {
    player_->setPosition(tx, ty);
    ++index_;
    liftFog();
    drawCells();
    if (index_ >= path_.size()) {
      // Emptied before checkEnd, whose request may bring in another layer; cell was saved
      // beforehand.
      clearPath();
      checkEnd(cell);
    }
    return;
  }
  player_->setPosition(player_->x() + dx / 2, player_->y() + dy / 2);
}

// With the path empty, later onEnterFrame calls return at once.
void MazeGame::dispose() {
  clearPath();
  trigger_ = false;
}

}  // namespace card::maze
