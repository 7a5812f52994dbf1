// The corps battle's replay screen: frames with twenty fighters a side in
// their areas, four clashes on the four lanes and three rising fight
// messages, each the screen's and the messages' per-frame step and the
// redraw of what changed. Goal: no frame above 4 ms. Each frame is timed
// by the wall clock and by this thread's processor time (BenchStage.h).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchStage.h"
#include "card/controller/battle/CorpsBattleController.h"
#include "card/controller/battle/ScrollInfoController.h"
#include "card/view/battle/CorpsBattleView.h"
#include "card/view/battle/CorpsBattleWidgets.h"
#include "card/view/battle/CorpsPlayer.h"
#include "card/view/battle/CorpsRacePictures.h"

using namespace card::battle;

namespace {

void BM_CorpsReplayFrame(benchmark::State& state) {
  bench::BenchStage b;
  auto& stage = b.stage;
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
  stage->draw(b.canvas);
  ScrollInfoController& info = ScrollInfoController::getInstance();
  bench::FrameTimes times;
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
      b.nextFrameTime();
      times.time([&] {
        view->update();
        info.update();
        stage->draw(b.canvas);
      });
    }
    b.keepPixels();
  }
  times.report(state, true);
  view->dispose();
  stage->removeChild(view);
  ScrollInfoController::setLayer(nullptr);
}
BENCHMARK(BM_CorpsReplayFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace

BENCHMARK_MAIN();
