#pragma once
#include <vector>

namespace card::maze {

// One cell of the path-finding grid. The search leaves its figures on the
// nodes; a search only reads those of nodes it reached itself.
struct Node {
  int x = 0;
  int y = 0;
  double f = 0;
  double g = 0;
  double h = 0;
  bool walkable = true;
  bool ableToRight = true;
  bool ableToLeft = true;
  bool ableToUp = true;
  bool ableToDown = true;
  Node* parent = nullptr;
  double costMultiplier = 1;
};

// The maze board's cells as nodes with their open edges.
class Grid {
 public:
  Grid(int numCols, int numRows);

  // None outside the grid.
  Node* getNode(int x, int y);
  void setStartNode(int x, int y) { start_ = getNode(x, y); }
  void setEndNode(int x, int y) { end_ = getNode(x, y); }
  void setWalkable(int x, int y, bool walkable);
  // Sets the right and lower edges and copies the left and upper ones from
  // the neighbours as they stand now (closed at the left and top borders).
  void setDirectable(int x, int y, bool rightOpen, bool downOpen);

  Node* startNode() const { return start_; }
  Node* endNode() const { return end_; }
  int numCols() const { return cols_; }
  int numRows() const { return rows_; }

 private:
  int cols_;
  int rows_;
  std::vector<Node> nodes_;
  Node* start_ = nullptr;
  Node* end_ = nullptr;
};

// A* over the grid's open edges, four directions, unit steps. The two
// corner cells (0, 0) and (cols-1, rows-1) are never entered; only the end
// node may be a cell that is not walkable, so a path reaches a box, a
// monster or a guarded stairs cell only when that cell is the target.
class AStar {
 public:
  static constexpr double STRAIGHT_COST = 1.0;
  static constexpr double DIAG_COST = 1.4142135623730951;

  // True when a path from the start node to the end node exists; path()
  // then holds it, start first, end last.
  bool findPath(Grid& grid);
  const std::vector<Node*>& path() const { return path_; }

 private:
  double diagonal(const Node& node) const;
  bool inList(const std::vector<Node*>& list, const Node* node) const;

  Grid* grid_ = nullptr;
  std::vector<Node*> open_;
  std::vector<Node*> closed_;
  std::vector<Node*> path_;
};

}  // namespace card::maze
