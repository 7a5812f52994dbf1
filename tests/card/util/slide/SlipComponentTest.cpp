#include <gtest/gtest.h>

#include "card/util/slide/SlipComponent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "support/Harness.h"

namespace {

using card::util::SlipComponent;
using platform::DisplayObject;

class SlipComponentTest : public testsupport::VirtualTest {
 protected:
  void SetUp() override {
    auto* holder = stage().addNew<platform::Sprite>();
    strip = holder->addNew<SlipComponent>();
    std::vector<std::unique_ptr<DisplayObject>> items;
    for (int i = 0; i < 8; ++i) {
      auto item = std::make_unique<platform::Sprite>();
      item->setName("point" + std::to_string(i));
      item->graphics().beginFill(0x335577);
      item->graphics().drawRect(0, 0, 100, 80);
      item->graphics().endFill();
      items.push_back(std::move(item));
    }
    strip->init(
        std::move(items), [this] { ++clicks; }, [this] { ++pre; }, [this] { ++next; });
    strip->updateSetting(20);
  }
  // A release after one frame, moved by dx: a flick at |dx| pixels a frame.
  // Moves are heard over the items only (the strip's parent takes them), so
  // the points lie on items, not in the gaps between them.
  void flick(double dx, double x = 350) {
    stage().mouseMove(x, 40);
    stage().mouseDown(x, 40);
    h.frame();
    stage().mouseMove(x + dx, 40);
    stage().mouseUp(x + dx, 40);
  }
  int runMove() {
    int frames = 0;
    while (strip->isMoving && frames < 100) {
      h.frame();
      ++frames;
    }
    return frames;
  }

  SlipComponent* strip = nullptr;
  int clicks = 0, pre = 0, next = 0;
};

TEST_F(SlipComponentTest, TheWindowShowsOneItemLessThanItHolds) {
  const platform::Rectangle clip = strip->clipRect();
  EXPECT_DOUBLE_EQ(clip.width, 7 * 100 + 6 * 10);
  EXPECT_DOUBLE_EQ(clip.height, 80);
  EXPECT_DOUBLE_EQ(strip->dispArray[7]->x(), 770);
}

TEST_F(SlipComponentTest, AReleaseMovesOneThreeOrSixCellsBySpeed) {
  struct Case {
    double speed;
    int cells;
  };
  const Case cases[] = {{10, 0}, {11, 1}, {40, 1}, {41, 3}, {80, 3}, {81, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    strip->updateSetting(20);
    next = 0;
    flick(-c.speed);
    EXPECT_EQ(strip->isMoving, c.cells > 0);
    runMove();
    EXPECT_EQ(strip->firstDisDataIdx, c.cells);
    EXPECT_EQ(next, c.cells);
    // Every move ends exactly on a cell boundary.
    EXPECT_DOUBLE_EQ(strip->dispArray.front()->x(), 0);
  }
}

TEST_F(SlipComponentTest, OneCellTakesSevenFramesAndSixTakeSixteen) {
  flick(-20);
  EXPECT_NEAR(strip->velocity(), 29.66, 0.01);
  EXPECT_EQ(runMove(), 7);
  strip->updateSetting(20);
  flick(-100);
  EXPECT_NEAR(strip->velocity(), 72.66, 0.01);
  EXPECT_EQ(runMove(), 16);
  EXPECT_EQ(strip->firstDisDataIdx, 6);
}

TEST_F(SlipComponentTest, MovesAreBoundedByTheData) {
  strip->firstDisDataIdx = 10;
  flick(-100);
  runMove();
  EXPECT_EQ(strip->firstDisDataIdx, 13);
  flick(-100);
  EXPECT_FALSE(strip->isMoving);

  strip->updateSetting(20);
  strip->firstDisDataIdx = 2;
  flick(100, 130);
  runMove();
  EXPECT_EQ(strip->firstDisDataIdx, 0);
  EXPECT_EQ(pre, 2);

  // Without a data length nothing moves towards later data.
  strip->updateSetting(0);
  flick(-100);
  EXPECT_FALSE(strip->isMoving);
}

TEST_F(SlipComponentTest, ADragStepsOneCellOnlyFromTheEighthFrame) {
  stage().mouseMove(300, 40);
  stage().mouseDown(300, 40);
  for (int i = 0; i < 7; ++i) h.frame();
  stage().mouseMove(280, 40);
  EXPECT_FALSE(strip->isMoving);
  h.frame();
  stage().mouseMove(270, 40);
  EXPECT_TRUE(strip->isMoving);
  runMove();
  EXPECT_EQ(strip->firstDisDataIdx, 1);
  stage().mouseUp(270, 40);
}

TEST_F(SlipComponentTest, AClickSelectsAnItemUnlessAMoveRuns) {
  h.tap(250, 40);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(strip->curSltDisIdx, 2);
  EXPECT_EQ(strip->curSltDataIdx, 2);
  flick(-50);
  ASSERT_TRUE(strip->isMoving);
  h.tap(250, 40);
  EXPECT_EQ(clicks, 1);
  runMove();
  h.tap(250, 40);
  EXPECT_EQ(strip->curSltDataIdx, 3 + 2);
  strip->dispose();
  EXPECT_TRUE(strip->dispArray.empty());
}

}  // namespace

TEST_F(SlipComponentTest, ANotchMovesOneCellWithinTheDataAndSelectsNothing) {
  // Never pressed: the strip steps itself from the wheel's first notch.
  stage().mouseWheel(350, 40, -1);
  EXPECT_TRUE(strip->isMoving);
  runMove();
  EXPECT_EQ(strip->firstDisDataIdx, 1);
  EXPECT_EQ(next, 1);
  // A turn during a move is spent on it; many notches go as far as the
  // data allow.
  stage().mouseWheel(350, 40, -20);
  stage().mouseWheel(350, 40, -20);
  runMove();
  EXPECT_EQ(strip->firstDisDataIdx, 13);
  stage().mouseWheel(350, 40, -1);
  EXPECT_FALSE(strip->isMoving);
  stage().mouseWheel(350, 40, 2);
  runMove();
  EXPECT_EQ(strip->firstDisDataIdx, 11);
  EXPECT_EQ(clicks, 0);
  // Below the strip the wheel is not its own.
  stage().mouseWheel(350, 120, -1);
  EXPECT_FALSE(strip->isMoving);
}
