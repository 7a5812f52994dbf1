// The corps battle's replay screen: frames with twenty fighters a side in
// their areas, four clashes on the four lanes and three rising fight
// messages, each the screen's and the messages' per-frame step and the
// redraw of what changed. Goal: no frame above 4 ms.
//
// Each frame is timed twice: by the wall clock, and by the processor time
// of this thread alone. On a loaded machine the wall clock's worst frame
// is the one the scheduler took the processor away from (any frame, a few
// milliseconds); the thread's own time is the frame's work.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>

#include "card/config/LanConfig.h"
#include "card/controller/battle/CorpsBattleController.h"
#include "card/controller/battle/ScrollInfoController.h"
#include "card/util/FontUtil.h"
#include "card/view/battle/CorpsBattleView.h"
#include "card/view/battle/CorpsBattleWidgets.h"
#include "card/view/battle/CorpsPlayer.h"
#include "card/view/battle/CorpsRacePictures.h"
#include "platform/app/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/display/StageCanvas.h"
#include "platform/time/Clock.h"
#include "ria/controller/BaseController.h"
#include "ria/view/ViewComponent.h"

using namespace card::battle;
using namespace platform;

namespace {
using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }
double threadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void BM_CorpsReplayFrame(benchmark::State& state) {
  auto runtime = std::make_unique<Runtime>(std::make_unique<VirtualClock>(1.5e12));
  auto stage = std::make_unique<Stage>();
  StageCanvas canvas{960, 640};
  card::config::LanConfig::loadEdition("EN");
  ria::BaseController::setLanFunction(card::config::LanConfig::get);
  ria::ViewComponent::setLanFunction(card::config::LanConfig::get);
  card::util::FontUtil::registerEditionFonts();
  CorpsBattleController& c = CorpsBattleController::getInstance();
  for (int i = 0; i < 5; ++i) c.raceIcon[static_cast<size_t>(i)] = CorpsRacePictures::make(i);
  ScrollInfoController::setLayer([&stage] { return stage.get(); });
  auto* view = stage->addChild(std::make_unique<CorpsBattleView>());
  CorpsBattleData data;
  data.AttackLegion.Name = "Night Owls";
  data.DefendLegion.Name = "Iron Wolves";
  for (int i = 1; i <= 20; ++i) {
    FightUserItem a;
    a.Uid = 100 + i;
    a.NickName = "Owl " + std::to_string(i);
    a.HP = 1000;
    a.CARDHP = 3000;
    FightUserItem d = a;
    d.Uid = 200 + i;
    d.NickName = "Wolf " + std::to_string(i);
    data.AttackLegion.FightUserList.push_back(a);
    data.DefendLegion.FightUserList.push_back(d);
  }
  view->setCorpsName(data);
  view->setCorpsPlayers(data);
  // The four front pairs walk onto the lanes.
  for (int lane = 0; lane < 4; ++lane) {
    view->joinLeftFightStage(RoundSide{101 + lane, 1000, 3000, true}, lane);
    view->joinRightFightStage(RoundSide{201 + lane, 1000, 3000, true}, lane);
  }
  for (int f = 0; f < 120; ++f) view->update();
  stage->draw(canvas);
  ScrollInfoController& info = ScrollInfoController::getInstance();
  double worst = 0, total = 0, worstWork = 0, totalWork = 0;
  long long frames = 0;
  int round = 0;
  for (auto _ : state) {
    for (int lane = 0; lane < 4; ++lane)
      view->startFight(RoundSide{101 + lane, 900 - round, 2500, true}, RoundSide{201 + lane, 800 - round, 2000, true},
                       lane);
    for (int m = 0; m < 3; ++m) {
      info.putCorpsFightInfo(1, "Owl " + std::to_string(m + 1), "Wolf " + std::to_string(m + 1));
      info.showCorpsFightInfo();
    }
    ++round;
    for (int f = 0; f < 60; ++f) {
      auto& clock = static_cast<VirtualClock&>(runtime->clock());
      clock.setNow(clock.now() + 1000.0 / 60);
      const auto start = Clock::now();
      const double startWork = threadMs();
      view->update();
      info.update();
      stage->draw(canvas);
      const double ms = msSince(start);
      const double work = threadMs() - startWork;
      worst = std::max(worst, ms);
      total += ms;
      worstWork = std::max(worstWork, work);
      totalWork += work;
      ++frames;
    }
    benchmark::DoNotOptimize(cairo_image_surface_get_data(canvas.surface()));
  }
  state.counters["mean_ms"] = frames ? total / frames : 0;
  state.counters["worst_ms"] = worst;
  state.counters["work_mean_ms"] = frames ? totalWork / frames : 0;
  state.counters["work_worst_ms"] = worstWork;
  view->dispose();
  stage->removeChild(view);
  ScrollInfoController::setLayer(nullptr);
  stage.reset();
  runtime.reset();
}
BENCHMARK(BM_CorpsReplayFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace

BENCHMARK_MAIN();
