#include <cairo.h>
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "platform/display/Bitmap.h"
#include "platform/display/StageCanvas.h"
#include "support/Harness.h"
#include "support/RedrawScene.h"

using namespace platform;

namespace {

// Where a scroll rectangle's or a rotated clip's anti-aliased edge meets a
// region's clip, cairo may rasterise the edge a shade differently; anything
// more is a fault.
constexpr int kTolerance = 2;

struct Surface {
  cairo_surface_t* s;
  Surface(int w, int h) : s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)) {}
  ~Surface() { cairo_surface_destroy(s); }
};

class RedrawRegions : public testsupport::VirtualTest {
 protected:
  // A 360x56 picture over a full-stage background and a few neighbours.
  Bitmap* sceneWithPrompt() {
    auto* bg = stage().addNew<Shape>();
    bg->graphics().beginFill(0x203040);
    bg->graphics().drawRect(0, 0, 960, 640);
    for (int i = 0; i < 5; ++i) {
      auto* s = stage().addNew<Shape>();
      s->graphics().beginFill(0x3366cc, 0.8);
      s->graphics().drawRoundRect(0, 0, 80, 40, 10);
      s->setPosition(40 + 180 * i, 60);
    }
    auto* prompt = stage().addNew<Bitmap>(BitmapData::create(360, 56, true, 0xc0ffffff));
    prompt->setPosition(300, 500);
    return prompt;
  }
};

}  // namespace

// Random sequences of every kind of change, on a stage-sized canvas and in
// windows whose scale leaves the stage's edges between pixels: after every
// frame the canvas drawn by regions is what a whole redraw draws.
namespace {
struct RegionCase {
  int width, height;
  uint32_t seed;
};
// Each window size on its own, so that the sizes run side by side.
class RedrawRegionsBySize : public RedrawRegions, public ::testing::WithParamInterface<RegionCase> {};
}  // namespace

TEST_P(RedrawRegionsBySize, DrawingByRegionsDrawsWhatAWholeRedrawDraws) {
  {
    const RegionCase& c = GetParam();
    // A stage of its own for each case, on the fixture's runtime.
    Stage st;
    st.setWindowSize(c.width, c.height);
    std::mt19937 rng(c.seed);
    testsupport::RedrawScene scene(st, [&](uint32_t n) { return uint32_t(rng() % n); });
    StageCanvas canvas(c.width, c.height);
    Surface whole(c.width, c.height);
    int byRegions = 0;
    const int frames = c.width == 960 ? 220 : 90;
    for (int frame = 0; frame < frames; ++frame) {
      std::ostringstream made;
      int changes = 1 + int(rng() % 3);
      for (int i = 0; i < changes; ++i) {
        uint32_t kind = rng() % testsupport::RedrawScene::kKinds;
        made << testsupport::RedrawScene::kindName(kind) << ' ';
        scene.change(kind);
      }
      st.draw(canvas);
      if (!canvas.drewEverything() && !canvas.drawn().empty()) ++byRegions;
      st.renderTo(whole.s);
      testsupport::SurfaceDiff d = testsupport::compareSurfaces(canvas.surface(), whole.s, kTolerance);
      if (d.outliers) {
        // Both pictures stay behind for a look.
        cairo_surface_write_to_png(canvas.surface(), (::testing::TempDir() + "regions-drawn.png").c_str());
        cairo_surface_write_to_png(whole.s, (::testing::TempDir() + "regions-whole.png").c_str());
      }
      ASSERT_EQ(d.outliers, 0) << c.width << "x" << c.height << " seed " << c.seed << " frame " << frame << " after "
                               << made.str() << ": first at " << d.firstX << "," << d.firstY << ", largest difference "
                               << d.maxDelta;
    }
    // The property says nothing unless most frames really went by regions.
    EXPECT_GT(byRegions, frames / 5) << c.width << "x" << c.height;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, RedrawRegionsBySize,
                         ::testing::Values(RegionCase{960, 640, 11}, RegionCase{1440, 960, 23},
                                           RegionCase{1366, 768, 37}, RegionCase{1000, 700, 41}),
                         [](const ::testing::TestParamInfo<RegionCase>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// One fading picture: only a rectangle around it is drawn (and would be
// uploaded), in whole window pixels that hold its scaled edges; a frame with
// no change draws nothing.
TEST_F(RedrawRegions, AFadingPictureRedrawsItsOwnRectangle) {
  struct Case {
    int width, height;
    double scale, offsetX;
  };
  for (const Case& c : {Case{960, 640, 1, 0}, Case{1440, 960, 1.5, 0}, Case{1920, 1080, 1.6875, 150}}) {
    // A stage of its own for each case, on the fixture's runtime.
    Stage st;
    st.setWindowSize(c.width, c.height);
    auto* bg = st.addNew<Shape>();
    bg->graphics().beginFill(0x203040);
    bg->graphics().drawRect(0, 0, 960, 640);
    auto* prompt = st.addNew<Bitmap>(BitmapData::create(360, 56, true, 0xc0ffffff));
    prompt->setPosition(300.5, 500);
    StageCanvas canvas(c.width, c.height);
    st.draw(canvas);
    EXPECT_TRUE(canvas.drewEverything());
    uint64_t renders = st.renders();

    EXPECT_FALSE(st.hasChanges(canvas));
    st.draw(canvas);
    EXPECT_TRUE(canvas.drawn().empty());
    EXPECT_EQ(st.renders(), renders);

    prompt->setAlpha(0.5);
    EXPECT_TRUE(st.hasChanges(canvas));
    st.draw(canvas);
    ASSERT_EQ(canvas.drawn().size(), 1u) << c.width;
    const PixelRect& r = canvas.drawn()[0];
    double left = 300.5 * c.scale + c.offsetX, right = 660.5 * c.scale + c.offsetX;
    double top = 500 * c.scale, bottom = 556 * c.scale;
    EXPECT_LE(r.x, std::floor(left));
    EXPECT_GE(r.right(), std::ceil(right));
    EXPECT_LE(r.y, std::floor(top));
    EXPECT_GE(r.bottom(), std::ceil(bottom));
    // A few pixels of reach around it, no more.
    EXPECT_LE(r.area(), (right - left + 8) * (bottom - top + 8)) << c.width;
    Surface whole(c.width, c.height);
    st.renderTo(whole.s);
    EXPECT_EQ(testsupport::compareSurfaces(canvas.surface(), whole.s, 0).outliers, 0);
  }
}

// Changes far apart are drawn as regions of their own; changes close together
// as one; changes over most of the stage as one whole redraw.
TEST_F(RedrawRegions, RegionsMergeWhenCloseAndGiveWayToAWholeRedraw) {
  Bitmap* prompt = sceneWithPrompt();
  StageCanvas canvas(960, 640);
  stage().draw(canvas);
  auto* a = static_cast<Shape*>(stage().getChildAt(1));
  auto* b = static_cast<Shape*>(stage().getChildAt(2));
  auto* far = static_cast<Shape*>(stage().getChildAt(5));

  a->setAlpha(0.5);
  far->setAlpha(0.5);
  prompt->setAlpha(0.5);
  stage().draw(canvas);
  EXPECT_EQ(canvas.drawn().size(), 3u);

  // Moved by a little more than its width: where it was and where it is
  // lie 10 units apart, drawn as one.
  b->setX(b->x() - 90);
  stage().draw(canvas);
  ASSERT_EQ(canvas.drawn().size(), 1u);
  EXPECT_GE(canvas.drawn()[0].width, 170);

  auto* cover = stage().addNew<Shape>();
  cover->graphics().beginFill(0xff0000, 0.3);
  cover->graphics().drawRect(0, 0, 900, 600);
  stage().draw(canvas);
  EXPECT_TRUE(canvas.drewEverything());
}

// Taking an object off the stage redraws where it was; reordering redraws
// where the moved object overlaps; removing a mask shows what it masked whole.
TEST_F(RedrawRegions, RemovalsReordersAndMasksRedrawWhereTheyShow) {
  sceneWithPrompt();
  auto* panel = stage().addNew<Sprite>();
  panel->graphics().beginFill(0x40a040);
  panel->graphics().drawRect(0, 0, 300, 200);
  panel->setPosition(330, 200);
  auto* mask = stage().addNew<Shape>();
  mask->graphics().beginFill(0);
  mask->graphics().drawCircle(480, 300, 40);
  panel->setMask(mask);
  StageCanvas canvas(960, 640);
  Surface whole(960, 640);
  stage().draw(canvas);

  auto check = [&](const char* what) {
    stage().draw(canvas);
    EXPECT_FALSE(canvas.drewEverything()) << what;
    EXPECT_FALSE(canvas.drawn().empty()) << what;
    stage().renderTo(whole.s);
    EXPECT_EQ(testsupport::compareSurfaces(canvas.surface(), whole.s, kTolerance).outliers, 0) << what;
  };
  // Destroying the mask: the panel is drawn whole, well beyond the circle.
  stage().removeChild(mask);
  check("mask destroyed");
  EXPECT_EQ(panel->mask(), nullptr);
  stage().setChildIndex(panel, 1);
  check("panel moved under the shapes");
  stage().removeChild(stage().getChildAt(2));
  check("a shape taken away");
  std::unique_ptr<DisplayObject> kept = stage().removeChild(panel);
  check("panel taken away");
  stage().addChild(std::move(kept));
  check("panel put back");
}

// Screenshots go the same way: the second one draws only what changed, and
// both are the whole stage as a full redraw draws it.
TEST_F(RedrawRegions, ScreenshotsDrawOnlyWhatChanged) {
  Bitmap* prompt = sceneWithPrompt();
  std::string path = ::testing::TempDir() + "regions-shot.png";
  ASSERT_TRUE(stage().writePng(path));
  uint64_t renders = stage().renders();
  ASSERT_TRUE(stage().writePng(path));
  EXPECT_EQ(stage().renders(), renders);  // nothing changed, nothing drawn
  prompt->setAlpha(0.25);
  ASSERT_TRUE(stage().writePng(path));
  EXPECT_EQ(stage().renders(), renders + 1);
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  Surface whole(960, 640);
  stage().renderStageArea(whole.s);
  EXPECT_EQ(testsupport::compareSurfaces(png, whole.s, 0).outliers, 0);
  cairo_surface_destroy(png);
  std::remove(path.c_str());
}
