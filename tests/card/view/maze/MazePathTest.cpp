#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "card/view/maze/Grid.h"
#include "card/view/maze/MazeGame.h"
#include "card/vo/maze/MazeVo.h"
#include "support/Harness.h"

namespace {

using card::maze::AStar;
using card::maze::Grid;
using card::maze::MazeGame;
using card::maze::MazeVo;

// A board drawn as text, row by row: '.' floor, 'B' box, 'M' monster, 'D'
// stairs down, 'U' stairs up, '#' the corner fire; '|' after a cell is a
// wall to its right, and a second text of the same rows marks with '_' a
// wall below the cell.
MazeVo board(const std::vector<std::string>& rows, const std::vector<std::string>& below = {}, bool finished = false) {
  MazeVo vo;
  vo.Layer = 2;
  vo.TotalLayer = 3;
  vo.IsFinish = finished;
  vo.WallRows.assign(28, 0);
  vo.WallCols.assign(24, 0);
  for (int r = 0; r < 4; ++r) {
    int c = 0;
    for (char ch : rows[static_cast<size_t>(r)]) {
      if (ch == '|') {
        vo.WallRows[static_cast<size_t>(r * 7 + c - 1)] = 1;
        continue;
      }
      const int code = ch == 'B' ? 2 : ch == 'M' ? 3 : ch == 'D' ? 4 : ch == 'U' ? 5 : ch == '#' ? 99 : 1;
      vo.Items.push_back(code);
      ++c;
    }
  }
  for (int r = 0; r < static_cast<int>(below.size()) && r < 3; ++r)
    for (int c = 0; c < 8; ++c)
      if (below[static_cast<size_t>(r)][static_cast<size_t>(c)] == '_') vo.WallCols[static_cast<size_t>(c * 3 + r)] = 1;
  return vo;
}

// Whether the edge between two neighbouring cells is open on the board.
bool open(const MazeVo& vo, int a, int b) {
  const int ca = a % 8, ra = a / 8, cb = b % 8, rb = b / 8;
  if (ra == rb && std::abs(ca - cb) == 1) return vo.WallRows[static_cast<size_t>(ra * 7 + std::min(ca, cb))] == 0;
  if (ca == cb && std::abs(ra - rb) == 1) return vo.WallCols[static_cast<size_t>(ca * 3 + std::min(ra, rb))] == 0;
  return false;
}

// The fewest steps from one cell to another by breadth-first search, with
// the board's rules: corners never, items only as the target; -1 for none.
int fewestSteps(const MazeVo& vo, int from, int to) {
  std::vector<int> dist(32, -1);
  std::vector<int> queue{from};
  dist[static_cast<size_t>(from)] = 0;
  for (size_t i = 0; i < queue.size(); ++i) {
    const int cell = queue[i];
    for (int next : {cell - 1, cell + 1, cell - 8, cell + 8}) {
      if (next < 0 || next >= 32 || dist[static_cast<size_t>(next)] >= 0 || !open(vo, cell, next)) continue;
      if (next == 0 || next == 31) continue;
      const int code = vo.Items[static_cast<size_t>(next)];
      if ((code == 2 || code == 3 || (code == 5 && !vo.IsFinish)) && next != to) continue;
      dist[static_cast<size_t>(next)] = dist[static_cast<size_t>(cell)] + 1;
      queue.push_back(next);
    }
  }
  return dist[static_cast<size_t>(to)];
}

class MazePath : public testsupport::VirtualTest {
 protected:
  // Every cell without fog, so that any tap is taken.
  void open(MazeVo vo) {
    vo.IsFinish = true;
    vo.RemainBoxNum = 0;
    vo.RemainMonsterNum = 0;
    vo_ = vo;
    game.setData(vo);
  }
  std::vector<int> walk(int cell) {
    game.tapAt((cell % 8) * 105 + 50, (cell / 8) * 105 + 50);
    return game.path();
  }
  // A walk's cells are a way through open edges of the fewest steps.
  void expectShortest(const std::vector<int>& path, int from, int to) {
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), from);
    EXPECT_EQ(path.back(), to);
    for (size_t i = 1; i < path.size(); ++i)
      EXPECT_TRUE(::open(vo_, path[i - 1], path[i])) << path[i - 1] << " -> " << path[i];
    EXPECT_EQ(static_cast<int>(path.size()) - 1, fewestSteps(vo_, from, to));
  }
  MazeGame game;
  MazeVo vo_;
};

TEST_F(MazePath, TheShortestWayRunsThroughOpenEdgesAroundWalls) {
  MazeGame::playerPos = 4;
  // The piece starts on the down-stairs at (1, 1); the top right is reached
  // only up column 6, and rows 0 and 1 are cut after column 3.
  open(board({"#...|....", ".D..|....", "........", ".......#"}, {"..____._", "", ""}));
  const std::vector<int> path = walk(6);
  expectShortest(path, 9, 6);
  EXPECT_EQ(path.size(), 9u);
  for (int cell : path) EXPECT_NE(cell, 4) << "no way through the walled top row";
  // A tap on the piece's own cell gives that one cell.
  EXPECT_EQ(walk(9), (std::vector<int>{9}));
}

TEST_F(MazePath, ItemsAreOnlyEverTheEndOfAWay) {
  MazeGame::playerPos = 4;
  open(board({"#.......", ".D.B....", "...M....", ".......#"}));
  // Straight to the box beside the monster: the box is the target, so it may
  // be entered; the monster on the way is gone round.
  EXPECT_EQ(walk(11), (std::vector<int>{9, 10, 11}));
  const std::vector<int> around = walk(12);
  expectShortest(around, 9, 12);
  for (int cell : around) EXPECT_NE(cell, 11) << "the box is no way through";
  EXPECT_EQ(around.size(), 6u);
}

TEST_F(MazePath, NoWayLeavesThePieceStanding) {
  MazeGame::playerPos = 4;
  // The down-stairs walled in on every side.
  open(board({"#.......", ".|D|......", "........", ".......#"}, {"._", "._", ""}));
  EXPECT_TRUE(walk(20).empty());
  // Corners are never entered, not even as the target.
  open(board({"#.......", ".D......", "........", ".......#"}));
  EXPECT_TRUE(walk(0).empty());
  EXPECT_TRUE(walk(31).empty());
}

TEST_F(MazePath, TheSearchOnAGridOfItsOwn) {
  Grid grid(8, 4);
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < 4; ++r) grid.setDirectable(c, r, !(c == 3 && r < 3) && c < 7, r < 3);
  grid.setWalkable(0, 0, false);
  grid.setWalkable(7, 3, false);
  grid.setStartNode(1, 0);
  grid.setEndNode(6, 0);
  AStar search;
  ASSERT_TRUE(search.findPath(grid));
  std::vector<std::pair<int, int>> cells;
  for (auto* n : search.path()) cells.emplace_back(n->x, n->y);
  // Down to row 3, past the wall right of column 3, and up again: 11 cells.
  ASSERT_EQ(cells.size(), 12u);
  EXPECT_EQ(cells.front(), std::make_pair(1, 0));
  EXPECT_EQ(cells.back(), std::make_pair(6, 0));
  for (size_t i = 1; i < cells.size(); ++i)
    EXPECT_EQ(std::abs(cells[i].first - cells[i - 1].first) + std::abs(cells[i].second - cells[i - 1].second), 1);
}

TEST_F(MazePath, ABoxOnTheWayStopsThePieceInFrontAndAsksForItsBattleOnce) {
  MazeGame::playerPos = 4;
  open(board({"#.......", ".D.B....", "........", ".......#"}));
  game.tapAt(3 * 105 + 50, 1 * 105 + 50);
  for (int i = 0; i < 60; ++i) game.onEnterFrame();
  EXPECT_TRUE(game.trigger());
  EXPECT_EQ(game.triggerIndex(), 11);
  EXPECT_EQ(game.pieceCell(), 10) << "in front of the box";
  // After a won battle the cell is 6 and the walk goes on into it.
  game.setTriggerSpriteState(6);
  game.setTrigger(false);
  for (int i = 0; i < 30; ++i) game.onEnterFrame();
  EXPECT_EQ(game.pieceCell(), 11);
  EXPECT_FALSE(game.isWalking());
}

TEST_F(MazePath, ALayerWithoutItsStartingCellOrWithAShortListStillLetsThePieceWalk) {
  MazeGame::playerPos = 5;  // as after going down, but the layer has no up-stairs
  MazeVo vo = board({"#.......", "..D.....", "........", ".......#"});
  vo.Items.resize(20);  // the last rows are missing
  vo.IsFinish = false;
  game.setData(vo);
  // The piece is on a cell it may stand on, not the corner fire, and can
  // walk to an unfogged neighbour.
  EXPECT_EQ(game.pieceCell(), 1);
  EXPECT_EQ(game.cells().size(), 32u);
  EXPECT_FALSE(game.fogged(2));
  EXPECT_EQ(walk(2), (std::vector<int>{1, 2}));
}

TEST_F(MazePath, AClosedLayerStartsFoggedAndShowsWallsOnlyAroundThePiece) {
  MazeGame::playerPos = 4;
  MazeVo vo = board({"#.|......", ".D|......", "........", ".......#"});
  vo.RemainBoxNum = 1;
  game.setData(vo);
  EXPECT_FALSE(game.fogged(9));
  EXPECT_FALSE(game.fogged(1));
  EXPECT_FALSE(game.fogged(8));
  EXPECT_FALSE(game.fogged(17));
  EXPECT_TRUE(game.fogged(10)) << "behind the wall";
  EXPECT_TRUE(game.wallShown(true, 7 + 1));
  EXPECT_FALSE(game.wallShown(true, 1)) << "the wall above is not next to the piece";
  // A tap on a fogged cell changes nothing.
  game.tapAt(5 * 105 + 50, 2 * 105 + 50);
  EXPECT_FALSE(game.isWalking());
}

}  // namespace
