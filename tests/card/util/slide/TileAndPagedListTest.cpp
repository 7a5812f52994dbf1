/*
 * Tests two scrolling lists: TapTileList, a grid that keeps a limited number of rows and exchanges
 * them while scrolling, and HorizontalSlide, which comes to rest on whole pages. Each has a
 * fixture that puts the list on the stage and records its events in vectors. The tests send mouse
 * or wheel input, call update by hand for each frame, and read the position from maskRect, whose x
 * or y grows as the view moves towards later data. Event vectors are cleared between phases
 * wherever only new events count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "card/util/slide/HorizontalSlide.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/TapTileList.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "support/Harness.h"

namespace {

using card::util::HorizontalSlide;
using card::util::SlideDatum;
using card::util::SlideEvent;
using card::util::TapTileList;
using platform::DisplayObject;

// The filled rectangle gives the sprite its size and something for the mouse to hit; the name lets
// a test identify it later.
std::unique_ptr<platform::Sprite> box(double w, double h, const std::string& name) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  s->graphics().beginFill(0x446688);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  return s;
}

class TileListTest : public testsupport::VirtualTest {
 protected:
  // Five columns of 135 take 675 of the 680 width. Twenty kept rows of five make 100 tiles, the
  // most the grid lays out at first.
  TapTileList* grid(int n, int perRow = 5, int rowsKept = 20) {
    auto owned = std::make_unique<TapTileList>(680, 555);
    TapTileList* g = stage().addChild(std::move(owned));
    std::vector<SlideDatum> data;
    for (int i = 0; i < n; ++i) data.emplace_back(i);
    g->setInfos(
        data, 135, 135,
        [this](const SlideDatum& d) {
          ++made;
          return std::unique_ptr<DisplayObject>(box(130, 130, "tile" + std::to_string(std::any_cast<int>(d))));
        },
        [this](std::unique_ptr<DisplayObject>) { ++released; }, perRow, rowsKept);
    g->addEventListener(SlideEvent::CURRENT_CLICK,
                        [this](platform::Event& e) { targets.push_back(e.as<SlideEvent>()->clickTarget); });
    return g;
  }
  int made = 0;
  int released = 0;
  std::vector<DisplayObject*> targets;
};

TEST_F(TileListTest, TheFirstLayoutFillsWholeRowsUpToTheKeptRows) {
  struct Case {
    int n, laid;
    double lastX, lastY;
  };
  // Seven tiles end at index 6, which is row 1, column 1, so (135, 135). Of 300 only 100 are laid,
  // and the last one stands in row 19, column 4, at x 540.
  const Case cases[] = {{7, 7, 135, 135}, {5, 5, 540, 0}, {0, 0, 0, 0}, {300, 100, 540, 19 * 135}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    TapTileList* g = grid(c.n);
    ASSERT_EQ(g->currentItems.size(), static_cast<size_t>(c.laid));
    // endIndex is one past the last tile laid, so it equals the number laid while the window
    // starts at 0.
    EXPECT_EQ(g->endIndex, c.laid);
    if (c.laid) {
      EXPECT_DOUBLE_EQ(g->currentItems.back()->x(), c.lastX);
      EXPECT_DOUBLE_EQ(g->currentItems.back()->y(), c.lastY);
    }
    g->dispose();
    stage().removeChild(g);
  }
}

TEST_F(TileListTest, HalfTheKeptRowsAreExchangedAtOnceAndTheGridSettlesOnItsFirstRow) {
  TapTileList* g = grid(300);
  // Scroll until the 20th row's end edge comes above the view's bottom.
  g->isMoving = false;
  // A positive speed moves towards later rows. Twenty rows take 2700, so the view's top must reach
  // about 2700 - 555 = 2145 before rows are exchanged; the loop's limit of 200 frames stops a grid
  // that never gets there.
  g->speed = 40;
  int frames = 0;
  while (g->startIndex == 0 && frames++ < 200) g->update();
  // Half of 20 rows is 10 rows, or 50 tiles: the window goes from 0..100 to 50..150. 50 tiles are
  // given back and 50 new ones made, so 100 remain.
  EXPECT_EQ(g->startIndex, 50);
  EXPECT_EQ(g->endIndex, 150);
  EXPECT_EQ(g->currentItems.size(), 100u);
  EXPECT_EQ(made - released, 100);
  EXPECT_EQ(released, 50);
  // Columns stay aligned.
  for (size_t i = 0; i < g->currentItems.size(); ++i)
    EXPECT_DOUBLE_EQ(g->currentItems[i]->x(), static_cast<double>((g->startIndex + i) % 5 * 135));

  // A flick upwards past the first row settles it on the top edge.
  TapTileList* top = grid(300);
  // The new grid was added after the first and lies over it, so the press reaches this one.
  stage().mouseMove(300, 200);
  stage().mouseDown(300, 200);
  stage().mouseMove(300, 230);
  top->update();
  stage().mouseUp(300, 230);
  while (top->inertiaMove) top->update();
  ASSERT_TRUE(top->autoRoll);
  // Past the top edge maskRect.y is negative, so d is the whole number of pixels to roll back.
  // With y at -75.4, d is 75 and the roll takes ceil(75 / 70) = 2 steps. The fraction that is cut
  // off is why the final check allows a difference of 1.
  const double d = std::trunc(-top->maskRect.y);
  EXPECT_EQ(top->rollTimes, static_cast<int>(std::ceil(std::fabs(d) / 70)));
  while (top->autoRoll) top->update();
  EXPECT_NEAR(top->maskRect.y, 0, 1);
}

TEST_F(TileListTest, AReleaseWithinNinePixelsOfThePressReportsTheTile) {
  // Twenty tiles make four rows, 540 high, less than the view of 555. Every pass therefore has to
  // settle back at the top before the next press, or another tile could lie under the point.
  TapTileList* g = grid(20);
  for (int moved : {9, -9, 10, -10}) {
    targets.clear();
    stage().mouseMove(60, 200);
    stage().mouseDown(60, 200);
    stage().mouseMove(60, 200 + moved);
    stage().mouseUp(60, 200 + moved);
    EXPECT_EQ(targets.size(), std::abs(moved) < 10 ? 1u : 0u) << moved;
    if (!targets.empty()) {
      // y 200 falls in the second row, 135 to 265, and x 60 in the first column: tile 1 * 5 + 0.
      EXPECT_EQ(targets[0]->name(), "tile5");
    }
    while (g->inertiaMove || g->autoRoll) g->update();
  }
}

class PagedListTest : public testsupport::VirtualTest {
 protected:
  void SetUp() override {
    auto owned = std::make_unique<HorizontalSlide>(960, 480);
    list = stage().addChild(std::move(owned));
    std::vector<std::unique_ptr<DisplayObject>> pages;
    // Pages are as wide as the view and are expected at 0, 960 and 1920, so maskRect.x at rest
    // tells which page shows.
    for (int i = 0; i < 3; ++i) pages.push_back(box(960, 480, "day" + std::to_string(i + 1)));
    list->setData(std::move(pages), 0, 960);
    list->addEventListener(SlideEvent::ROLL_ONES,
                           [this](platform::Event& e) { rotations.push_back(e.as<SlideEvent>()->rotation); });
    list->addEventListener(SlideEvent::CURRENTITEM_CHANGE,
                           [this](platform::Event& e) { changes.push_back(e.as<SlideEvent>()->changeItem); });
  }
  void restOn(int page) {
    list->slideToItem(list->items[page], false);
    // Five updates are enough, as a slide takes four. The lists are cleared afterwards so that a
    // test sees only the events of its own input.
    for (int i = 0; i < 5; ++i) list->update();
    rotations.clear();
    changes.clear();
  }
  // Drags by the per-frame steps and lets go.
  void flick(std::vector<double> steps) {
    double x = 480;
    stage().mouseMove(x, 200);
    stage().mouseDown(x, 200);
    // This update lets the list take in the press before the first step. Each step then gets one
    // update of its own, and the release follows with none in between, so the last step is the
    // speed of the throw.
    list->update();
    for (double s : steps) {
      x += s;
      stage().mouseMove(x, 200);
      list->update();
    }
    stage().mouseUp(x, 200);
  }
  HorizontalSlide* list = nullptr;
  std::vector<int> rotations;
  std::vector<DisplayObject*> changes;
};

TEST_F(PagedListTest, AShortForwardFlickRestsOnTheNextPageInFourFrames) {
  flick({-100, -100});
  // Three times the last step of 100. A positive slideSpeed leads to later pages.
  EXPECT_EQ(list->slideSpeed, 300);
  EXPECT_EQ(list->currentItem, list->items[1]);
  for (int i = 0; i < 3; ++i) list->update();
  // The rotation is reported on arrival, in the fourth update, not when the finger lets go.
  EXPECT_TRUE(rotations.empty());
  list->update();
  EXPECT_DOUBLE_EQ(list->maskRect.x, 960);
  EXPECT_EQ(rotations, std::vector<int>{1});
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], list->items[1]);
}

TEST_F(PagedListTest, AThrowBackIsUncappedAndForwardThrowsAreCapped) {
  restOn(2);
  flick({400});
  // Three times 400, uncut, and negative because it leads back. It carries the list over two
  // pages, from the third to the first.
  EXPECT_EQ(list->slideSpeed, -1200);
  for (int i = 0; i < 4; ++i) list->update();
  EXPECT_EQ(list->currentItem, list->items[0]);
  EXPECT_DOUBLE_EQ(list->maskRect.x, 0);
  // The value gives the direction, not the distance: two pages back still report a single -1.
  EXPECT_EQ(rotations, std::vector<int>{-1});

  flick({-400});
  // Three times 400 would be 1200 here too, but forwards the speed is held at 768.
  EXPECT_EQ(list->slideSpeed, 768);
}

TEST_F(PagedListTest, SlideToItemWithoutNoticeAndATapSettleOnTheNearestPage) {
  list->slideToItem(list->items[1]);
  for (int i = 0; i < 5; ++i) list->update();
  EXPECT_EQ(rotations, std::vector<int>{1});
  EXPECT_TRUE(changes.empty());
  list->slideToItem(list->items[1]);
  // The page asked for already shows, so no steps are planned.
  EXPECT_EQ(list->runTimes, 0);

  std::vector<DisplayObject*> clicks;
  list->addEventListener(SlideEvent::CURRENT_CLICK,
                         [&](platform::Event& e) { clicks.push_back(e.as<SlideEvent>()->clickTarget); });
  flick({-9});
  EXPECT_EQ(clicks.size(), 1u);
  for (int i = 0; i < 4; ++i) list->update();
  // The tap left the view 9 pixels too far on, at 969. Rolling back to 960 counts as a rotation
  // backwards although the page stays the same, and a change is reported for that page as well.
  EXPECT_EQ(rotations.back(), -1);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], list->items[1]);
  // Ten pixels is a throw, not a tap.
  flick({-10});
  EXPECT_EQ(clicks.size(), 1u);
  for (int i = 0; i < 4; ++i) list->update();
  // dispose hands the pages back to the caller, already taken off the list, so they have no
  // parent.
  auto pages = list->dispose();
  EXPECT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0]->parent(), nullptr);
}

}  // namespace

TEST_F(TileListTest, TheWheelScrollsTheGridWithinItsRowsOnlyWhileItsOwnerStepsIt) {
  TapTileList* g = grid(300);  // 60 rows of 135 in a 555 view
  // The grid heeds the wheel only if it was stepped recently, so without this update the first
  // notch would do nothing.
  g->update();
  stage().mouseWheel(300, 200, -2);
  // The wheel moves the view at once, without waiting for an update; negative notches lead to
  // later rows.
  EXPECT_EQ(g->maskRect.y, 2 * platform::WheelScroll::kNotchPixels);
  stage().mouseWheel(300, 200, 5);
  EXPECT_EQ(g->maskRect.y, 0);
  // To the end of the data, rows exchanged on the way, and no tile tapped.
  for (int i = 0; i < 20; ++i) {
    // Update and wheel take turns: the update keeps the wheel active and gives the grid the chance
    // to exchange rows before the next turn.
    g->update();
    stage().mouseWheel(300, 200, -10);
  }
  EXPECT_EQ(g->endIndex, 300);
  // The last stop shows the final row at the view's bottom edge: 8100 - 555 = 7545.
  EXPECT_EQ(g->maskRect.y, 60 * 135 - 555);
  EXPECT_TRUE(targets.empty());
  // The compendium holds the grid still under its filter menu by no longer
  // stepping it: the wheel leaves it still too.
  h.frame();
  // These frames pass without an update of the grid itself, which is what makes it ignore the
  // wheel.
  h.frame();
  stage().mouseWheel(300, 200, 3);
  EXPECT_EQ(g->maskRect.y, 60 * 135 - 555);
  g->update();
  stage().mouseWheel(300, 200, 3);
  EXPECT_EQ(g->maskRect.y, 60 * 135 - 555 - 3 * platform::WheelScroll::kNotchPixels);
}

TEST_F(PagedListTest, ANotchTurnsOnePageAndTheLastPageIsAsFarAsItGoes) {
  stage().mouseWheel(480, 200, -1);
  // currentItem names the target as soon as the wheel turns, while maskRect.x gets there only over
  // the following updates.
  EXPECT_EQ(list->currentItem, list->items[1]);
  for (int i = 0; i < 5; ++i) list->update();
  EXPECT_DOUBLE_EQ(list->maskRect.x, 960);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], list->items[1]);
  stage().mouseWheel(480, 200, -5);
  for (int i = 0; i < 5; ++i) list->update();
  // From the second of three pages five notches can go only one further, so the target is held at
  // the last page.
  EXPECT_EQ(list->currentItem, list->items[2]);
  EXPECT_DOUBLE_EQ(list->maskRect.x, 1920);
  stage().mouseWheel(480, 200, 1);
  EXPECT_EQ(list->currentItem, list->items[1]);
}
