#pragma once
// The start the screen benchmarks share: a runtime on a virtual clock, a
// stage with its 960 by 640 canvas and, for screens that show texts, the
// edition's texts and fonts; and the frame timing that reports each
// frame's mean and worst time, by the wall clock and by this thread's
// processor time.
//
// Why two clocks: on a loaded machine the wall clock's worst frame is the
// one the scheduler took the processor away from (any frame, a few
// milliseconds); the thread's own time is the frame's work.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>

#include "card/config/LanConfig.h"
#include "card/util/FontUtil.h"
#include "platform/app/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/display/StageCanvas.h"
#include "platform/time/Clock.h"
#include "ria/controller/BaseController.h"
#include "ria/view/ViewComponent.h"

namespace bench {

struct BenchStage {
  enum class Texts { none, edition };

  std::unique_ptr<platform::Runtime> runtime;
  std::unique_ptr<platform::Stage> stage = std::make_unique<platform::Stage>();
  platform::StageCanvas canvas{960, 640};

  explicit BenchStage(Texts texts = Texts::edition, double startMs = 1.5e12)
      : runtime(std::make_unique<platform::Runtime>(std::make_unique<platform::VirtualClock>(startMs))) {
    if (texts == Texts::none) return;
    card::config::LanConfig::loadEdition("EN");
    ria::BaseController::setLanFunction(card::config::LanConfig::get);
    ria::ViewComponent::setLanFunction(card::config::LanConfig::get);
    card::util::FontUtil::registerEditionFonts();
  }
  ~BenchStage() {
    stage.reset();
    runtime.reset();
  }
  BenchStage(const BenchStage&) = delete;
  BenchStage& operator=(const BenchStage&) = delete;

  // The virtual clock one 60 Hz frame on.
  void nextFrameTime() {
    auto& clock = static_cast<platform::VirtualClock&>(runtime->clock());
    clock.setNow(clock.now() + 1000.0 / 60);
  }
  // Keeps the canvas's pixels alive for the optimiser.
  void keepPixels() { benchmark::DoNotOptimize(cairo_image_surface_get_data(canvas.surface())); }
};

// The times of the frames run through time(): their mean and worst, by the
// wall clock and by this thread's processor time.
class FrameTimes {
 public:
  template <class Frame>
  void time(Frame&& frame) {
    const auto start = Clock::now();
    const double startWork = threadMs();
    frame();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const double work = threadMs() - startWork;
    worst_ = std::max(worst_, ms);
    total_ += ms;
    worstWork_ = std::max(worstWork_, work);
    totalWork_ += work;
    ++frames_;
  }
  // The counters mean_ms and worst_ms, and with work also work_mean_ms and
  // work_worst_ms.
  void report(benchmark::State& state, bool work) const {
    state.counters["mean_ms"] = frames_ ? total_ / frames_ : 0;
    state.counters["worst_ms"] = worst_;
    if (!work) return;
    state.counters["work_mean_ms"] = frames_ ? totalWork_ / frames_ : 0;
    state.counters["work_worst_ms"] = worstWork_;
  }

 private:
  using Clock = std::chrono::steady_clock;
  static double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
  }
  double worst_ = 0, total_ = 0, worstWork_ = 0, totalWork_ = 0;
  long long frames_ = 0;
};

}  // namespace bench
