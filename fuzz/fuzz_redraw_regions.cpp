// Arbitrary sequences of changes to a scene: after every frame, the canvas
// drawn by regions must be what a whole redraw draws (within a shade, where
// an anti-aliased clip edge meets a region's clip). The bytes choose the
// canvas size, the changes and their values.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "../tests/support/RedrawScene.h"
#include "platform/app/Runtime.h"
#include "platform/display/StageCanvas.h"

namespace {

struct Bytes {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  bool done() const { return at >= size; }
  uint32_t byte() { return at < size ? data[at++] : 0; }
  uint32_t below(uint32_t n) {
    uint32_t v = byte() | (byte() << 8);
    return n ? v % n : 0;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size > 400) return 0;
  Bytes in{data, size};
  // Window sizes below, at and above the stage's own, letterboxed both
  // ways and at odd scales. Most are small: a run's time goes into the
  // filters' blurs and the whole redraw, both in proportion to the pixels,
  // and what drawing by regions must get right (rounding at a scale,
  // letterbox bars, a filter's reach) shows at any size.
  static const int sizes[][2] = {{480, 320}, {701, 457}, {351, 229}, {640, 360},
                                 {480, 320}, {701, 457}, {960, 640}, {1080, 720}};
  const int* wh = sizes[in.byte() % 8];
  platform::Runtime runtime(std::make_unique<platform::VirtualClock>());
  auto stage = std::make_unique<platform::Stage>();
  stage->setWindowSize(wh[0], wh[1]);
  {
    testsupport::RedrawScene scene(*stage, [&](uint32_t n) { return in.below(n); });
    platform::StageCanvas canvas(wh[0], wh[1]);
    cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, wh[0], wh[1]);
    for (int frame = 0; frame < 24 && !in.done(); ++frame) {
      int changes = 1 + int(in.byte() % 4);
      for (int i = 0; i < changes; ++i) scene.change(in.byte());
      stage->draw(canvas);
      stage->renderTo(whole);
      testsupport::SurfaceDiff d = testsupport::compareSurfaces(canvas.surface(), whole, 2);
      if (d.outliers) {
        std::fprintf(stderr, "frame %d drawn by regions differs from a whole redraw: %d pixels, first at %d,%d by %d\n",
                     frame, d.outliers, d.firstX, d.firstY, d.maxDelta);
        std::abort();
      }
    }
    cairo_surface_destroy(whole);
  }
  stage.reset();
  return 0;
}
