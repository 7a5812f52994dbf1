/*
 * Checks the display list on a stage driven by a virtual clock: ownership and stage events,
 * transforms, movie clip timelines, tweens, button states, redraw tracking and cached vector
 * pictures. A container owns its children, so the raw pointers held here are good only while the
 * object stays in a tree or in an owner that a call returned. Time moves when a test calls
 * h.frame() or h.advance(), the latter in milliseconds while tween durations are in seconds, so
 * the number and order of those calls are part of each check.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayTween.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "support/Harness.h"

using namespace platform;

class DisplayList : public testsupport::VirtualTest {};

TEST_F(DisplayList, StageEventsReachEveryDescendantAndMovingKeepsTheObject) {
  auto tree = std::make_unique<Sprite>();
  auto* child = tree->addNew<Sprite>();
  std::vector<std::string> log;
  tree->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { log.push_back("tree+"); });
  child->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { log.push_back("child+"); });
  child->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { log.push_back("child-"); });
  Sprite* t = stage().addChild(std::move(tree));
  EXPECT_EQ(log, (std::vector<std::string>{"tree+", "child+"}));
  EXPECT_EQ(child->stage(), &stage());

  // Moving an object between containers keeps it alive (no copy, no loss).
  auto* other = stage().addNew<Sprite>();
  other->addChild(static_cast<DisplayObject*>(child));
  EXPECT_EQ(child->parent(), other);
  EXPECT_EQ(t->numChildren(), 0);

  // The returned owner must be kept: it holds the detached container and its child alive for the
  // checks on child below.
  auto owned = stage().removeChild(other);
  EXPECT_EQ(child->stage(), nullptr);
  EXPECT_EQ(log.back(), "child-");
  // The overlay layer stays on top of whatever joins the stage.
  stage().addNew<Sprite>();
  EXPECT_EQ(stage().getChildAt(stage().numChildren() - 1), stage().overlay());
}

TEST_F(DisplayList, BoundsAndSizeFollowTransforms) {
  auto* s = stage().addNew<Sprite>();
  s->graphics().beginFill(0);
  s->graphics().drawRect(10, 20, 100, 50);
  EXPECT_EQ(s->getBounds(s), (Rectangle{10, 20, 100, 50}));
  s->setPosition(5, 5);
  s->setWidth(200);
  EXPECT_DOUBLE_EQ(s->scaleX(), 2.0);
  EXPECT_DOUBLE_EQ(s->width(), 200.0);
  Rectangle onStage = s->getBounds(&stage());
  // The shape starts at x 10, is scaled by 2 and moved by 5: 10 * 2 + 5 = 25. Only x was scaled,
  // so y 20 maps to 20 + 5 = 25.
  EXPECT_DOUBLE_EQ(onStage.x, 25);
  EXPECT_DOUBLE_EQ(onStage.width, 200);
  Point g = s->localToGlobal({10, 20});
  EXPECT_DOUBLE_EQ(g.x, 25);
  EXPECT_DOUBLE_EQ(g.y, 25);
  Point l = s->globalToLocal(g);
  EXPECT_NEAR(l.x, 10, 1e-9);
  s->setRotation(90);
  // A quarter turn swaps the sides: the width is now the unscaled height of 50, the height the
  // scaled width of 200.
  EXPECT_NEAR(s->width(), 50, 1e-9);
  EXPECT_NEAR(s->height(), 200, 1e-9);
  // Shape versus bounds hit tests on a circle.
  auto* c = stage().addNew<Sprite>();
  c->setPosition(500, 300);
  c->graphics().beginFill(0);
  c->graphics().drawCircle(0, 0, 50);
  EXPECT_TRUE(c->hitTestPoint(545, 345, false));
  // The point is 45 right of and 45 below the centre, inside the bounding box that reaches 50 each
  // way, but about 63.6 away and so outside the circle.
  EXPECT_FALSE(c->hitTestPoint(545, 345, true));
  EXPECT_TRUE(c->hitTestPoint(510, 310, true));
}

TEST_F(DisplayList, MovieClipFramesLabelsAndScripts) {
  auto* mc = stage().addNew<MovieClip>(4);
  mc->addFrameLabel(3, "open");
  std::vector<int> entered;
  // The loop variable is captured by value, since the scripts run after the loop has ended.
  for (int f = 1; f <= 4; ++f) mc->addFrameScript(f, [&entered, f] { entered.push_back(f); });
  auto* onlyTwo = mc->addChildOnFrames(std::make_unique<Shape>(), 2, 2);
  onlyTwo->setName("onlyTwo");
  mc->gotoAndStop("open");
  EXPECT_EQ(mc->currentFrame(), 3);
  EXPECT_EQ(mc->currentLabel(), "open");
  h.frame();
  EXPECT_EQ(entered, (std::vector<int>{3}));
  EXPECT_EQ(mc->getChildByName("onlyTwo"), nullptr);
  mc->gotoAndPlay(1);
  h.frame();  // 1 -> 2 in the timeline phase
  EXPECT_EQ(mc->currentFrame(), 2);
  // The same pointer comes back, so a child outside its frame range is kept aside and not rebuilt.
  EXPECT_EQ(mc->getChildByName("onlyTwo"), onlyTwo);
  h.frame();
  h.frame();
  h.frame();  // 3, 4, back to 1
  EXPECT_EQ(mc->currentFrame(), 1);
  // The first 3 is from gotoAndStop, the 1 from gotoAndPlay, and 2, 3, 4, 1 from the four frames
  // that followed, wrapping after the last one.
  EXPECT_EQ(entered, (std::vector<int>{3, 1, 2, 3, 4, 1}));
  mc->stop();
  h.frame();
  EXPECT_EQ(mc->currentFrame(), 1);
}

TEST_F(DisplayList, WorkAddedDuringAPhaseJoinsTheNextFrame) {
  auto* a = stage().addNew<Sprite>();
  int lateFrames = 0;
  std::unique_ptr<Sprite> late;
  a->addEventListener(Event::ENTER_FRAME, [&](Event&) {
    // Creates the second sprite once only; a new one on each frame would replace the listener
    // being counted.
    if (!late) {
      late = std::make_unique<Sprite>();
      late->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++lateFrames; });
    }
  });
  h.frame();
  EXPECT_EQ(lateFrames, 0);
  h.frame();
  EXPECT_EQ(lateFrames, 1);
  // A tween made by a timer callback moves in the same frame's tween phase.
  auto* mover = stage().addNew<Sprite>();
  runtime().timers().schedule(runtime().now() + 1, [&] { 
    TweenOptions o;
    o.ease = Ease::Linear;
    tweenTo(mover, 1.0, {{"x", 100}}, o);
  });
  h.advance(600);
  // Linear from 0 to 100 over one second gives about 60 after 600 ms; the tolerance of 2 stands
  // for 20 ms of timer and frame rounding.
  EXPECT_NEAR(mover->x(), 60, 2);
  h.advance(500);
  EXPECT_DOUBLE_EQ(mover->x(), 100);
}

TEST_F(DisplayList, TweenEndsWithItsObjectAndNewerTweenTakesThePropertyOver) {
  auto* s = stage().addNew<Sprite>();
  bool done = false;
  TweenOptions o;
  o.ease = Ease::Linear;
  o.onComplete = [&] { done = true; };
  tweenTo(s, 1.0, {{"x", 100}, {"alpha", 0}}, o);
  h.advance(500);
  EXPECT_NEAR(s->x(), 50, 2);
  // Takes x over; alpha goes on with the first tween.
  TweenOptions linear;
  linear.ease = Ease::Linear;
  // Both tweens end about one second after the first began, one aiming x at 100 and the other at
  // 0, so the final x tells which of them owned it. The first must still finish alpha and call
  // onComplete although it lost x.
  tweenTo(s, 0.5, {{"x", 0}}, linear);
  h.advance(600);
  EXPECT_DOUBLE_EQ(s->x(), 0);
  EXPECT_TRUE(done);
  EXPECT_DOUBLE_EQ(s->alpha(), 0);

  bool called = false;
  auto* gone = stage().addNew<Sprite>();
  TweenOptions o2;
  o2.onComplete = [&] { called = true; };
  tweenTo(gone, 0.2, {{"y", 50}}, o2);
  // Nobody keeps the returned owner, so the sprite dies here in mid-tween; its tween must be
  // dropped without calling onComplete.
  stage().removeChild(gone);  // destroyed
  h.advance(500);
  EXPECT_FALSE(called);
  EXPECT_EQ(runtime().tweens().count(), 0u);
}

TEST_F(DisplayList, SimpleButtonShowsItsStates) {
  auto up = std::make_unique<Shape>();
  up->graphics().beginFill(0x0000ff);
  up->graphics().drawRect(0, 0, 50, 50);
  auto down = std::make_unique<Shape>();
  down->graphics().beginFill(0xff0000);
  down->graphics().drawRect(0, 0, 50, 50);
  // Taken before the move below empties the owner, to compare identity later.
  DisplayObject* downRaw = down.get();
  auto* b = stage().addChild(std::make_unique<SimpleButton>(std::move(up), nullptr, std::move(down)));
  int clicks = 0;
  b->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
  stage().mouseMove(10, 10);
  stage().mouseDown(10, 10);
  EXPECT_EQ(b->currentState(), downRaw);
  stage().mouseUp(10, 10);
  EXPECT_EQ(clicks, 1);
  stage().mouseMove(300, 300);
  EXPECT_EQ(b->state(), SimpleButton::State::Up);
}

TEST_F(DisplayList, OnlyAChangeMakesTheStageDrawAgain) {
  auto* s = stage().addNew<Sprite>();
  s->graphics().beginFill(0);
  s->graphics().drawRect(0, 0, 10, 10);
  auto* hidden = stage().addNew<Sprite>();
  hidden->setVisible(false);
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 960, 640);
  stage().renderTo(surf);
  EXPECT_FALSE(stage().needsRender());
  // Rendering cleared the flag, and setting an equal value must not raise it again.
  s->setX(s->x());  // no real change
  EXPECT_FALSE(stage().needsRender());
  s->setX(20);
  EXPECT_TRUE(stage().needsRender());
  stage().renderTo(surf);
  // Drawing into an invisible sprite counts as a change too.
  hidden->graphics().drawRect(0, 0, 5, 5);
  EXPECT_TRUE(stage().needsRender());
  stage().renderTo(surf);
  stage().setWindowSize(1920, 1080);
  EXPECT_TRUE(stage().needsRender());
  cairo_surface_destroy(surf);
}

TEST_F(DisplayList, VectorPicturesDrawWhatDirectDrawingDrawsAndStayWhileTheDrawingDoes) {
  auto* s = stage().addNew<Sprite>();
  // The fractional position and the rotation keep edges off the pixel grid, so a cached picture
  // placed slightly wrong would show up in the comparison.
  s->setPosition(100.37, 50.6);
  s->setRotation(12);
  s->graphics().lineStyle(3, 0xffffff);
  s->graphics().beginFill(0x3366cc, 0.7);
  s->graphics().drawRoundRect(0, 0, 120, 60, 18);
  s->graphics().lineStyle(0, 0xff0000);
  s->graphics().moveTo(0, 0);
  s->graphics().curveTo(60, 90, 120, 0);
  auto direct = BitmapData::create(960, 640, false, 0xffffffff);
  {
    cairo_t* cr = cairo_create(direct->surface());
    // The sprite sits directly on the stage, so its own matrix is the whole transform. The fields
    // are in the order cairo_matrix_t expects.
    const Matrix& m = s->matrix();
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
    s->graphics().render(cr, ColorTransform{});
    cairo_destroy(cr);
  }
  auto cached = BitmapData::create(960, 640, false, 0);
  stage().renderStageArea(cached->surface());
  EXPECT_TRUE(s->graphics().hasCachedPicture());
  direct->markChanged();
  cached->markChanged();
  int worst = 0;
  // The window encloses the rotated drawing with some background around it, so stray pixels beside
  // the shape count as well.
  for (int y = 40; y < 200; ++y)
    for (int x = 80; x < 260; ++x) {
      uint32_t p = direct->getPixel(x, y), q = cached->getPixel(x, y);
      // Shifts 0, 8 and 16 compare the three colour channels and leave out alpha.
      for (int sh = 0; sh < 24; sh += 8) worst = std::max(worst, std::abs(int((p >> sh) & 0xff) - int((q >> sh) & 0xff)));
    }
  EXPECT_LE(worst, 2);
  // Drawn the same way again: the same picture.
  stage().renderStageArea(cached->surface());
  EXPECT_EQ(s->graphics().picturesMade(), 1u);
  // Any change of the drawing, its scale or its colour makes a new one.
  s->graphics().drawCircle(10, 10, 5);
  EXPECT_FALSE(s->graphics().hasCachedPicture());
  stage().renderStageArea(cached->surface());
  // The second pass must reuse the picture made by the first, so two passes raise the count only
  // from 1 to 2.
  stage().renderStageArea(cached->surface());
  EXPECT_EQ(s->graphics().picturesMade(), 2u);
  s->setAlpha(0.5);
  stage().renderStageArea(cached->surface());
  EXPECT_EQ(s->graphics().picturesMade(), 3u);
}
