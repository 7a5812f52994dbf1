// The faction battle's castle map at full size: frames in which the camera
// eases towards the player's marker after a walk while a castle's flag
// plays, each the screen's per-frame step and the redraw of what changed.
// Goal: no frame above 4 ms.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/util/FontUtil.h"
#include "card/view/factionBattle/FactionBattleMap.h"
#include "card/view/factionBattle/FactionBattleView.h"
#include "platform/app/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/display/StageCanvas.h"
#include "platform/time/Clock.h"
#include "ria/controller/BaseController.h"
#include "ria/view/ViewComponent.h"

using card::factionBattle::FactionBattleController;
using card::factionBattle::FactionBattleView;
using card::factionBattle::FactionScreen;
using namespace platform;

namespace {
using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

void BM_FactionMapFrame(benchmark::State& state) {
  auto runtime = std::make_unique<Runtime>(std::make_unique<VirtualClock>(1.5e12));
  auto stage = std::make_unique<Stage>();
  StageCanvas canvas{960, 640};
  card::config::LanConfig::loadEdition("EN");
  ria::BaseController::setLanFunction(card::config::LanConfig::get);
  ria::ViewComponent::setLanFunction(card::config::LanConfig::get);
  card::util::FontUtil::registerEditionFonts();
  FactionBattleController& c = FactionBattleController::getInstance();
  c.factionId = 1;
  c.status = FactionBattleController::STATUS_ACTION;
  c.isFullScreen = true;
  auto* view = stage->addChild(std::make_unique<FactionBattleView>());
  view->updateStatus(FactionScreen::UI_BATTLE_VIEW);
  view->setPlayerPos(1, false);
  stage->draw(canvas);
  double worst = 0, total = 0;
  long long frames = 0;
  int round = 0;
  for (auto _ : state) {
    // A walk across the map, and castle 11 changing hands: its flag plays.
    const int to = round % 2 == 0 ? 11 : 1;
    c.castle(11)->castleStatus = round % 2 == 0 ? 2 : 1;
    view->updateCastleData();
    view->walkPlayerTo(to);
    ++round;
    for (int f = 0; f < 60; ++f) {
      auto& clock = static_cast<VirtualClock&>(runtime->clock());
      clock.setNow(clock.now() + 1000.0 / 60);
      const auto start = Clock::now();
      view->update();
      stage->draw(canvas);
      const double ms = msSince(start);
      worst = std::max(worst, ms);
      total += ms;
      ++frames;
    }
    benchmark::DoNotOptimize(cairo_image_surface_get_data(canvas.surface()));
  }
  state.counters["mean_ms"] = frames ? total / frames : 0;
  state.counters["worst_ms"] = worst;
  stage->removeChild(view);
  stage.reset();
  runtime.reset();
}
BENCHMARK(BM_FactionMapFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace

BENCHMARK_MAIN();
