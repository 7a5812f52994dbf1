#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "card/util/slide/HorizontalAchSlide.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "support/Harness.h"

namespace {

using card::util::AchSlide;
using card::util::HorizontalAchSlide;
using card::util::SlideDatum;
using card::util::SlideEvent;
using card::util::VerticalAchSlide;
using platform::DisplayObject;

constexpr double kRow = 50;

// Rows of 300 by 50 (or 50 by 300 for the horizontal list), named by datum,
// with a button child; the release function records every row it gets.
struct Rows {
  // Rows made and not yet released: every release must find its row here.
  std::set<const DisplayObject*> alive;
  int releases = 0;
  bool vertical = true;

  std::vector<SlideDatum> data(int n) {
    std::vector<SlideDatum> d;
    for (int i = 0; i < n; ++i) d.emplace_back(i);
    return d;
  }
  card::util::SlideRequest request() {
    return [this](const SlideDatum& datum) {
      auto row = std::make_unique<platform::Sprite>();
      row->setName("row" + std::to_string(std::any_cast<int>(datum)));
      const double w = vertical ? 300 : kRow, h = vertical ? kRow : 300;
      row->graphics().beginFill(0x336699);
      row->graphics().drawRect(0, 0, w, h);
      row->graphics().endFill();
      auto* button = row->addNew<platform::Sprite>();
      button->setName("btn");
      button->graphics().beginFill(0xFF0000);
      button->graphics().drawRect(vertical ? 250 : 5, vertical ? 5 : 250, 40, 40);
      button->graphics().endFill();
      alive.insert(row.get());
      return std::unique_ptr<DisplayObject>(std::move(row));
    };
  }
  card::util::SlideRelease release() {
    return [this](std::unique_ptr<DisplayObject> item) {
      ++releases;
      EXPECT_EQ(alive.erase(item.get()), 1u) << item->name() << " released twice";
    };
  }
};

class AchSlideTest : public testsupport::VirtualTest {
 protected:
  template <class List>
  List* place(std::unique_ptr<List> list, double x = 100, double y = 100) {
    list->setPosition(x, y);
    List* raw = stage().addChild(std::move(list));
    raw->addEventListener(SlideEvent::CURRENT_CLICK, [this](platform::Event& e) {
      auto* s = e.as<SlideEvent>();
      clicks.push_back(std::any_cast<int>(s->clickValue));
      clickTargets.push_back(s->clickTarget);
    });
    raw->addEventListener(SlideEvent::ROLL_BOTTOM, [this](platform::Event&) { ++bottoms; });
    return raw;
  }
  VerticalAchSlide* vertical(int n, int visible = 10, int gap = 0, int startGap = 0, double height = 300) {
    auto* list = place(std::make_unique<VerticalAchSlide>(300, height));
    list->setItems(rows.data(n), rows.request(), rows.release(), visible, gap, startGap);
    return list;
  }
  // Press at (x, y), then move by (dx, dy) per frame for the frames given,
  // calling the list's update once per frame; no release.
  void drag(AchSlide* list, double x, double y, double dx, double dy, int frames) {
    stage().mouseMove(x, y);
    stage().mouseDown(x, y);
    for (int i = 0; i < frames; ++i) {
      x += dx;
      y += dy;
      stage().mouseMove(x, y);
      list->update();
      h.frame();
    }
  }
  void releaseAt(double x, double y) {
    stage().mouseMove(x, y);
    stage().mouseUp(x, y);
  }
  void run(AchSlide* list, int frames) {
    for (int i = 0; i < frames; ++i) list->update();
  }
  // Frames until the list rests (bounded).
  int rest(AchSlide* list) {
    int frames = 0;
    while ((list->isSlide || list->isAutoRoll || list->speed != 0) && frames < 2000) {
      list->update();
      ++frames;
    }
    return frames;
  }

  Rows rows;
  std::vector<int> clicks;
  std::vector<DisplayObject*> clickTargets;
  int bottoms = 0;
};

TEST_F(AchSlideTest, ATapIsLessThanTenPixelsAlongTheAxisWhateverTheCrossMovement) {
  struct Case {
    double along, across;
    bool tap;
  };
  const Case cases[] = {{0, 0, true}, {9, 200, true}, {-9, 0, true}, {10, 0, false}, {-10, 40, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.along) + "," + std::to_string(c.across));
    for (bool isVertical : {true, false}) {
      clicks.clear();
      rows.vertical = isVertical;
      AchSlide* list;
      if (isVertical) {
        list = vertical(20);
      } else {
        list = place(std::make_unique<HorizontalAchSlide>(300, 300));
        list->setItems(rows.data(20), rows.request(), rows.release(), 10, 0);
      }
      // Row 2 (its own area, not its button) lies at 100..150 along the axis.
      const double a = 225, b = 150;
      const double x = isVertical ? b : a, y = isVertical ? a : b;
      stage().mouseMove(x, y);
      stage().mouseDown(x, y);
      releaseAt(x + (isVertical ? c.across : c.along), y + (isVertical ? c.along : c.across));
      EXPECT_EQ(clicks.size(), c.tap ? 1u : 0u);
      stage().removeChild(list);
    }
  }
}

TEST_F(AchSlideTest, ATapReportsTheRowsDataIndexAndAChildOfARowReportsZero) {
  VerticalAchSlide* list = vertical(200);
  // Scroll so that earlier rows have been dropped.
  drag(list, 150, 350, 0, -30, 10);
  releaseAt(150, 50);
  rest(list);
  ASSERT_GT(list->startIndex, 0);
  const double top = list->maskRect.y;
  const int index = static_cast<int>(std::floor((top + 75) / kRow));  // the row under y 175 of the stage
  stage().mouseMove(120, 175);
  stage().mouseDown(120, 175);
  releaseAt(120, 175);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0], index);
  EXPECT_EQ(clickTargets[0]->name(), "row" + std::to_string(index));

  // On the row's button: the button is the target, the value 0.
  const double rowTop = index * kRow - top + 100;
  stage().mouseMove(370, rowTop + 20);
  stage().mouseDown(370, rowTop + 20);
  releaseAt(370, rowTop + 20);
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[1], 0);
  EXPECT_EQ(clickTargets[1]->name(), "btn");
}

TEST_F(AchSlideTest, AFlickGlidesWithFrictionThenSettlesInEqualStepsOfAtMostSeventy) {
  VerticalAchSlide* list = vertical(6, 10);  // 300 pixels of rows in a 300 view
  // Dragged down by 20 a frame: the view moves up, past the start.
  drag(list, 150, 200, 0, 20, 3);
  const double dragged = list->speed;
  releaseAt(150, 260);
  // Past the start: no glide, a settling move straight away.
  EXPECT_FALSE(list->isSlide);
  ASSERT_TRUE(list->isAutoRoll);
  const double d = std::trunc(-list->maskRect.y);
  EXPECT_EQ(list->rollTimes, static_cast<int>(std::ceil(std::fabs(d) / 70)));
  EXPECT_DOUBLE_EQ(list->speed, d / list->rollTimes);
  EXPECT_LT(dragged, 0);
  const int steps = list->rollTimes;
  const double step = list->speed;
  for (int i = 0; i < steps; ++i) {
    const double before = list->maskRect.y;
    list->update();
    EXPECT_DOUBLE_EQ(list->maskRect.y - before, step);
  }
  list->update();
  EXPECT_FALSE(list->isAutoRoll);
  EXPECT_NEAR(list->maskRect.y, 0, 1);

  // Within bounds a release boosts by 1.5 and glides at x 0.8 a frame.
  VerticalAchSlide* longList = vertical(200);
  drag(longList, 150, 350, 0, -8, 4);
  releaseAt(150, 318);
  ASSERT_TRUE(longList->isSlide);
  EXPECT_DOUBLE_EQ(longList->speed, 8 * 1.5);
  double expected = 12;
  while (longList->isSlide) {
    const double before = longList->maskRect.y;
    longList->update();
    expected *= 0.8;
    if (expected > -0.5 && expected < 0.5) {
      EXPECT_DOUBLE_EQ(longList->maskRect.y, before);  // the stop frame moves nothing
      break;
    }
    EXPECT_NEAR(longList->maskRect.y - before, expected, 1e-9);
  }
  EXPECT_FALSE(longList->isSlide);
}

TEST_F(AchSlideTest, PastAnEndTheDragIsBrakedByHalf) {
  VerticalAchSlide* list = vertical(200);
  // Moving the finger down at the top pulls the view before the first row.
  drag(list, 150, 200, 0, 10, 1);
  EXPECT_DOUBLE_EQ(list->maskRect.y, -10);  // in bounds at the step: full movement
  stage().mouseMove(150, 220);
  list->update();
  EXPECT_DOUBLE_EQ(list->maskRect.y, -15);  // past the start: halved
  releaseAt(150, 220);
}

TEST_F(AchSlideTest, TwoHundredRowsPassThroughTheVisibleCountOnly) {
  VerticalAchSlide* list = vertical(200, 10);
  size_t most = list->currentItems.size();
  std::set<int> seen;
  auto record = [&] {
    most = std::max(most, list->currentItems.size());
    for (int i = list->startIndex; i < list->endIndex; ++i) seen.insert(i);
  };
  record();
  for (int flick = 0; flick < 40 && list->endIndex < 200; ++flick) {
    stage().mouseMove(150, 380);
    stage().mouseDown(150, 380);
    for (int f = 1; f <= 6; ++f) {
      stage().mouseMove(150, 380 - 40 * f);
      list->update();
      record();
    }
    releaseAt(150, 140);
    for (int f = 0; f < 200 && (list->isSlide || list->isAutoRoll); ++f) {
      list->update();
      record();
    }
  }
  rest(list);
  EXPECT_EQ(list->endIndex, 200);
  EXPECT_LE(most, 10u);
  EXPECT_EQ(seen.size(), 200u);
  EXPECT_EQ(list->requested(), static_cast<uint64_t>(rows.releases) + list->currentItems.size());
  // One bottom notice for reaching the end.
  EXPECT_EQ(bottoms, 1);

  // Pulled more than half a row past the end and let go: one more.
  drag(list, 150, 300, 0, -40, 2);
  releaseAt(150, 220);
  rest(list);
  EXPECT_EQ(bottoms, 2);
  list->dispose();
  EXPECT_EQ(list->requested(), static_cast<uint64_t>(rows.releases));
  EXPECT_TRUE(list->currentItems.empty());
  EXPECT_EQ(list->maskRect.y, 0);
}

TEST_F(AchSlideTest, AShortListSettlesItsFirstRowBackToTheStartGapAndHidesTheDownArrow) {
  auto* list = place(std::make_unique<VerticalAchSlide>(300, 300, true));
  list->setItems(rows.data(3), rows.request(), rows.release(), 3, 0, 12);
  ASSERT_TRUE(list->downArrow->bitmapData());
  for (double dy : {-15.0, 15.0}) {
    drag(list, 150, 200, 0, dy, 4);
    releaseAt(150, 200 + 4 * dy);
    while (list->isSlide || list->isAutoRoll) {
      list->update();
      EXPECT_FALSE(list->downArrow->visible());
    }
    EXPECT_NEAR(list->currentItems.front()->y() - list->maskRect.y, 12, 1);
  }
}

TEST_F(AchSlideTest, JumpsToAnIndexAndToTheEnd) {
  VerticalAchSlide* list = place(std::make_unique<VerticalAchSlide>(300, 300));
  list->setItems(rows.data(50), rows.request(), rows.release(), 10, 1, 0);
  list->localSetIndex(0, 119, true);
  EXPECT_EQ(list->startIndex, 0);
  EXPECT_EQ(list->maskRect.y, 0);
  list->localSetIndex(3, 119, true);
  EXPECT_DOUBLE_EQ(list->maskRect.y, 360);
  EXPECT_EQ(list->startIndex, 0);
  EXPECT_EQ(list->endIndex, 8);
  list->localSetIndex(20, 0, false);
  EXPECT_EQ(list->startIndex, 15);
  EXPECT_EQ(list->endIndex, 25);
  EXPECT_DOUBLE_EQ(list->currentItems.front()->y(), 15 * 51);

  list->localEnd();
  EXPECT_EQ(list->startIndex, 40);
  EXPECT_EQ(list->endIndex, 50);
  const DisplayObject* last = list->currentItems.back();
  EXPECT_DOUBLE_EQ(list->maskRect.y, last->y() + kRow - 300);
  EXPECT_EQ(list->requested(), static_cast<uint64_t>(rows.releases) + 10);
}

TEST_F(AchSlideTest, MoreDataComesAsANewArray) {
  VerticalAchSlide* list = vertical(3, 10);
  std::vector<SlideDatum> mine = list->datas;
  std::vector<SlideDatum> joined = list->addNewDatas(rows.data(5));
  EXPECT_EQ(mine.size(), 3u);
  EXPECT_EQ(joined.size(), 8u);
  EXPECT_EQ(list->datas.size(), 8u);
  // The end of the list was on screen: the rows appear at once.
  EXPECT_GT(list->currentItems.size(), 3u);
}

TEST_F(AchSlideTest, PausedListsIgnorePressesAndStandStillButReportTapsWhenPlacedAgain) {
  VerticalAchSlide* list = vertical(200);
  list->setPause(true);
  drag(list, 150, 300, 0, -20, 3);
  releaseAt(150, 240);
  EXPECT_EQ(list->maskRect.y, 0);
  EXPECT_TRUE(clicks.empty());

  // Paused off the stage, then placed: taps are reported, nothing moves.
  auto owned = stage().removeChild(list);
  stage().addChild(std::move(owned));
  drag(list, 150, 300, 0, -20, 3);
  EXPECT_EQ(list->maskRect.y, 0);
  releaseAt(150, 240);
  stage().mouseDown(150, 240);
  releaseAt(150, 242);
  EXPECT_EQ(clicks.size(), 1u);

  // Left out of bounds, the list settles once the pause is cleared.
  list->setPause(false);
  drag(list, 150, 200, 0, 30, 3);
  list->setPause(true);
  releaseAt(150, 290);
  EXPECT_LT(list->maskRect.y, 0);
  list->setPause(false);
  EXPECT_TRUE(list->isAutoRoll);
  rest(list);
  EXPECT_NEAR(list->maskRect.y, 0, 1);
}

TEST_F(AchSlideTest, JumpObjectsStartNoDrag) {
  VerticalAchSlide* list = vertical(20);
  DisplayObject* button = static_cast<platform::DisplayObjectContainer*>(list->currentItems[1])->getChildByName("btn");
  list->addJumpObject(button);
  stage().mouseMove(370, 170);
  stage().mouseDown(370, 170);
  EXPECT_FALSE(list->isMove);
  releaseAt(370, 170);
  EXPECT_TRUE(clicks.empty());
  list->removeJumpObject(button);
  stage().mouseDown(370, 170);
  EXPECT_TRUE(list->isMove);
  releaseAt(370, 170);
}

TEST_F(AchSlideTest, TheHorizontalListKeepsItsCountAndNamesTheDatumOfAnItem) {
  rows.vertical = false;
  auto* list = place(std::make_unique<HorizontalAchSlide>(300, 300));
  list->setItems(rows.data(200), rows.request(), rows.release(), 10, 0);
  for (int flick = 0; flick < 10; ++flick) {
    drag(list, 380, 150, -40, 0, 6);
    releaseAt(140, 150);
    for (int f = 0; f < 200 && (list->isSlide || list->isAutoRoll); ++f) {
      list->update();
      ASSERT_EQ(list->currentItems.size(), 10u);
    }
  }
  ASSERT_GT(list->startIndex, 0);
  EXPECT_EQ(list->getClickValue(list->currentItems[2]), list->startIndex + 2);
  EXPECT_EQ(list->getClickValue(nullptr), list->startIndex - 1);
  EXPECT_EQ(list->currentItems.front()->name(), "row" + std::to_string(list->startIndex));
}

TEST_F(AchSlideTest, ARowTheOwnerDidNotMakeStandsEmpty) {
  auto* list = place(std::make_unique<VerticalAchSlide>(300, 300));
  int released = 0;
  list->setItems(
      rows.data(30), [](const SlideDatum&) { return std::unique_ptr<DisplayObject>(); },
      [&](std::unique_ptr<DisplayObject>) { ++released; }, 10, 0);
  ASSERT_EQ(list->currentItems.size(), 10u);
  drag(list, 150, 250, 0, -30, 5);
  releaseAt(150, 100);
  rest(list);
  EXPECT_LE(list->currentItems.size(), 10u);
  EXPECT_EQ(list->released(), static_cast<uint64_t>(released));
}

}  // namespace

TEST_F(AchSlideTest, TheWheelScrollsWithinWhereADragComesToRestMakesTheRowsAndTapsNothing) {
  VerticalAchSlide* list = vertical(200);  // 10000 pixels of rows in a 300 view at (100, 100)
  auto notches = [this](double n) { stage().mouseWheel(250, 250, n); };
  // Away from the user at the top: nothing to show above.
  notches(2);
  EXPECT_EQ(list->maskRect.y, 0);
  // Three towards the user: three notches of rows further down, at once.
  notches(-3);
  EXPECT_EQ(list->maskRect.y, 3 * platform::WheelScroll::kNotchPixels);
  EXPECT_FALSE(list->isSlide || list->isAutoRoll);
  // All the way down, as far as a drag comes to rest: the last row's end on
  // the view's, the rows made and dropped on the way, and the bottom notice.
  notches(-100);
  notches(-100);
  EXPECT_EQ(list->endIndex, 200);
  EXPECT_EQ(list->maskRect.y, 200 * kRow - 300);
  EXPECT_EQ(bottoms, 1);
  EXPECT_LE(list->currentItems.size(), 12u);
  EXPECT_EQ(rows.alive.size(), list->currentItems.size());
  // And back up to the first row.
  notches(100);
  notches(100);
  EXPECT_EQ(list->startIndex, 0);
  EXPECT_EQ(list->maskRect.y, 0);
  // Not a tap, nor a drag: no click was reported, and a tap still works.
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(list->isMove);

  // A paused list stands still under the wheel, as under a finger.
  list->setPause(true);
  notches(-3);
  EXPECT_EQ(list->maskRect.y, 0);
  list->setPause(false);

  // A short list does not move at all; a sideways list takes the wheel's
  // turn along its row.
  VerticalAchSlide* shortList = vertical(3, 10, 0, 0, 300);
  shortList->setPosition(500, 100);
  stage().mouseWheel(600, 200, -2);
  EXPECT_EQ(shortList->maskRect.y, 0);
  rows.vertical = false;
  auto* row = place(std::make_unique<HorizontalAchSlide>(300, 300), 100, 330);
  row->setItems(rows.data(20), rows.request(), rows.release(), 10, 0);
  stage().mouseWheel(200, 400, -1);
  EXPECT_EQ(row->maskRect.x, platform::WheelScroll::kNotchPixels);
}
