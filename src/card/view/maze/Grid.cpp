/*
 * Keeps a maze layer as nodes with open or closed edges and finds walks over it with A*. Edges,
 * walkable flags and both end nodes are set first; findPath then writes costs and parent links
 * straight into the grid's nodes. The path it leaves is a list of pointers into the grid, usable
 * only while that grid lives.
 */
#include "card/view/maze/Grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace card::maze {

Grid::Grid(int numCols, int numRows) : cols_(numCols), rows_(numRows), nodes_(static_cast<size_t>(numCols * numRows)) {
  for (int x = 0; x < cols_; ++x)
    for (int y = 0; y < rows_; ++y) {
      // Stored column by column: with 4 rows, cell (2, 1) sits at 2 * 4 + 1 = 9. getNode relies on
      // the same formula.
      Node& n = nodes_[static_cast<size_t>(x * rows_ + y)];
      n.x = x;
      n.y = y;
    }
}

Node* Grid::getNode(int x, int y) {
  if (x < 0 || y < 0 || x >= cols_ || y >= rows_) return nullptr;
  return &nodes_[static_cast<size_t>(x * rows_ + y)];
}

void Grid::setWalkable(int x, int y, bool walkable) {
  if (Node* n = getNode(x, y)) n->walkable = walkable;
}

void Grid::setDirectable(int x, int y, bool rightOpen, bool downOpen) {
  Node* n = getNode(x, y);
  if (!n) return;
  n->ableToRight = rightOpen;
  n->ableToDown = downOpen;
  // The left and upper neighbours must be set before this cell, so callers go through x and y
  // upwards.
  const Node* left = getNode(x - 1, y);
  const Node* up = getNode(x, y - 1);
  n->ableToLeft = left && left->ableToRight;
  n->ableToUp = up && up->ableToDown;
}

double AStar::diagonal(const Node& node) const {
  const Node& end = *grid_->endNode();
  const double dx = std::abs(node.x - end.x);
  const double dy = std::abs(node.y - end.y);
  // For 3 across and 1 down this gives 1.41 + 2 = 3.41, below the 4 real steps; the estimate does
  // not exceed the true cost while costMultiplier is at least 1.
  const double diag = std::min(dx, dy);
  return DIAG_COST * diag + STRAIGHT_COST * (dx + dy - 2 * diag);
}

bool AStar::inList(const std::vector<Node*>& list, const Node* node) const {
  return std::find(list.begin(), list.end(), node) != list.end();
}

bool AStar::findPath(Grid& grid) {
  grid_ = &grid;
  open_.clear();
  closed_.clear();
  path_.clear();
  Node* start = grid.startNode();
  Node* end = grid.endNode();
  if (!start || !end) return false;
  start->g = 0;
  start->h = diagonal(*start);
  start->f = start->g + start->h;
  start->parent = nullptr;

  const int lastX = grid.numCols() - 1;
  const int lastY = grid.numRows() - 1;
  Node* node = start;
  while (node != end) {
    struct Step {
      int dx, dy;
      bool open;
    };
    const Step steps[4] = {{-1, 0, node->ableToLeft},
                           {1, 0, node->ableToRight},
                           {0, -1, node->ableToUp},
                           {0, 1, node->ableToDown}};
    for (const Step& s : steps) {
      Node* test = grid.getNode(node->x + s.dx, node->y + s.dy);
      if (!test || !s.open) continue;
      if ((test->x == 0 && test->y == 0) || (test->x == lastX && test->y == lastY)) continue;
      if (!test->walkable && test != end) continue;
      // From a start that is not walkable, the only possible step is straight onto the end node.
      if (!node->walkable && test != end) continue;
      const double g = node->g + STRAIGHT_COST * test->costMultiplier;
      const double h = diagonal(*test);
      const double f = g + h;
      // Membership in a list tells whether test's figures belong to this search or may be left
      // from an earlier one.
      if (inList(open_, test) || inList(closed_, test)) {
        if (f < test->f) {
          test->f = f;
          test->g = g;
          test->h = h;
          test->parent = node;
        }
      } else {
        test->f = f;
        test->g = g;
        test->h = h;
        test->parent = node;
        open_.push_back(test);
      }
    }
    closed_.push_back(node);
    if (open_.empty()) return false;
    // Stable, so nodes with equal f keep the order in which they were found.
    std::stable_sort(open_.begin(), open_.end(), [](const Node* a, const Node* b) { return a->f < b->f; });
    node = open_.front();
    open_.erase(open_.begin());
  }
  // Back along the parents; the start node has none in this search.
  for (Node* n = end; n; n = n == start ? nullptr : n->parent) path_.push_back(n);
  std::reverse(path_.begin(), path_.end());
  return true;
}

}  // namespace card::maze
