// The sell picker on 2,000 cards of which 200 are chosen: the opening (the
// choice carried over by id onto the fresh records and the first arrange),
// then a re-arrange after a sort choice, and the frames in which the
// carousel turns its card backs into widgets, each step drawn. Goals: the
// opening and the re-arrange each under 5 ms, no frame over 16 ms.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "card/config/LanConfig.h"
#include "card/factory/VoFactory.h"
#include "card/util/FontUtil.h"
#include "card/view/card/ItemManager.h"
#include "card/view/sell/SelectView.h"
#include "card/vo/card/CardVo.h"
#include "platform/app/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/display/StageCanvas.h"
#include "platform/time/Clock.h"
#include "ria/controller/BaseController.h"
#include "ria/view/ViewComponent.h"

using card::sell::SelectView;
using namespace platform;

namespace {

constexpr int kCards = 2000;
constexpr int kChosen = 200;
constexpr int kFillFrames = 60;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }
// The processor time of this thread, which a loaded machine inflates less
// than the clock.
double threadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Forty static cards of every star and race.
nlohmann::json staticCards() {
  nlohmann::json cards = nlohmann::json::array();
  for (int id = 1; id <= 40; ++id)
    cards.push_back({{"CardId", id},
                     {"CardName", "Card " + std::to_string(id)},
                     {"Cost", 3 + id % 10},
                     {"Color", 1 + id % 5},
                     {"Race", 1 + id % 4},
                     {"Skill", ""},
                     {"HpArray", {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100}},
                     {"AttackArray", {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110}},
                     {"ExpArray", {0, 10, 30, 60, 100, 150, 210, 280, 360, 450, 550}}});
  return {{"data", {{"Cards", cards}}}};
}

// The player's 2,000 cards, each a fresh record as a list answer makes them.
std::vector<std::any> ownedCards() {
  std::vector<std::any> list;
  for (int i = 0; i < kCards; ++i) {
    auto c = card::factory::VoFactory::getInstance().getCardVo(1 + i % 40);
    c->fill({{"UserCardId", 10000 + i}, {"Level", i % 11}, {"Exp", i % 7 * 5}});
    list.emplace_back(c);
  }
  return list;
}

struct Scene {
  std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>(std::make_unique<VirtualClock>(1.5e12));
  std::unique_ptr<Stage> stage = std::make_unique<Stage>();
  StageCanvas canvas{960, 640};
  SelectView* picker = nullptr;
  std::vector<std::any> chosen;

  Scene() {
    card::config::LanConfig::loadEdition("EN");
    ria::BaseController::setLanFunction(card::config::LanConfig::get);
    ria::ViewComponent::setLanFunction(card::config::LanConfig::get);
    card::util::FontUtil::registerEditionFonts();
    (void)card::factory::VoFactory::initCard(staticCards());
    picker = stage->addChild(std::make_unique<SelectView>());
    // The choice of an earlier opening: older records of every tenth card.
    const std::vector<std::any> older = ownedCards();
    for (int i = 0; i < kChosen; ++i) chosen.push_back(older[static_cast<size_t>(i) * 10]);
  }
  ~Scene() {
    picker->setNull();
    stage.reset();
    runtime.reset();
  }
  // What the sell screen does at each opening: the choice handed over, the
  // fresh list set.
  void open(const std::vector<std::any>& fresh) {
    picker->reset();
    picker->setSlectedVo(std::make_shared<std::vector<std::any>>(chosen), true);
    picker->setInfos(fresh, card::card::ItemManager::CARD);
  }
  void frame() {
    auto& clock = static_cast<VirtualClock&>(runtime->clock());
    clock.setNow(clock.now() + 1000.0 / 60);
    picker->update();
    stage->draw(canvas);
  }
};

void BM_SellPickerOpen(benchmark::State& state) {
  Scene s;
  double worst = 0, worstCpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<std::any> fresh = ownedCards();
    state.ResumeTiming();
    const auto start = Clock::now();
    const double cpu = threadMs();
    s.open(fresh);
    worstCpu = std::max(worstCpu, threadMs() - cpu);
    worst = std::max(worst, msSince(start));
  }
  if (s.picker->selecteds->size() != kChosen) state.SkipWithError("the choice was not carried over");
  state.counters["worst_ms"] = worst;
  state.counters["worst_cpu_ms"] = worstCpu;
}
BENCHMARK(BM_SellPickerOpen)->Unit(benchmark::kMillisecond);

void BM_SellPickerSortChoice(benchmark::State& state) {
  Scene s;
  s.open(ownedCards());
  double worst = 0;
  int sort = 1;
  for (auto _ : state) {
    sort = sort % 4 + 1;
    const auto start = Clock::now();
    s.picker->choose("sort", sort);
    worst = std::max(worst, msSince(start));
  }
  state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_SellPickerSortChoice)->Unit(benchmark::kMillisecond);

// The opening followed by the frames in which the carousel fills, each
// stepped and drawn; the worst frame is what counts.
void BM_SellPickerFill(benchmark::State& state) {
  Scene s;
  // A first filling loads the fonts and the placeholder pictures once, as
  // the client has done long before a sale.
  s.open(ownedCards());
  for (int f = 0; f < kFillFrames; ++f) s.frame();
  double worst = 0, total = 0, worstCpu = 0;
  long long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<std::any> fresh = ownedCards();
    s.open(fresh);
    state.ResumeTiming();
    for (int f = 0; f < kFillFrames; ++f) {
      const auto start = Clock::now();
      const double cpu = threadMs();
      s.frame();
      worstCpu = std::max(worstCpu, threadMs() - cpu);
      const double ms = msSince(start);
      worst = std::max(worst, ms);
      total += ms;
      ++frames;
    }
    benchmark::DoNotOptimize(cairo_image_surface_get_data(s.canvas.surface()));
  }
  if (s.picker->shownWidgets().empty()) state.SkipWithError("the carousel showed no card");
  state.counters["worst_frame_ms"] = worst;
  state.counters["worst_frame_cpu_ms"] = worstCpu;
  state.counters["mean_frame_ms"] = frames ? total / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_SellPickerFill)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
