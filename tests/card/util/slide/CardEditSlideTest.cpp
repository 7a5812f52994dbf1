/*
 * Plays mouse input into a CardEditSlide and checks which card is in front, where the row stands
 * and how many cards exist. The fixture puts the slide at (100, 300) and has listeners record
 * front cards and taps in vectors, which the tests read or clear. Each record is an int equal to
 * its place in the data, so a front event names its record directly. Time passes for the slide
 * only through its own update, which frames, drag and rest call; a test fills the slide first,
 * then sends input, then lets it settle.
 */
#include <gtest/gtest.h>

#include "card/util/slide/CardEditSlide.h"
#include "card/util/slide/SlideEvent.h"
#include "platform/display/Stage.h"
#include "support/Harness.h"

namespace {

using card::util::CardEditSlide;
using card::util::SlideDatum;
using card::util::SlideEvent;
using platform::DisplayObject;

class CardEditSlideTest : public testsupport::VirtualTest {
 protected:
  void SetUp() override {
    slide = stage().addNew<CardEditSlide>();
    slide->setPosition(100, 300);
    slide->addEventListener(SlideEvent::UPDATE_CURRENT_ITEM, [this](platform::Event& e) {
      auto* s = e.as<SlideEvent>();
      // An event without a value is stored as -1, which no record uses, so an empty list can be
      // told from record 0.
      fronts.push_back(s->clickValue.has_value() ? std::any_cast<int>(s->clickValue) : -1);
    });
    slide->addEventListener(SlideEvent::CURRENT_CLICK,
                            [this](platform::Event& e) { tapped.push_back(e.as<SlideEvent>()->clickTarget); });
  }
  void fill(int n) {
    std::vector<SlideDatum> records;
    for (int i = 0; i < n; ++i) records.emplace_back(i);
    slide->setSlideCards(
        records,
        [this](const SlideDatum& d) {
          // made counts cards built and collected those handed back, so made - collected is the
          // number of widgets the slide still holds.
          ++made;
          auto card = std::make_unique<platform::Sprite>();
          card->setName("card" + std::to_string(std::any_cast<int>(d)));
          card->graphics().beginFill(0x884422);
          card->graphics().drawRect(0, 0, 225, 322);
          card->graphics().endFill();
          return std::unique_ptr<DisplayObject>(std::move(card));
        },
        [this](std::unique_ptr<DisplayObject>) { ++collected; });
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) slide->update();
  }
  // Stage point on the card at a carousel x (cards stand at y 0, small).
  void tapAt(double x, double moved = 0) {
    // The offsets 100 and 300 turn slide coordinates into stage ones; 30 and 40 more land inside a
    // small card, which at scale 0.48 is still 108 wide and about 154 high. No update runs between
    // press and release.
    stage().mouseMove(100 + x + 30, 300 + 40);
    stage().mouseDown(100 + x + 30, 300 + 40);
    stage().mouseMove(100 + x + 30 + moved, 300 + 40);
    stage().mouseUp(100 + x + 30 + moved, 300 + 40);
  }
  void drag(double dx, int steps) {
    // Stage point (220, 250) is (120, -50) in the slide: on the front card, which starts at y
    // -100, and above the small cards, which start at y 0.
    double x = 100 + 20 + 100;
    stage().mouseMove(x, 250);
    stage().mouseDown(x, 250);
    for (int i = 0; i < steps; ++i) {
      x += dx;
      stage().mouseMove(x, 250);
      slide->update();
    }
    stage().mouseUp(x, 250);
  }
  void rest() {
    // At rest means no speed, isRoll set and no coasting. The limit of 400 updates keeps a slide
    // that never settles from hanging the test.
    for (int i = 0; i < 400 && !(slide->speed == 0 && slide->isRoll && !slide->coasting()); ++i) slide->update();
  }

  CardEditSlide* slide = nullptr;
  std::vector<int> fronts;
  std::vector<DisplayObject*> tapped;
  int made = 0, collected = 0;
};

TEST_F(CardEditSlideTest, AnEmptyListHasNoFrontCard) {
  fill(0);
  EXPECT_EQ(fronts, std::vector<int>{-1});
  EXPECT_EQ(slide->getCurrentCard(), nullptr);
  frames(4);
}

TEST_F(CardEditSlideTest, CardBacksStandInUntilAWidgetReplacesOneEverySecondFrame) {
  fill(30);
  ASSERT_EQ(slide->currentCards.size(), 8u);
  EXPECT_EQ(fronts, std::vector<int>{0});
  EXPECT_DOUBLE_EQ(slide->currentCards[7].view->x(), 1045);
  frames(4);
  // One widget every second frame: four frames replace the backs of cards 0 and 1, and card 2
  // still shows its back.
  EXPECT_EQ(made, 2);
  EXPECT_FALSE(slide->currentCards[0].isBack);
  EXPECT_FALSE(slide->currentCards[1].isBack);
  EXPECT_TRUE(slide->currentCards[2].isBack);
  EXPECT_DOUBLE_EQ(slide->currentCards[1].view->scaleX(), 0.52);
}

TEST_F(CardEditSlideTest, ATapRollsTheNextCardToTheFrontInThreeFrames) {
  fill(30);
  // On a card back a tap is never a tap.
  tapAt(270);
  EXPECT_TRUE(tapped.empty());
  rest();
  // At one widget every second frame, 20 frames are enough for all eight cards of the first
  // window.
  frames(20);
  ASSERT_FALSE(slide->currentCards[1].isBack);
  DisplayObject* next = slide->currentCards[1].view;
  tapAt(next->x(), 10);
  EXPECT_TRUE(tapped.empty());
  rest();
  // The 10 pixel movement may have shifted the row, so the next card is looked up again from the
  // current front.
  next = slide->currentCards[slide->currentIndex() + 1].view;
  ASSERT_DOUBLE_EQ(next->x(), 270);
  fronts.clear();
  tapAt(270, 9);
  ASSERT_EQ(tapped.size(), 1u);
  EXPECT_EQ(tapped[0], next);
  // From 270 to 20 is 250, and 250 / 3 cut to a whole number is 83. Three such steps make only
  // 249, so the exact 20 expected below includes the last pixel.
  EXPECT_DOUBLE_EQ(slide->speed, -83);
  frames(3);
  EXPECT_EQ(slide->getCurrentCard(), next);
  EXPECT_DOUBLE_EQ(next->x(), 20);
  EXPECT_DOUBLE_EQ(next->y(), -100);
  EXPECT_DOUBLE_EQ(next->scaleX(), 1);
  ASSERT_EQ(fronts.size(), 1u);
  EXPECT_EQ(fronts[0], slide->startIndex() + slide->currentIndex());
}

TEST_F(CardEditSlideTest, TheWindowHoldsAtMostTenCardsAndFourBeforeTheFront) {
  fill(60);
  for (int i = 0; i < 8; ++i) {
    drag(-60, 5);
    rest();
    EXPECT_LE(slide->currentCards.size(), 10u);
    EXPECT_LE(slide->currentIndex(), 4);
  }
  EXPECT_GT(slide->startIndex(), 0);
  // At rest the row reads -130 (scale 0.48), 20 (front), 270.
  const int f = slide->currentIndex();
  // These must be ASSERTs: the lines below index f - 1 and f + 1, which have to exist.
  ASSERT_GE(f, 1);
  ASSERT_LT(f + 1, static_cast<int>(slide->currentCards.size()));
  EXPECT_DOUBLE_EQ(slide->currentCards[f].view->x(), 20);
  EXPECT_DOUBLE_EQ(slide->currentCards[f - 1].view->x(), -130);
  EXPECT_NEAR(slide->currentCards[f - 1].view->scaleX(), 0.48, 1e-9);
  EXPECT_DOUBLE_EQ(slide->currentCards[f + 1].view->x(), 270);
  // Backs do not come from the card maker, so the widgets still held must equal the window's cards
  // less its backs.
  EXPECT_EQ(
      made - collected, static_cast<int>(slide->currentCards.size()) - [&] {
        int backs = 0;
        for (auto& c : slide->currentCards) backs += c.isBack;
        return backs;
      }());

  // Dragged left past the last record, the last card comes to the front.
  for (int i = 0; i < 30; ++i) {
    drag(-60, 5);
    rest();
  }
  EXPECT_EQ(slide->endIndex(), 60);
  // currentIndex counts within the window, not the data; with endIndex at 60, one past the last
  // record, the window's last card is record 59.
  EXPECT_EQ(slide->currentIndex(), static_cast<int>(slide->currentCards.size()) - 1);
  EXPECT_DOUBLE_EQ(slide->getCurrentCard()->x(), 20);
}

TEST_F(CardEditSlideTest, TheFirstCardStopsAtTheFrontWhenDraggedRight) {
  fill(5);
  // 240 pixels to the right in all, yet card 0 must already stand at 20 before the slide has come
  // to rest.
  drag(40, 6);
  EXPECT_DOUBLE_EQ(slide->currentCards[0].view->x(), 20);
  rest();
  EXPECT_EQ(slide->currentIndex(), 0);
  EXPECT_DOUBLE_EQ(slide->getCurrentCard()->x(), 20);
  slide->dispose();
  EXPECT_TRUE(slide->currentCards.empty());
  EXPECT_EQ(slide->numChildren(), 0);
}

TEST_F(CardEditSlideTest, ANotchRollsTheNextCardToTheFrontAndTapsNothing) {
  fill(30);
  rest();
  fronts.clear();
  stage().mouseWheel(220, 250, -1);
  rest();
  EXPECT_EQ(slide->startIndex() + slide->currentIndex(), 1);
  EXPECT_DOUBLE_EQ(slide->getCurrentCard()->x(), 20);
  ASSERT_FALSE(fronts.empty());
  // Only the last event is compared, so the roll may report more than one front card on its way.
  EXPECT_EQ(fronts.back(), 1);
  // Back past the first card it stays on the first.
  stage().mouseWheel(220, 250, 3);
  rest();
  EXPECT_EQ(slide->startIndex() + slide->currentIndex(), 0);
  EXPECT_TRUE(tapped.empty());
}

}  // namespace
