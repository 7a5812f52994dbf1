// The team-maze map: one frame with every token animating (chests and the
// boss), a glide running and a fight countdown shown, stepped and redrawn;
// and a full redraw of the map from a maze record (every token and wall
// made again). Goals: under 2 ms a frame, under 10 ms a redraw.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchStage.h"
#include "card/controller/teamMaze/TeamMazeMapController.h"
#include "card/model/user/UserInfo.h"
#include "card/view/teamMaze/TeamMazeMapView.h"
#include "card/view/teamMaze/TeamRole.h"
#include "platform/display/Sprite.h"

namespace {

using card::teamMaze::TeamMazeMapController;
using platform::Json;

// A busy maze: chests, monsters of every kind, the boss, three members and
// walls every few cells.
Json busyRecord() {
  Json grids = Json::array(), stance = Json::array(), rows = Json::array(), cols = Json::array(), monster;
  for (int i = 0; i < 50; ++i) {
    const int code = i % 7 == 3 ? 2 + i % 3 : i % 5 == 4 ? 5 + i % 3 : 1;
    grids.push_back(i == 49 ? 8 : code);
    stance.push_back(i == 0 ? Json("1") : i == 10 ? Json("2_3") : Json(0));
    monster[std::to_string(i)] = {{"HeroLevel", i}, {"NpcName", "Monster " + std::to_string(i)}};
  }
  for (int i = 0; i < 45; ++i) rows.push_back(i % 4 == 1 ? 1 : 0);
  for (int i = 0; i < 40; ++i) cols.push_back(i % 3 == 2 ? 1 : 0);
  Json users = Json::array();
  for (int u = 1; u <= 3; ++u)
    users.push_back({{"Uid", std::to_string(u)}, {"AvatarLv", u}, {"Level", 10}, {"NickName", "Member"}});
  return {{"Grids", grids}, {"Stance", stance}, {"WallRows", rows}, {"WallCols", cols}, {"Monster", monster},
          {"UserData", users}, {"HasInTime", 5}, {"PeriodTime", 900}, {"Sta", 3}, {"StaMax", 10},
          {"MonsterNum", {{"EasyNum", 10}, {"EliteNum", 6}, {"BossNum", 1}}}};
}

struct Board {
  bench::BenchStage bench{bench::BenchStage::Texts::none, -1};
  std::unique_ptr<platform::Runtime>& runtime = bench.runtime;
  std::unique_ptr<platform::Stage>& stage = bench.stage;
  cairo_surface_t* target = bench.canvas.surface();
  platform::Sprite* main = nullptr;
  Json record = busyRecord();

  Board() {
    main = stage->addNew<platform::Sprite>();
    card::user::UserInfo::getInstance().userInfoVo.Uid = "1";
    TeamMazeMapController::hooks().mainClip = [this] { return main; };
    map().initTowerTeam(1, 1, 1);
    map().deployTower(record);
    // The opening animation is over.
    for (int i = 0; i < 60; ++i) frame();
  }
  ~Board() { TeamMazeMapController::hooks() = {}; }
  card::teamMaze::TeamMazeMapView& map() { return *TeamMazeMapController::getInstance().teamMazeMapView(); }
  void frame() {
    runtime->advance(runtime->frameIntervalMs());
    TeamMazeMapController::getInstance().update();
  }
  // A member gliding between cells 10 and 11, and a countdown on a monster.
  void keepBusy() {
    card::teamMaze::TeamRole* mate = map().roleVect.back();
    if (!mate->isCount) map().addMoveRole(mate->Uid, mate->_id == 10 ? 11 : 10);
    card::teamMaze::TeamRole* boss = map().bossVect.back();
    if (!boss->isCount) boss->addCountDown(20);
  }
};

// One board for the whole run: the map screen is made once by its
// controller and lives on the board's stage from then on.
Board& board() {
  static Board* b = new Board;
  return *b;
}

void BM_TeamMazeFrame(benchmark::State& state) {
  Board& b = board();
  b.map().showAllEffect();
  for (auto _ : state) {
    b.keepBusy();
    b.frame();
    b.stage->renderTo(b.target);
  }
}
BENCHMARK(BM_TeamMazeFrame)->Unit(benchmark::kMicrosecond);

void BM_TeamMazeRedrawFromRecord(benchmark::State& state) {
  Board& b = board();
  for (auto _ : state) {
    b.map().deployTower(b.record);
    b.stage->renderTo(b.target);
  }
}
BENCHMARK(BM_TeamMazeRedrawFromRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
