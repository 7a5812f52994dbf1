// Path finding across the largest maze layer (8 by 4 cells) in its worst
// case: from next to one corner to the cell beside the far corner, behind
// walls that make the way snake through every row. Goal: under 1 ms a
// search, the search the board runs on every tap.
#include <benchmark/benchmark.h>

#include "card/view/maze/Grid.h"

using card::maze::AStar;
using card::maze::Grid;

namespace {

// Rows joined only at alternating ends (the last join one cell short of
// the fire in the corner): the way runs the width of every row, 23 cells
// long, and the search opens every cell it can reach.
Grid snake() {
  Grid grid(8, 4);
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < 4; ++r) {
      const bool downOpen = (r == 0 && c == 7) || (r == 1 && c == 0) || (r == 2 && c == 6);
      grid.setDirectable(c, r, c < 7, downOpen);
    }
  grid.setWalkable(0, 0, false);
  grid.setWalkable(7, 3, false);
  return grid;
}

void BM_MazePathWorstCase(benchmark::State& state) {
  Grid grid = snake();
  grid.setStartNode(1, 0);
  grid.setEndNode(6, 3);
  size_t length = 0;
  for (auto _ : state) {
    AStar search;
    const bool found = search.findPath(grid);
    benchmark::DoNotOptimize(found);
    length = search.path().size();
  }
  state.counters["cells"] = static_cast<double>(length);
}
BENCHMARK(BM_MazePathWorstCase)->Unit(benchmark::kMicrosecond);

// No way at all: the search gives up after opening every reachable cell.
void BM_MazePathUnreachable(benchmark::State& state) {
  Grid grid = snake();
  grid.setDirectable(6, 2, true, false);
  grid.setDirectable(5, 3, false, false);
  grid.setStartNode(1, 0);
  grid.setEndNode(6, 3);
  bool found = true;
  for (auto _ : state) {
    AStar search;
    found = search.findPath(grid);
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = found ? 1 : 0;
}
BENCHMARK(BM_MazePathUnreachable)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
