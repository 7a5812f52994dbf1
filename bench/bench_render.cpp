// Rendering cost of a busy 960x640 scene: a full redraw, a frame in which
// only one 360x56 picture fades (drawn by regions, plus copying the drawn
// rectangles out as a window's texture upload does), at stage size and in a
// 1920x1080 window, and a frame in which nothing changed (which must draw
// nothing).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/app/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Filters.h"
#include "platform/display/Stage.h"
#include "platform/display/StageCanvas.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"

using namespace platform;

namespace {

// The scene that the benchmarks below share. The runtime is declared before the stage, so it
// exists before the stage and its display objects are made. root and prompt are plain pointers
// into the stage's tree and must not be used once the stage is gone.
struct Scene {
  std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>(std::make_unique<VirtualClock>());
  std::unique_ptr<Stage> stage = std::make_unique<Stage>();
  cairo_surface_t* target = nullptr;
  Sprite* root = nullptr;
  Bitmap* prompt = nullptr;

  // The window and the target take the given size, but the content is laid out in 960x640
  // coordinates whatever the window, so both sizes draw the same objects.
  explicit Scene(int windowWidth = 960, int windowHeight = 640) {
    stage->setWindowSize(windowWidth, windowHeight);
    target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, windowWidth, windowHeight);
    root = stage->addNew<Sprite>();
    auto* bg = root->addNew<Shape>();
    bg->graphics().beginFill(0x203040);
    bg->graphics().drawRect(0, 0, 960, 640);
    auto pic = BitmapData::create(64, 64, true, 0);
    // Red grows with x and green with y. 63 * 4 = 252 still fits a byte, so the channels never run
    // into each other: the last pixel is 0xfffcfc00.
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) pic->setPixel32(x, y, 0xff000000u | uint32_t(x * 4 << 16) | uint32_t(y * 4 << 8));
    // 40 bitmaps.
    for (int i = 0; i < 40; ++i) {
      auto* b = root->addNew<Bitmap>(pic);
      b->setPosition(20 + (i % 10) * 92, 20 + (i / 10) * 80);
    }
    // 60 text fields.
    for (int i = 0; i < 60; ++i) {
      auto* t = root->addNew<TextField>();
      TextFormat f;
      f.size = 14;
      f.color = 0xffffff;
      t->setDefaultTextFormat(f);
      t->setText("Card " + std::to_string(i) + " Lv." + std::to_string(i % 10));
      t->setPosition(20 + (i % 10) * 92, 340 + (i / 10) * 40);
      t->setWidth(88);
      t->setHeight(24);
    }
    // Vector shapes.
    for (int i = 0; i < 100; ++i) {
      // Rows are only 2 pixels apart, so the translucent shapes pile up to seven deep in a column
      // and have to be blended over one another.
      auto* s = root->addNew<Shape>();
      s->graphics().lineStyle(2, 0xffffff);
      s->graphics().beginFill(0x3366cc + i * 10, 0.8);
      s->graphics().drawRoundRect(0, 0, 40, 24, 8);
      s->setPosition(10 + (i % 15) * 62, 590 + (i / 15) * 2);
      s->setRotation(i % 7);
    }
    // Two glowing buttons and a masked panel.
    for (int i = 0; i < 2; ++i) {
      auto* b = root->addNew<Sprite>();
      b->graphics().beginFill(0xf0a030);
      b->graphics().drawRoundRect(0, 0, 200, 64, 20);
      b->setPosition(200 + i * 360, 260);
      b->setFilters({std::make_shared<GlowFilter>(0xffffff, 0.8, 12, 12, 2, 2)});
    }
    auto* panel = root->addNew<Sprite>();
    panel->graphics().beginFill(0x40a040);
    panel->graphics().drawRect(0, 0, 300, 200);
    panel->setPosition(330, 100);
    // The mask hangs on root, not on the panel, so its circle is placed in root's coordinates. It
    // spans 390 to 570 by 110 to 290, wholly inside the panel.
    auto* mask = root->addNew<Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawCircle(480, 200, 90);
    panel->setMask(mask);
    // The one picture that changes: a blinking prompt over the rest.
    auto text = BitmapData::create(360, 56, true, 0x80ffffff);
    text->fillRect({20, 16, 320, 24}, 0xffff8000);
    // Added last, so it lies on top. It covers y 500 to 556 and so overlaps the last two rows of
    // text, which must be drawn again beneath it at each fade.
    prompt = root->addNew<Bitmap>(text);
    prompt->setPosition(300, 500);
  }
  ~Scene() {
    cairo_surface_destroy(target);
    // The stage goes before the runtime under which it was made.
    stage.reset();
    runtime.reset();
  }
};

void BM_FullRedraw(benchmark::State& state) {
  Scene s;
  s.stage->renderTo(s.target);
  for (auto _ : state) {
    s.stage->renderTo(s.target);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(s.target));
  }
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

void BM_FullRedrawWindow1920(benchmark::State& state) {
  Scene s(1920, 1080);
  s.stage->renderTo(s.target);
  for (auto _ : state) {
    s.stage->renderTo(s.target);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(s.target));
  }
}
BENCHMARK(BM_FullRedrawWindow1920)->Unit(benchmark::kMillisecond);

// The prompt's alpha changes; the frame is drawn by regions and the drawn
// rectangles are copied out, row by row, as the window uploads them.
void oneBitmapFades(benchmark::State& state, int width, int height) {
  Scene s(width, height);
  StageCanvas canvas(width, height);
  std::vector<uint8_t> texture(size_t(width) * height * 4);
  // The first drawing covers the whole stage, so it is done before the timing and the pixel count
  // begin.
  s.stage->draw(canvas);
  int frame = 0;
  long long pixels = 0;
  for (auto _ : state) {
    // Runs from 0.2 to 0.788 in steps of 0.012, then jumps back to 0.2 at frame 50. Two frames in
    // a row never share an alpha, so each one has something to draw.
    s.prompt->setAlpha(0.2 + 0.6 * (frame++ % 50) / 50.0);
    s.stage->draw(canvas);
    const uint8_t* src = cairo_image_surface_get_data(canvas.surface());
    int stride = cairo_image_surface_get_stride(canvas.surface());
    for (const PixelRect& r : canvas.drawn()) {
      // The texture's rows are packed at width * 4 bytes, while the surface's rows are stride
      // bytes apart, so each row needs its own copy. At width 960, pixel (300, 500) lands at byte
      // (500 * 960 + 300) * 4 = 1921200.
      for (int y = r.y; y < r.bottom(); ++y)
        std::memcpy(texture.data() + (size_t(y) * width + r.x) * 4, src + size_t(y) * stride + size_t(r.x) * 4,
                    size_t(r.width) * 4);
      pixels += r.area();
    }
    benchmark::DoNotOptimize(texture.data());
  }
  if (canvas.drewEverything()) state.SkipWithError("the fading picture redrew the whole stage");
  // An average per frame. At stage size the prompt itself is 360 * 56 = 20160 pixels, a yardstick
  // for this number.
  state.counters["uploaded_px"] = benchmark::Counter(double(pixels) / std::max<int64_t>(1, state.iterations()));
}

void BM_OneBitmapAlpha(benchmark::State& state) { oneBitmapFades(state, 960, 640); }
BENCHMARK(BM_OneBitmapAlpha)->Unit(benchmark::kMillisecond);

void BM_OneBitmapAlphaWindow1920(benchmark::State& state) { oneBitmapFades(state, 1920, 1080); }
BENCHMARK(BM_OneBitmapAlphaWindow1920)->Unit(benchmark::kMillisecond);

void BM_UnchangedFrame(benchmark::State& state) {
  Scene s;
  StageCanvas canvas(960, 640);
  // The hook holds references to s and canvas, and canvas is destroyed first, so no frame may run
  // after this function ends.
  s.runtime->setRenderHook([&] {
    if (s.stage->hasChanges(canvas)) s.stage->draw(canvas);
  });
  // The first frame does the initial drawing. The count is read only afterwards, so any later
  // increase means that a frame without changes was drawn.
  s.runtime->runFrame();
  uint64_t renders = s.stage->renders();
  for (auto _ : state) s.runtime->runFrame();
  if (s.stage->renders() != renders) state.SkipWithError("an unchanged frame was drawn");
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
