/*
 * Pops, closes, masks, raises and disables sprites on a virtual stage, then checks their position,
 * order, visibility and mouse settings. Popping centres a window in its container, may put a mask
 * beneath it and may run an entrance; closing takes the mask away and hides the window without
 * detaching it. The manager is called through static functions and its state is shared, so the
 * fixture resets it after each test. Animation tests move the virtual clock and work out the
 * expected values from the time of the last frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/display/Filters.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/time/Easing.h"
#include "ria/utils/ArgumentError.h"
#include "ria/utils/managers/AnimateManager.h"
#include "ria/utils/managers/WindowManager.h"
#include "support/Harness.h"

namespace {

using platform::DisplayObject;
using platform::Sprite;
using ria::WindowManager;

// The drawn rectangle is what gives the sprite a size. The manager measures it to centre a window,
// so an empty sprite would not do here.
std::unique_ptr<Sprite> box(double w, double h, const std::string& name = "") {
  auto s = std::make_unique<Sprite>();
  s->setName(name);
  s->graphics().beginFill(0x336699);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  return s;
}

// Counts masks among the real children, as a check on the manager's own maskCount(). Masks are
// told apart by cacheAsBitmap, so a test that sets this on another child would have it counted
// too.
int countMasksIn(const platform::DisplayObjectContainer* c, const Sprite* window) {
  int n = 0;
  for (const auto& child : c->children())
    if (child.get() != window && child->cacheAsBitmap()) ++n;
  return n;
}

// Sets up a 960 by 640 screen on the stage with a 200 by 100 window inside it. The display tree
// owns both, and the members are plain pointers that hold while the sprites stay in the tree.
class WindowManagerTest : public testsupport::VirtualTest {
 protected:
  WindowManagerTest() {
    screen = stage().addChild(box(960, 640, "screen"));
    window = screen->addChild(box(200, 100, "window"));
  }
  ~WindowManagerTest() override { WindowManager::resetForTests(); }

  Sprite* screen = nullptr;
  Sprite* window = nullptr;
};

TEST_F(WindowManagerTest, PoppingTwiceOnlyRaisesAndKeepsOneMask) {
  WindowManager::popWindow(window, screen, true, false);
  EXPECT_TRUE(WindowManager::isPopped(window));
  EXPECT_EQ(WindowManager::maskCount(screen), 1);
  // Centred in the container's area, above its mask.
  EXPECT_DOUBLE_EQ(window->x(), 960 / 2 - 200 / 2);
  EXPECT_DOUBLE_EQ(window->y(), 640 / 2 - 100 / 2);
  EXPECT_EQ(screen->getChildIndex(window), screen->numChildren() - 1);

  // Added last, so it lies above the window until the second pop raises the window again.
  Sprite* later = screen->addChild(box(10, 10, "later"));
  WindowManager::popWindow(window, screen, true, false);
  EXPECT_EQ(WindowManager::maskCount(screen), 1);
  // The table and the children are both checked, since a second mask could be on screen without
  // being recorded.
  EXPECT_EQ(countMasksIn(screen, window), 1);
  EXPECT_GT(screen->getChildIndex(window), screen->getChildIndex(later));
}

TEST_F(WindowManagerTest, ModalWindowClosedWithoutAnimationIsHiddenAtOnceAndStaysInItsContainer) {
  WindowManager::popWindow(window, screen, true, false);
  ASSERT_EQ(countMasksIn(screen, window), 1);
  WindowManager::closeWindow(window, false);
  EXPECT_FALSE(window->visible());
  // Closing hides the window but leaves it in the tree, so the pointer remains usable and the
  // window can be popped again.
  EXPECT_EQ(window->parent(), screen);
  EXPECT_EQ(WindowManager::maskCount(screen), 0);
  EXPECT_EQ(countMasksIn(screen, window), 0);
  EXPECT_FALSE(WindowManager::isPopped(window));
  // Closing again, or a window never popped, changes nothing.
  WindowManager::closeWindow(window, false);
  WindowManager::closeWindow(screen, false);
  EXPECT_EQ(window->parent(), screen);
}

TEST_F(WindowManagerTest, TheMaskCatchesTapsMeantForTheScreenBeneath) {
  Sprite* button = screen->addChildAt(box(50, 50, "under"), 0);
  // The button covers 700..750 by 500..550, clear of the centred window at 380..580 by 270..370. A
  // tap at 720, 520 can therefore be stopped by the mask but not by the window.
  button->setPosition(700, 500);
  int clicks = 0;
  button->addEventListener(platform::MouseEvent::CLICK, [&](platform::Event&) { ++clicks; });
  h.tap(720, 520);
  ASSERT_EQ(clicks, 1);
  WindowManager::popWindow(window, screen, true, false);
  h.tap(720, 520);
  EXPECT_EQ(clicks, 1);
  WindowManager::closeWindow(window, false);
  h.tap(720, 520);
  EXPECT_EQ(clicks, 2);
}

TEST_F(WindowManagerTest, AZeroSizeMaskCoversTheContainersCurrentSize) {
  // The panel draws nothing itself. Its area comes from the child, which starts away from the
  // origin, so a mask placed at 0, 0 would miss part of it.
  auto* panel = stage().addChild(std::make_unique<Sprite>());
  panel->addChild(box(300, 200))->setPosition(400, 300);  // the panel covers 400..700 by 300..500
  Sprite* mask = WindowManager::addMask(panel);
  ASSERT_NE(mask, nullptr);
  EXPECT_DOUBLE_EQ(mask->width(), 300);
  EXPECT_DOUBLE_EQ(mask->height(), 200);
  EXPECT_EQ(mask->getBounds(panel), (platform::Rectangle{400, 300, 300, 200}));
  EXPECT_EQ(panel->getChildIndex(mask), panel->numChildren() - 1);
  // Points 5 pixels inside two opposite corners show that the mask takes hits over its full area.
  EXPECT_EQ(stage().hitTarget(405, 305), mask);
  EXPECT_EQ(stage().hitTarget(695, 495), mask);
  // Given sizes are drawn from the container's origin.
  Sprite* sized = WindowManager::addMask(panel, 50, 40);
  EXPECT_EQ(sized->getBounds(panel), (platform::Rectangle{0, 0, 50, 40}));
}

TEST_F(WindowManagerTest, MaskStackComesOffFromTheLast) {
  Sprite* first = WindowManager::addMask(screen, 100, 100);
  Sprite* second = WindowManager::addMask(screen, 100, 100, 0xff0000, 0.5);
  Sprite* third = WindowManager::addMask(screen, 100, 100);
  ASSERT_EQ(WindowManager::maskCount(screen), 3);
  // Taken from the middle of the stack, so that the next removeLastMask() must find the third mask
  // and not a stale entry.
  WindowManager::removeMaskByObj(second);
  EXPECT_EQ(WindowManager::maskCount(screen), 2);
  // A negative index means that the sprite is not a child of the screen.
  EXPECT_LT(screen->getChildIndex(second), 0);
  WindowManager::removeLastMask(screen);
  EXPECT_LT(screen->getChildIndex(third), 0);
  EXPECT_GE(screen->getChildIndex(first), 0);
  // With the first mask still there, these two make three again. Passing true then removes all of
  // them, where the plain call removes one.
  WindowManager::addMask(screen);
  WindowManager::addMask(screen);
  WindowManager::removeLastMask(screen, true);
  EXPECT_EQ(WindowManager::maskCount(screen), 0);
  EXPECT_EQ(countMasksIn(screen, window), 0);
  // Nothing to remove is no fault.
  WindowManager::removeLastMask(screen);
  WindowManager::removeLastMask(window);
  // The window is a child of the screen but no mask, so this call must not detach it.
  WindowManager::removeMaskByObj(window);
  EXPECT_EQ(window->parent(), screen);
}

TEST_F(WindowManagerTest, TablesDoNotKeepTheirObjects) {
  auto* panel = stage().addChild(box(400, 400));
  Sprite* popup = panel->addChild(box(50, 50));
  WindowManager::popWindow(popup, panel, true, false);
  WindowManager::disableDisplayObject(popup);
  ASSERT_EQ(WindowManager::maskCount(panel), 1);
  stage().removeChild(panel);  // destroys the panel, its mask and the window
  // The pointers now serve as bare lookup keys: their objects are gone, so the answers have to
  // come without reading through them.
  EXPECT_EQ(WindowManager::maskCount(panel), 0);
  EXPECT_FALSE(WindowManager::isPopped(popup));
  EXPECT_FALSE(WindowManager::isDisabled(popup));
}

TEST_F(WindowManagerTest, SetFrontWithAForeignStopObjectRaisesUpToTheRoot) {
  // Builds stage > a > b > c, with a sibling added after each of the three. Every link of the
  // chain thus starts below something, and a raise at each level shows up in the indexes.
  Sprite* a = stage().addChildAt(std::make_unique<Sprite>(), 0);
  Sprite* aSibling = stage().addChildAt(std::make_unique<Sprite>(), 1);
  Sprite* b = a->addNew<Sprite>();
  Sprite* bSibling = a->addNew<Sprite>();
  Sprite* c = b->addNew<Sprite>();
  Sprite* cSibling = b->addNew<Sprite>();
  // It is not an ancestor of c, so the climb never meets it and goes on to the stage.
  Sprite foreign;

  WindowManager::setFront(c, &foreign);
  EXPECT_GT(b->getChildIndex(c), b->getChildIndex(cSibling));
  EXPECT_GT(a->getChildIndex(b), a->getChildIndex(bSibling));
  EXPECT_GT(stage().getChildIndex(a), stage().getChildIndex(aSibling));
  EXPECT_GT(stage().getChildIndex(a), stage().getChildIndex(screen));

  // A stop object that is an ancestor ends the raise there.
  b->setChildIndex(c, 0);
  a->setChildIndex(b, 0);
  WindowManager::setFront(c, b);
  // c rises above its sibling within b, but b itself stays at the bottom of a: the stop object is
  // not raised.
  EXPECT_EQ(b->getChildIndex(c), 1);
  EXPECT_EQ(a->getChildIndex(b), 0);
}

TEST_F(WindowManagerTest, TwoDisablesAndOneEnableLeaveItEnabledWithItsFiltersBack) {
  auto glow = std::make_shared<platform::GlowFilter>();
  window->setFilters({glow});
  int clicks = 0;
  window->addEventListener(platform::MouseEvent::CLICK, [&](platform::Event&) { ++clicks; });
  window->setPosition(100, 100);

  WindowManager::disableDisplayObject(window);
  // The second call must not record the grey filter and the switched-off mouse as the state to
  // restore. If it did, the single enable below would bring back a disabled window.
  WindowManager::disableDisplayObject(window);
  ASSERT_EQ(window->filters().size(), 1u);
  auto* grey = dynamic_cast<platform::ColorMatrixFilter*>(window->filters()[0].get());
  ASSERT_NE(grey, nullptr);
  // The three colour rows are equal, so red, green and blue all get the same weighted sum: 100,
  // 200, 50 gives 30 + 118 + 5.5 = 153.5 for each. The last row passes alpha through unchanged.
  const std::array<double, 20> expected{0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0,
                                        0.3, 0.59, 0.11, 0, 0, 0,   0,    0,    1, 0};
  EXPECT_EQ(grey->matrix, expected);
  EXPECT_FALSE(window->mouseEnabled());
  EXPECT_FALSE(window->mouseChildren());
  h.tap(150, 150);
  EXPECT_EQ(clicks, 0);

  WindowManager::disableDisplayObject(window, false);
  EXPECT_FALSE(WindowManager::isDisabled(window));
  ASSERT_EQ(window->filters().size(), 1u);
  // Compares pointers: the very same filter object comes back, not an equal copy.
  EXPECT_EQ(window->filters()[0], glow);
  EXPECT_TRUE(window->mouseEnabled());
  EXPECT_TRUE(window->mouseChildren());
  h.tap(150, 150);
  EXPECT_EQ(clicks, 1);

  // Enabling what is not disabled changes nothing; the recorded settings,
  // not "on", come back.
  WindowManager::disableDisplayObject(window, false);
  EXPECT_TRUE(window->mouseEnabled());
  // Switched off before the disable, so enabling must bring back false here while mouseEnabled
  // returns to true.
  window->setMouseChildren(false);
  WindowManager::disableDisplayObject(window);
  WindowManager::disableDisplayObject(window, false);
  EXPECT_FALSE(window->mouseChildren());
  EXPECT_TRUE(window->mouseEnabled());
}

TEST_F(WindowManagerTest, PopWindowToStageNeedsTheDefaultParent) {
  // Caught by hand because the message is checked as well as the type. FAIL() covers the case
  // where nothing is thrown.
  try {
    WindowManager::popWindowToStage(window);
    FAIL() << "no argument error";
  } catch (const ria::ArgumentError& e) {
    EXPECT_STREQ(e.what(), "请先设置场景变量");
  }
  WindowManager::setDefaultParent(screen);
  // The default size takes the place of the container's 960 by 640, so the window lands at 100,
  // 100 instead of 380, 270.
  WindowManager::defaultWindowWidth = 400;
  WindowManager::defaultWindowHeight = 300;
  WindowManager::popWindowToStage(window, false, false);
  EXPECT_DOUBLE_EQ(window->x(), 400 / 2 - 200 / 2);
  EXPECT_DOUBLE_EQ(window->y(), 300 / 2 - 100 / 2);
  EXPECT_EQ(WindowManager::maskCount(screen), 0);
}

TEST_F(WindowManagerTest, NewWindowsAreTakenAndSizesGivenWinOverMeasuredOnes) {
  // The manager takes ownership of the new sprite and returns a plain pointer to it. Centring uses
  // the given 300 by 200 and not the drawn 80 by 40, so half of it, 150 and 100, is taken off the
  // screen's centre at 480, 320.
  DisplayObject* popped = WindowManager::popWindow(box(80, 40), screen, false, false, 0, 0, 300, 200);
  ASSERT_NE(popped, nullptr);
  EXPECT_EQ(popped->parent(), screen);
  EXPECT_DOUBLE_EQ(popped->x(), 480 - 150);
  EXPECT_DOUBLE_EQ(popped->y(), 320 - 100);
  // A named animation runs with the recorded size.
  double seenW = 0, seenH = 0;
  // The handler runs in place of the built-in exit and within this call, since the sizes are
  // checked straight after with no time advanced.
  WindowManager::closeWindow(popped, true, [&](DisplayObject*, double w, double h) {
    seenW = w;
    seenH = h;
  });
  EXPECT_DOUBLE_EQ(seenW, 300);
  EXPECT_DOUBLE_EQ(seenH, 200);
}

// The eased value the tween had at the last frame.
double easedAt(double startMs, double lastFrameMs, double durationMs, platform::Ease ease) {
  // The fraction is clamped to 0..1: a frame 48 ms into a 100 ms tween gives 0.48. From the end
  // onwards the result is exactly 1, whatever the curve would round to.
  double p = std::clamp((lastFrameMs - startMs) / durationMs, 0.0, 1.0);
  return p >= 1 ? 1 : platform::applyEase(ease, p);
}

TEST_F(WindowManagerTest, EntranceGrowsFromEightyPercentInATenthAndFadesInInThreeTenths) {
  const double start = runtime().now();
  WindowManager::popWindow(window, screen, false, true);
  // 80 % size, centred where the full window will stand, faint.
  EXPECT_DOUBLE_EQ(window->x(), 380 + 20);
  EXPECT_DOUBLE_EQ(window->y(), 270 + 10);
  EXPECT_DOUBLE_EQ(window->scaleX(), 0.8);
  EXPECT_DOUBLE_EQ(window->alpha(), 0.3);

  h.advance(50);
  // A tween moves on frames, so its value belongs to the last frame and not to the clock's 50 ms.
  double last = runtime().lastFrameTime();
  double grow = easedAt(start, last, 100, platform::Ease::SineIn);
  double fade = easedAt(start, last, 300, platform::Ease::Linear);
  // Makes sure the sample lies strictly inside the growth. At 0 or 1 the checks below would not
  // exercise the curve.
  ASSERT_GT(grow, 0);
  ASSERT_LT(grow, 1);
  EXPECT_NEAR(window->scaleX(), 0.8 + 0.2 * grow, 1e-9);
  EXPECT_NEAR(window->scaleY(), 0.8 + 0.2 * grow, 1e-9);
  // The corner moves back as the window grows, from 400 to 380, which keeps the centre in place.
  EXPECT_NEAR(window->x(), 400 - 20 * grow, 1e-9);
  EXPECT_NEAR(window->alpha(), 0.3 + 0.7 * fade, 1e-9);

  h.advance(70);  // past 0.1 s: full size and place, still fading in
  EXPECT_DOUBLE_EQ(window->scaleX(), 1);
  EXPECT_DOUBLE_EQ(window->x(), 380);
  EXPECT_DOUBLE_EQ(window->y(), 270);
  EXPECT_LT(window->alpha(), 1);
  // 320 ms in total, past the 300 ms fade.
  h.advance(200);
  EXPECT_DOUBLE_EQ(window->alpha(), 1);
  EXPECT_TRUE(window->visible());
}

TEST_F(WindowManagerTest, ExitShrinksAndFadesInATenthThenHidesAtFullSize) {
  WindowManager::popWindow(window, screen, false, false);
  const double start = runtime().now();
  // Called without further arguments, the close is animated.
  WindowManager::closeWindow(window);
  h.advance(50);
  double last = runtime().lastFrameTime();
  double shrink = easedAt(start, last, 100, platform::Ease::SineIn);
  double fade = easedAt(start, last, 100, platform::Ease::Linear);
  ASSERT_GT(shrink, 0);
  ASSERT_LT(shrink, 1);
  EXPECT_TRUE(window->visible());
  EXPECT_NEAR(window->scaleX(), 1 - 0.2 * shrink, 1e-9);
  // The entrance in reverse: the corner moves inwards by up to 20 and 10 while the scale falls to
  // 0.8, so the window shrinks about its centre.
  EXPECT_NEAR(window->x(), 380 + 20 * shrink, 1e-9);
  EXPECT_NEAR(window->y(), 270 + 10 * shrink, 1e-9);
  EXPECT_NEAR(window->alpha(), 1 - 0.7 * fade, 1e-9);

  // 120 ms in total, past the end of the exit. Once hidden, the window has its place, scale and
  // alpha back, so a later pop does not start from the shrunken, faint state.
  h.advance(70);
  EXPECT_FALSE(window->visible());
  EXPECT_DOUBLE_EQ(window->x(), 380);
  EXPECT_DOUBLE_EQ(window->y(), 270);
  EXPECT_DOUBLE_EQ(window->scaleX(), 1);
  EXPECT_DOUBLE_EQ(window->alpha(), 1);
}

TEST_F(WindowManagerTest, DefaultAnimationsCanBeReplaced) {
  int shows = 0;
  // The handler receives the window's measured size, 200 by 100, as no size is given to
  // popWindow().
  WindowManager::setDefaultShowAnimateHandler([&](DisplayObject*, double w, double h) {
    ++shows;
    EXPECT_DOUBLE_EQ(w, 200);
    EXPECT_DOUBLE_EQ(h, 100);
  });
  WindowManager::popWindow(window, screen, false, true);
  EXPECT_EQ(shows, 1);
  // The built-in entrance would have set the scale to 0.8 at once, so 1 shows that it did not run
  // as well.
  EXPECT_DOUBLE_EQ(window->scaleX(), 1);
}

}  // namespace
