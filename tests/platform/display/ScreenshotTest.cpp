/*
 * Builds one scene on a 960 by 640 stage from text, a bitmap, a glow, a mask, a rotated child and
 * a playing clip, then draws it into a bitmap without a window. A few exact pixels are checked
 * first, each tied to one feature, and then the whole picture is compared with a stored reference.
 */
#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/Filters.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "support/Harness.h"
#include "support/ImageCompare.h"

using namespace platform;

class Screenshot : public testsupport::VirtualTest {};

// A scene with every kind of drawing the client relies on, rendered headless
// and compared with a reference picture.
TEST_F(Screenshot, HeadlessSceneMatchesReference) {
  auto* bg = stage().addNew<Shape>();
  bg->graphics().beginFill(0x223344);
  bg->graphics().drawRect(0, 0, 960, 640);

  auto* title = stage().addNew<TextField>();
  TextFormat f("_sans", 28, 0xffffff);
  f.bold = true;
  title->setDefaultTextFormat(f);
  title->setAutoSize(TextFieldAutoSize::Left);
  title->setPosition(40, 30);
  title->setText("Headless 960 x 640");

  auto pic = BitmapData::create(100, 100, true, 0);
  // Squares of 10 pixels: at (0, 0) the sum is 0, so black; at (10, 0) it is 1, so white.
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) pic->setPixel32(x, y, ((x / 10 + y / 10) % 2) ? 0xffffffff : 0xff000000);
  auto* bmp = stage().addNew<Bitmap>(pic);
  bmp->setPosition(40, 120);

  auto* glowing = stage().addNew<Sprite>();
  glowing->graphics().beginFill(0xee8800);
  glowing->graphics().drawRoundRect(0, 0, 160, 60, 16);
  glowing->setPosition(200, 140);
  glowing->setFilters({std::make_shared<GlowFilter>(0x00ffff, 1, 10, 10, 2, 2)});

  auto* panel = stage().addNew<Sprite>();
  panel->graphics().beginFill(0x44aa44);
  panel->graphics().drawRect(0, 0, 150, 150);
  panel->setPosition(420, 110);
  auto* mask = stage().addNew<Shape>();
  mask->graphics().beginFill(0);
  // The circle shares the panel's centre, (420 + 75, 110 + 75). The panel's corner lies about 106
  // away, beyond the radius of 60.
  mask->graphics().drawCircle(495, 185, 60);
  panel->setMask(mask);

  auto* parent = stage().addNew<Sprite>();
  parent->setPosition(700, 180);
  auto* rotated = parent->addNew<Sprite>();
  rotated->setRotation(30);
  rotated->graphics().beginFill(0xcc3344);
  // Centred on its own origin, so the rotation leaves its middle at the parent's (700, 180).
  rotated->graphics().drawRect(-40, -60, 80, 120);

  auto* clip = stage().addNew<MovieClip>(4);
  clip->setPosition(40, 360);
  for (int fr = 1; fr <= 4; ++fr) {
    auto s = std::make_unique<Shape>();
    s->graphics().beginFill(0x3366ff);
    s->graphics().drawRect(0, 0, 60.0 * fr, 40);
    // Each bar lives on a single frame, so the width drawn tells which frame is showing: 60, 120,
    // 180 or 240.
    clip->addChildOnFrames(std::move(s), fr, fr);
  }
  // Two frames on from 1 is 3.
  clip->gotoAndPlay(1);
  h.frame();
  h.frame();
  clip->stop();
  ASSERT_EQ(clip->currentFrame(), 3);

  auto shot = BitmapData::create(960, 640, false, 0);
  stage().renderStageArea(shot->surface());
  // The stage was drawn straight into the bitmap's surface, so the bitmap is told before its
  // pixels are read.
  shot->markChanged();
  ASSERT_EQ(shot->width(), 960);
  ASSERT_EQ(shot->height(), 640);
  // The clip's third frame is 180 wide; the mask cuts the panel's corner.
  EXPECT_EQ(shot->getPixel(40 + 170, 380), 0x3366ffu);
  EXPECT_NE(shot->getPixel(425, 115), 0x44aa44u);
  EXPECT_EQ(shot->getPixel(495, 185), 0x44aa44u);
  // The glow reaches beyond the button.
  EXPECT_NE(shot->getPixel(196, 170), 0x223344u);
  EXPECT_TRUE(testsupport::matchesReference(*shot, "headless-scene.png", 24, 400));
}
