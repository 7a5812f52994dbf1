// The arena's ranking: a page of 150 rivals from its answer text to the
// first drawn frame of the list screen (parse, the model's reading, the
// hub's state change, a row for every rival and the drawing), then 600
// frames of inertial scrolling, each the hub's per-frame step and the
// redraw of what changed, as the window draws. Goals: ready within 100 ms,
// no scrolling frame above 4 ms.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "card/config/LanConfig.h"
#include "card/controller/arena/ArenaController.h"
#include "card/model/arena/ArenaInfo.h"
#include "card/util/FontUtil.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/arena/PlayerInfoBar.h"
#include "platform/app/Runtime.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/StageCanvas.h"
#include "platform/time/Clock.h"
#include "ria/controller/BaseController.h"
#include "ria/view/ViewComponent.h"

using card::arena::ArenaController;
using card::arena::ArenaInfo;
using card::arena::ArenaUI;
using namespace platform;

namespace {

constexpr int kRows = 150;
constexpr int kFrames = 600;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// A ranking answer of 150 rivals, as the game server sends it.
std::string rankingText() {
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (int i = 0; i < kRows; ++i)
    rows.push_back({{"Uid", std::to_string(600000 + i)},
                    {"Rank", i + 1},
                    {"NickName", "Rival number " + std::to_string(i + 1)},
                    {"Level", 20 + i % 40},
                    {"Avatar", "0"},
                    {"Sex", i % 2},
                    {"Win", 100 + i * 3},
                    {"Lose", 40 + i},
                    {"Chip", i % 5 == 0}});
  return nlohmann::ordered_json{{"status", 1}, {"data", {{"Competitors", rows}, {"Rank", 128}}}}.dump();
}

struct Scene {
  std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>(std::make_unique<VirtualClock>(1.5e12));
  std::unique_ptr<Stage> stage = std::make_unique<Stage>();
  StageCanvas canvas{960, 640};
  Sprite* main = nullptr;
  std::string text = rankingText();

  Scene() {
    card::config::LanConfig::loadEdition("EN");
    ria::BaseController::setLanFunction(card::config::LanConfig::get);
    ria::ViewComponent::setLanFunction(card::config::LanConfig::get);
    card::util::FontUtil::registerEditionFonts();
    main = stage->addNew<Sprite>();
    ArenaController::Hooks hooks;
    hooks.mainClip = [this] { return main; };
    ArenaController::setHooks(hooks);
  }
  ~Scene() {
    ArenaController::getInstance().hideUI();
    ArenaController::setHooks({});
    runtime->runFrame();
    stage.reset();
    runtime.reset();
  }
  ArenaUI* ui() { return ArenaController::getInstance().arenaUI(); }
  // The screen open in the hub and drawn, as before the player asks.
  void openHub() {
    ArenaController::getInstance().showUI();
    stage->draw(canvas);
  }
  // The answer's arrival up to the first drawn frame.
  void answer() {
    const platform::Json parsed = platform::Json::parse(text);
    ArenaInfo::getInstance().getRankData(parsed);
    stage->draw(canvas);
  }
  // One frame: the hub's step (the list's movement) and the redraw.
  void frame() {
    auto& clock = static_cast<VirtualClock&>(runtime->clock());
    clock.setNow(clock.now() + 1000.0 / 60);
    ArenaController::getInstance().update();
    stage->draw(canvas);
  }
  // Row pictures made so far.
  long long pictures() {
    long long n = 0;
    for (auto* item : ui()->verticalAchSlide->currentItems)
      if (auto* row = dynamic_cast<card::arena::PlayerInfoBar*>(item)) n += row->pictureMade();
    return n;
  }
};

void BM_RankingReady(benchmark::State& state) {
  Scene s;
  double worst = 0;
  for (auto _ : state) {
    state.PauseTiming();
    s.openHub();
    state.ResumeTiming();
    const auto start = Clock::now();
    s.answer();
    worst = std::max(worst, msSince(start));
    benchmark::DoNotOptimize(cairo_image_surface_get_data(s.canvas.surface()));
  }
  if (!s.ui() || s.ui()->status != ArenaUI::STATE_RANK || s.ui()->verticalAchSlide->currentItems.size() != kRows)
    state.SkipWithError("the ranking did not show its 150 rows");
  state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_RankingReady)->Unit(benchmark::kMillisecond);

// Flings down the list and back up: a drag of three frames, the release,
// and the glide; at either end of the list the flings turn round.
void BM_RankingScroll(benchmark::State& state) {
  Scene s;
  s.openHub();
  s.answer();
  double worst = 0, total = 0;
  long long frames = 0;
  int direction = -1;
  for (auto _ : state) {
    card::util::VerticalAchSlide* list = s.ui()->verticalAchSlide;
    double y = 300;
    int inFling = 0;
    for (int f = 0; f < kFrames; ++f) {
      if (inFling == 0) {
        const double end = (96.0 + 6) * kRows - list->maskRect.height;
        if (list->maskRect.y > end - 1500) direction = 1;
        if (list->maskRect.y < 1500) direction = -1;
        s.stage->mouseMove(300, y = 300);
        s.stage->mouseDown(300, y);
      }
      if (inFling < 3) {
        y += direction * 60;
        s.stage->mouseMove(300, y);
      } else if (inFling == 3) {
        s.stage->mouseUp(300, y);
      }
      inFling = (inFling + 1) % 40;
      const auto start = Clock::now();
      s.frame();
      const double ms = msSince(start);
      worst = std::max(worst, ms);
      total += ms;
      ++frames;
    }
    benchmark::DoNotOptimize(cairo_image_surface_get_data(s.canvas.surface()));
  }
  state.counters["worst_frame_ms"] = worst;
  state.counters["mean_frame_ms"] = frames ? total / frames : 0;
  state.counters["rows_drawn"] = static_cast<double>(s.pictures());
}
BENCHMARK(BM_RankingScroll)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
