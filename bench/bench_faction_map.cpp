// The faction battle's castle map at full size: frames in which the camera
// eases towards the player's marker after a walk while a castle's flag
// plays, each the screen's per-frame step and the redraw of what changed.
// Goal: no frame above 4 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "BenchStage.h"
#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/view/factionBattle/FactionBattleMap.h"
#include "card/view/factionBattle/FactionBattleView.h"

using card::factionBattle::FactionBattleController;
using card::factionBattle::FactionBattleView;
using card::factionBattle::FactionScreen;

namespace {

void BM_FactionMapFrame(benchmark::State& state) {
  bench::BenchStage b;
  auto& stage = b.stage;
  FactionBattleController& c = FactionBattleController::getInstance();
  c.factionId = 1;
  c.status = FactionBattleController::STATUS_ACTION;
  c.isFullScreen = true;
  auto* view = stage->addChild(std::make_unique<FactionBattleView>());
  view->updateStatus(FactionScreen::UI_BATTLE_VIEW);
  view->setPlayerPos(1, false);
  stage->draw(b.canvas);
  bench::FrameTimes times;
  int round = 0;
  for (auto _ : state) {
    // A walk across the map, and castle 11 changing hands: its flag plays.
    const int to = round % 2 == 0 ? 11 : 1;
    c.castle(11)->castleStatus = round % 2 == 0 ? 2 : 1;
    view->updateCastleData();
    view->walkPlayerTo(to);
    ++round;
    for (int f = 0; f < 60; ++f) {
      b.nextFrameTime();
      times.time([&] {
        view->update();
        stage->draw(b.canvas);
      });
    }
    b.keepPixels();
  }
  times.report(state, false);
  stage->removeChild(view);
}
BENCHMARK(BM_FactionMapFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace

BENCHMARK_MAIN();
