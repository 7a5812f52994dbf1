// A list of 1,000 card rows flung for 20 frames: the per-frame cost of the
// list's step (movement and recycling of rows) plus the redraw of what
// changed, which is the list's view. Goal: under 2 ms a frame.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <any>
#include <memory>
#include <string>

#include "card/resource/BitmapResource.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "platform/app/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

using card::util::SlideDatum;
using card::util::VerticalAchSlide;
using namespace platform;

namespace {

constexpr int kRows = 1000;
constexpr int kFrames = 20;

struct Scene {
  std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>(std::make_unique<VirtualClock>());
  std::unique_ptr<Stage> stage = std::make_unique<Stage>();
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 600, 560);
  std::shared_ptr<BitmapData> picture = BitmapData::create(110, 110, false, 0xFF665544);
  VerticalAchSlide* list = nullptr;
  int made = 0;

  Scene() {
    list = stage->addNew<VerticalAchSlide>(600, 560);
    list->setPosition(180, 40);
    std::vector<SlideDatum> data;
    for (int i = 0; i < kRows; ++i) data.emplace_back(i);
    list->setItems(
        data, [this](const SlideDatum& d) { return row(std::any_cast<int>(d)); }, [](std::unique_ptr<DisplayObject>) {},
        12, 6);
  }
  ~Scene() {
    cairo_surface_destroy(target);
    stage.reset();
    runtime.reset();
  }

  // A card row: background, the card's photo in its frame, name and level.
  std::unique_ptr<DisplayObject> row(int index) {
    ++made;
    auto r = std::make_unique<Sprite>();
    r->addNew<Bitmap>(card::resource::BitmapResource::getFriendItemBlackSkin());
    auto* photo = r->addNew<Bitmap>(picture);
    photo->setPosition(10, -5);
    photo->setScale(0.9);
    auto* frame = r->addNew<Bitmap>(card::resource::BitmapResource::getPhotoCardFrame());
    frame->setPosition(10, -5);
    frame->setScale(0.9);
    TextFormat f("_sans", 20, 0xFFFFFF);
    auto* name = r->addNew<TextField>();
    name->setDefaultTextFormat(f);
    name->setWidth(300);
    name->setHeight(30);
    name->setPosition(130, 20);
    name->setText("Card " + std::to_string(index));
    auto* level = r->addNew<TextField>();
    level->setDefaultTextFormat(f);
    level->setWidth(120);
    level->setHeight(30);
    level->setPosition(440, 20);
    level->setText("Lv." + std::to_string(index % 10 + 1));
    return r;
  }

  // The list's view drawn as it shows on the stage.
  void redraw() {
    cairo_t* cr = cairo_create(target);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    Renderer::render(cr, *list, Matrix::translation(-list->x(), -list->y()), ColorTransform{});
    cairo_destroy(cr);
  }

  // One fling: the finger drags up 3 frames at 45 pixels, lets go, and
  // the list glides; kFrames frames in all, each stepped and redrawn.
  void fling() {
    if (list->endIndex >= kRows - 20) list->localSetIndex(1, 0);
    double y = 500;
    stage->mouseMove(400, y);
    stage->mouseDown(400, y);
    for (int f = 0; f < kFrames; ++f) {
      if (f < 3) {
        y -= 45;
        stage->mouseMove(400, y);
      } else if (f == 3) {
        stage->mouseUp(400, y);
      }
      list->update();
      redraw();
    }
  }
};

void BM_ListFling(benchmark::State& state) {
  Scene s;
  s.fling();
  size_t most = 0;
  for (auto _ : state) {
    s.fling();
    most = std::max(most, s.list->currentItems.size());
    benchmark::DoNotOptimize(cairo_image_surface_get_data(s.target));
  }
  if (most > 12) state.SkipWithError("the list held more rows than its visible count");
  state.counters["per_frame"] =
      benchmark::Counter(kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["rows_held"] = static_cast<double>(most);
}
BENCHMARK(BM_ListFling)->Unit(benchmark::kMillisecond);

// The same fling with the whole stage redrawn each frame, for comparison.
void BM_ListFlingFullStage(benchmark::State& state) {
  Scene s;
  cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 960, 640);
  for (auto _ : state) {
    if (s.list->endIndex >= kRows - 20) s.list->localSetIndex(1, 0);
    double y = 500;
    s.stage->mouseMove(400, y);
    s.stage->mouseDown(400, y);
    for (int f = 0; f < kFrames; ++f) {
      if (f < 3) {
        y -= 45;
        s.stage->mouseMove(400, y);
      } else if (f == 3) {
        s.stage->mouseUp(400, y);
      }
      s.list->update();
      s.stage->renderTo(screen);
    }
  }
  cairo_surface_destroy(screen);
  state.counters["per_frame"] =
      benchmark::Counter(kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ListFlingFullStage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
