/*
 * Drives a vertical touch scroller with a simulated finger and wheel, then checks the position it
 * keeps, the deltas it sends and the taps that reach a child button. A gesture makes one pointer
 * move per frame, so its step is also the speed at release. Positions are 0 at the top and grow
 * negative further down. SCROLL deltas gather in one list, which a test clears when it wants the
 * fling without the drag before it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "card/util/slide/TouchVerticalScroll.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "support/Harness.h"

namespace {

using card::util::ScrollEvent;
using card::util::TouchVerticalScroll;

class TouchVerticalScrollTest : public testsupport::VirtualTest {
 protected:
  void SetUp() override {
    content = stage().addNew<platform::Sprite>();
    content->graphics().beginFill(0x202020);
    content->graphics().drawRect(0, 0, 400, 640);
    content->graphics().endFill();
    auto* button = content->addNew<platform::Sprite>();
    button->graphics().beginFill(0xFF0000);
    button->graphics().drawRect(100, 100, 200, 400);
    button->graphics().endFill();
    button->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { ++taps; });
    scroll = std::make_unique<TouchVerticalScroll>(content);
    scroll->setParam(640, 3000);
    scroll->addEventListener(ScrollEvent::SCROLL,
                             [this](platform::Event& e) { deltas.push_back(e.as<ScrollEvent>()->delta); });
  }
  void TearDown() override { scroll.reset(); }
  // Press at y, move by dy per frame for the frames given, release.
  void gesture(double y, double dy, int frames, bool releaseIt = true) {
    // The pointer is placed before the press, so nothing but the dy steps lies between press and
    // release.
    stage().mouseMove(200, y);
    stage().mouseDown(200, y);
    for (int i = 0; i < frames; ++i) {
      y += dy;
      stage().mouseMove(200, y);
      h.frame();
    }
    if (releaseIt) stage().mouseUp(200, y);
  }
  void settle() {
    // The limit of 200 frames ends the loop even if the animation does not.
    for (int i = 0; i < 200 && scroll->animating(); ++i) h.frame();
  }
  platform::Sprite* content = nullptr;
  std::unique_ptr<TouchVerticalScroll> scroll;
  std::vector<double> deltas;
  int taps = 0;
};

TEST_F(TouchVerticalScrollTest, FiftyPixelsOfDragStillLetAReleaseTapAChild) {
  scroll->setParam(640, 3000, -500);
  // Starting at -500 keeps the drag clear of the top. The finger ends at y 250, still over the
  // button, which covers y 100 to 500.
  gesture(300, -50, 1);
  EXPECT_EQ(taps, 1);
  settle();
  gesture(300, -51, 1);
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(content->mouseChildren());
}

TEST_F(TouchVerticalScrollTest, OnlyAReleaseFasterThanThirtyFlings) {
  scroll->setParam(640, 3000, -500);
  gesture(400, -30, 1);
  EXPECT_FALSE(scroll->animating());
  EXPECT_DOUBLE_EQ(scroll->scrollPosition, -530);

  gesture(400, -31, 1);
  // The drag has sent its own delta; dropping it leaves the fling's steps alone in the list.
  deltas.clear();
  ASSERT_TRUE(scroll->animating());
  h.frame();
  ASSERT_EQ(deltas.size(), 1u);
  // The fling's length is six times the release speed, 31 * 6 = 186, and its first frame covers
  // 0.1575 of that, about 29.3 pixels.
  EXPECT_NEAR(deltas[0], -186 * 0.15 * 1.05, 1e-9);
  settle();
  double flung = 0;
  for (double d : deltas) flung += d;
  EXPECT_GT(flung, -186);
  EXPECT_LT(flung, -170);
}

TEST_F(TouchVerticalScrollTest, AFlingReachesAtMostTheViewAndIsHalvedOrDroppedBeyondABound) {
  scroll->setParam(640, 3000, -1000);
  gesture(600, -200, 1);  // 1200 cut to 640
  deltas.clear();
  settle();
  double flung = 0;
  for (double d : deltas) flung += d;
  EXPECT_LT(flung, -600);
  EXPECT_GE(flung, -640);

  // Near the top, a fling that would end beyond it is halved...
  scroll->setParam(640, 3000, -100);
  deltas.clear();
  // The drag leaves -100 + 40 = -60. Another 240 would end at 180, but the halved 120 ends at 60,
  // less than half the view (320) beyond the top, so it runs.
  gesture(100, 40, 1);  // 240 would end at 180: halved to 120
  h.frame();
  EXPECT_NEAR(deltas.back(), 120 * 0.1575, 1e-9);
  settle();
  EXPECT_NEAR(scroll->scrollPosition, 0, 1e-9);  // and then returns into bounds

  // ...and one still more than half the view beyond it is dropped.
  scroll->setParam(640, 3000, 200);
  deltas.clear();
  // Beyond the top the drag counts half, so 200 becomes 250. The fling of 600, halved to 300,
  // would still end at 550, past the 320 allowed.
  gesture(100, 100, 1);
  h.frame();
  EXPECT_DOUBLE_EQ(deltas.back(), 0);
  settle();
  EXPECT_NEAR(scroll->scrollPosition, 0, 1e-9);
}

TEST_F(TouchVerticalScrollTest, BeyondABoundTheContentFollowsHalfOutwardsAndFullyInwards) {
  gesture(300, 20, 1, false);
  EXPECT_DOUBLE_EQ(scroll->scrollPosition, 10);
  // The event carries the finger's 20 pixels, not the 10 that the content moved.
  EXPECT_DOUBLE_EQ(deltas.back(), 20);
  stage().mouseMove(200, 310);
  h.frame();
  EXPECT_DOUBLE_EQ(scroll->scrollPosition, 0);
  stage().mouseUp(200, 310);
}

TEST_F(TouchVerticalScrollTest, ShortContentReturnsToTheTopAndSetParamCanKeepThePosition) {
  scroll->setParam(640, 300, -50);
  gesture(300, 5, 2);
  settle();
  EXPECT_DOUBLE_EQ(scroll->scrollPosition, 0);
  scroll->setParam(640, 3000, -700);
  // Without a third argument the position stays as it was, although both sizes change.
  scroll->setParam(500, 2000);
  EXPECT_DOUBLE_EQ(scroll->scrollPosition, -700);
  scroll->free();
  gesture(300, -100, 2);
  EXPECT_DOUBLE_EQ(scroll->scrollPosition, -700);
}

TEST_F(TouchVerticalScrollTest, TheWheelMovesThePositionWithinTheBoundsAndTapsNoChild) {
  const double notch = platform::WheelScroll::kNotchPixels;
  stage().mouseWheel(200, 300, -2);
  EXPECT_DOUBLE_EQ(scroll->scrollPosition, -2 * notch);
  ASSERT_FALSE(deltas.empty());
  EXPECT_DOUBLE_EQ(deltas.back(), -2 * notch);
  // Up past the top stops at it, and a turn that moves nothing sends nothing.
  stage().mouseWheel(200, 300, 5);
  EXPECT_DOUBLE_EQ(scroll->scrollPosition, 0);
  const size_t sent = deltas.size();
  stage().mouseWheel(200, 300, 1);
  EXPECT_EQ(deltas.size(), sent);
  // Down past the bottom stops at it; no rubber band, nothing to return from.
  stage().mouseWheel(200, 300, -100);
  EXPECT_DOUBLE_EQ(scroll->scrollPosition, scroll->bottomBound());
  EXPECT_FALSE(scroll->animating());
  EXPECT_EQ(taps, 0);
  // Short content stays at the top; once freed the wheel is not its own.
  scroll->setParam(640, 300, 0);
  stage().mouseWheel(200, 300, -3);
  EXPECT_DOUBLE_EQ(scroll->scrollPosition, 0);
  scroll->setParam(640, 3000);
  scroll->free();
  stage().mouseWheel(200, 300, -3);
  EXPECT_DOUBLE_EQ(scroll->scrollPosition, 0);
}

}  // namespace
