#include <cairo.h>
#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "support/Harness.h"

using namespace platform;

class StageFitTest : public testsupport::VirtualTest {};

TEST_F(StageFitTest, UniformFitWithBars) {
  struct Case {
    int w, h;
    double scale, offX, offY;
  } cases[] = {
      {1920, 1080, 1.6875, 150, 0},                                  // wider than 3:2: bars left and right
      {1440, 960, 1.5, 0, 0},                                        // exactly 3:2: no bars
      {1024, 768, 1024.0 / 960, 0, (768 - 640 * 1024.0 / 960) / 2},  // taller: bars above and below
  };
  for (auto& c : cases) {
    StageFit f = stage().computeFit(c.w, c.h);
    EXPECT_DOUBLE_EQ(f.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_NEAR(f.offsetX, c.offX, 1e-9) << c.w << "x" << c.h;
    EXPECT_NEAR(f.offsetY, c.offY, 1e-9) << c.w << "x" << c.h;
    // The stage fills the window along one axis exactly.
    EXPECT_TRUE(std::fabs(960 * f.scale - c.w) < 1e-9 || std::fabs(640 * f.scale - c.h) < 1e-9);
  }
}

TEST_F(StageFitTest, WindowPixelMapsToStagePoint) {
  stage().setWindowSize(1920, 1080);
  auto* target = stage().addNew<Sprite>();
  target->setPosition(900, 600);
  target->graphics().beginFill(0xff0000);
  target->graphics().drawRect(0, 0, 60, 40);
  StageFit f = stage().fit();
  // The window pixel (1750, 1040) lies at stage ((1750-150)/1.6875, 1040/1.6875) = (948.1, 616.3).
  Point p = f.windowToStage(1750, 1040);
  EXPECT_NEAR(p.x, 948.148, 1e-3);
  EXPECT_NEAR(p.y, 616.296, 1e-3);
  EXPECT_EQ(stage().hitTarget(p.x, p.y), target);
  // A pixel in the left bar is outside the stage area.
  Point bar = f.windowToStage(100, 500);
  EXPECT_LT(bar.x, 0);
  Point back = f.stageToWindow(p.x, p.y);
  EXPECT_NEAR(back.x, 1750, 1e-9);
  EXPECT_NEAR(back.y, 1040, 1e-9);
}

TEST_F(StageFitTest, AlignmentPinsTheStageToAnEdge) {
  stage().setAlign("TL");
  StageFit f = stage().computeFit(1920, 1080);
  EXPECT_EQ(f.offsetX, 0);
  EXPECT_EQ(f.offsetY, 0);
  stage().setAlign("");
}

TEST_F(StageFitTest, PicturesInTheOverlayLetTapsThroughAndFillTheBars) {
  auto* game = stage().addNew<Sprite>();
  game->graphics().beginFill(0x0000ff);
  game->graphics().drawRect(0, 0, 960, 640);
  int gameClicks = 0;
  game->addEventListener(MouseEvent::CLICK, [&](Event&) { ++gameClicks; });
  // A frame picture over the whole stage and beyond it, as the border is.
  auto* frame = stage().overlay()->addNew<Shape>();
  frame->graphics().beginFill(0x00ff00);
  frame->graphics().drawRect(-240, -160, 1440, 960);
  h.tap(480, 320);
  EXPECT_EQ(gameClicks, 1);
  EXPECT_EQ(stage().hitTarget(480, 320), game);
  // Objects of the layer that take events of their own still get them.
  auto* button = stage().overlay()->addNew<Sprite>();
  button->graphics().beginFill(0xff0000);
  button->graphics().drawRect(0, 0, 50, 50);
  int buttonClicks = 0;
  button->addEventListener(MouseEvent::CLICK, [&](Event&) { ++buttonClicks; });
  h.tap(10, 10);
  EXPECT_EQ(buttonClicks, 1);
  EXPECT_EQ(gameClicks, 1);
  stage().overlay()->removeChild(button);

  // Drawn into a 16:9 window: the game inside the fit, the overlay's
  // picture in the bars too.
  stage().overlay()->removeChild(frame);
  auto* bars = stage().overlay()->addNew<Shape>();
  bars->graphics().beginFill(0x00ff00);
  bars->graphics().drawRect(-240, -160, 240, 960);
  stage().setWindowSize(1920, 1080);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1920, 1080);
  stage().renderTo(s);
  auto pixel = [&](int x, int y) {
    auto* row = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s));
    return row[x] & 0xFFFFFF;
  };
  EXPECT_EQ(pixel(960, 540), 0x0000FFu);  // the game
  EXPECT_EQ(pixel(75, 540), 0x00FF00u);   // the left bar shows the overlay
  EXPECT_EQ(pixel(1845, 540), 0u);        // the right bar stays black
  cairo_surface_destroy(s);
}

TEST_F(StageFitTest, AResizeOfTheWindowIsAnnouncedOnce) {
  int resizes = 0;
  stage().addEventListener(Event::RESIZE, [&](Event&) { ++resizes; });
  stage().setWindowSize(1920, 1080);
  stage().setWindowSize(1920, 1080);
  EXPECT_EQ(resizes, 1);
  stage().setWindowSize(1024, 768);
  EXPECT_EQ(resizes, 2);
  EXPECT_EQ(stage().windowWidth(), 1024);
}
