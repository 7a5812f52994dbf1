/*
 * Checks that a CenterHorizontalSlide fills its view, rolls the item nearest the centre line onto
 * that line, tells taps from drags and reuses its items. The fixture's list() builds and fills a
 * list, puts it on the stage and returns a plain pointer, while listeners count finished rolls and
 * collect tapped places. Tests then step the list with update and compare item centres, which are
 * measured from the centre line at stage x 480. Items are 200 wide with gaps of 30, so neighbours
 * lie 230 apart.
 */
#include <gtest/gtest.h>

#include "card/util/slide/CenterHorizontalSlide.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/SlideItemRender.h"
#include "platform/display/Stage.h"
#include "support/Harness.h"

namespace {

using card::util::CenterHorizontalSlide;
using card::util::SlideDatum;
using card::util::SlideEvent;
using platform::DisplayObject;

// The list holds its items as display objects but needs each to be a SlideItemRender too. Icon
// keeps the last data and index it was given, so a test can see whether a reused item was filled
// again.
class Icon : public platform::Sprite, public card::util::SlideItemRender {
 public:
  Icon() {
    graphics().beginFill(0x226644);
    graphics().drawRect(0, 0, 200, 140);
    graphics().endFill();
  }
  void setItemData(const SlideDatum& data, int index) override {
    value = std::any_cast<int>(data);
    // The parameter hides the member of the same name, so this-> is needed for the value to be
    // stored.
    this->index = index;
  }
  int value = -1;
  int index = -1;
};

class CenterHorizontalSlideTest : public testsupport::VirtualTest {
 protected:
  CenterHorizontalSlide* list(int n) {
    // Filled before it is placed on the stage, as its owner does (filling
    // drops the input of a list on the stage).
    auto owned = std::make_unique<CenterHorizontalSlide>(140.0);
    CenterHorizontalSlide* l = owned.get();
    l->setY(200);
    l->setCentreLine(480);
    l->addEventListener(SlideEvent::SLIDE_OVER, [this](platform::Event&) { ++overs; });
    l->addEventListener(SlideEvent::CURRENT_CLICK, [this](platform::Event& e) {
      places.push_back(std::any_cast<int>(e.as<SlideEvent>()->clickValue));
    });
    std::vector<SlideDatum> data;
    // Values are a hundred times the place, so a place reported by mistake as a value, or the
    // other way round, shows up.
    for (int i = 0; i < n; ++i) data.emplace_back(i * 100);
    EXPECT_TRUE(l->setItems(
                     data,
                     [this] {
                       ++made;
                       return std::unique_ptr<DisplayObject>(std::make_unique<Icon>());
                     },
                     30)
                    .ok());
    // The stage takes ownership here; l stays usable because the object itself does not move.
    stage().addChild(std::move(owned));
    return l;
  }
  std::vector<double> centres(CenterHorizontalSlide* l, int frames) {
    std::vector<double> out;
    for (int i = 0; i < frames; ++i) {
      l->update();
      // Follows whatever item is third in the window, so the figures describe one item only while
      // no items are recycled.
      out.push_back(l->centreOf(l->items()[2]));
    }
    return out;
  }
  int overs = 0;
  int made = 0;
  std::vector<int> places;
};

TEST_F(CenterHorizontalSlideTest, FillingCoversTheViewThenTheNearestItemRollsOntoTheLine) {
  CenterHorizontalSlide* l = list(6);
  ASSERT_EQ(l->items().size(), 6u);
  // -480 is the stage's left edge, and each next item lies 230 further: 200 of width and 30 of
  // gap.
  const double lefts[] = {-480, -250, -20, 210, 440, 670};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(l->items()[i]->x(), lefts[i]);
  EXPECT_EQ(l->endIndex(), 5);
  // Item 2 starts at -20, so its centre is at 80, nearer the line than item 1 at -150. Steps of 20
  // bring it to 0.
  EXPECT_EQ(centres(l, 4), (std::vector<double>{60, 40, 20, 0}));
  EXPECT_EQ(overs, 1);
  EXPECT_EQ(l->getCenterItem(), l->items()[2]);
}

TEST_F(CenterHorizontalSlideTest, ARollToTheRightEndsWithOneExactStep) {
  CenterHorizontalSlide* l = list(6);
  centres(l, 4);
  // Dragged 50 to the left, released off the tap distance: item 2 centres
  // at -50 and comes back 20, 20, then 10.
  stage().mouseMove(480, 260);
  stage().mouseDown(480, 260);
  l->update();
  stage().mouseMove(430, 260);
  l->update();
  stage().mouseUp(430, 260);
  EXPECT_DOUBLE_EQ(l->centreOf(l->items()[2]), -50);
  EXPECT_EQ(centres(l, 3), (std::vector<double>{-30, -10, 0}));
  // One from the roll after filling and one from this roll back.
  EXPECT_EQ(overs, 2);
}

TEST_F(CenterHorizontalSlideTest, TapsWithinNinePixelsRollTheTappedItemAndBetweenItemsReportMinusOne) {
  CenterHorizontalSlide* l = list(6);
  centres(l, 4);
  // Item 3 spans 600..800 of the stage; 9 pixels of movement is a tap.
  stage().mouseMove(700, 260);
  stage().mouseDown(700, 260);
  stage().mouseMove(709, 260);
  stage().mouseUp(709, 260);
  ASSERT_EQ(places, std::vector<int>{3});
  EXPECT_TRUE(l->rolling());
  for (int i = 0; i < 30 && l->rolling(); ++i) l->update();
  EXPECT_DOUBLE_EQ(l->centreOf(l->items()[3]), 0);

  // In the gap between two items (30 wide): -1 and nothing rolls.
  const double gapAt = l->items()[3]->x() + 200 + 480 + 15;
  stage().mouseMove(gapAt, 260);
  stage().mouseDown(gapAt, 260);
  stage().mouseUp(gapAt, 260);
  EXPECT_EQ(places.back(), -1);
  EXPECT_FALSE(l->rolling());

  // 10 pixels is a drag: no click.
  stage().mouseMove(700, 260);
  stage().mouseDown(700, 260);
  stage().mouseMove(690, 260);
  stage().mouseUp(690, 260);
  EXPECT_EQ(places.size(), 2u);
}

TEST_F(CenterHorizontalSlideTest, ALongListRecyclesItsFewItems) {
  CenterHorizontalSlide* l = list(50);
  EXPECT_EQ(made, 6);
  stage().mouseMove(900, 260);
  stage().mouseDown(900, 260);
  l->update();
  // Forty moves of 20 pull the row 800 to the left, more than three items of 230, so items must
  // leave on one side and return on the other.
  for (int x = 880; x >= 100; x -= 20) {
    stage().mouseMove(x, 260);
    l->update();
  }
  stage().mouseUp(100, 260);
  for (int i = 0; i < 60 && l->rolling(); ++i) l->update();
  EXPECT_EQ(made, 6);
  EXPECT_GT(l->startIndex(), 0);
  for (size_t i = 0; i < l->items().size(); ++i) {
    auto* icon = dynamic_cast<Icon*>(l->items()[i]);
    // Place and value must both follow the window's start: an item moved without new data would
    // keep its old numbers.
    EXPECT_EQ(icon->index, l->startIndex() + static_cast<int>(i));
    EXPECT_EQ(icon->value, icon->index * 100);
  }
}

TEST_F(CenterHorizontalSlideTest, ItemsMustBeRenderers) {
  auto* l = stage().addNew<CenterHorizontalSlide>(140.0);
  auto result = l->setItems({SlideDatum(1)}, [] { return std::make_unique<platform::Sprite>(); });
  // A plain Sprite can be drawn but takes no data, so setItems reports an error rather than
  // filling the list.
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error(), CenterHorizontalSlide::kNotARenderer);
  // No data: presses are ignored.
  stage().mouseDown(300, 50);
  stage().mouseUp(300, 50);
  EXPECT_TRUE(places.empty());
}

}  // namespace
