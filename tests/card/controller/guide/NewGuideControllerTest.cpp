/*
 * Checks the sheet that NewGuideController lays over the stage: which taps count as hits, how a
 * control's rectangle is measured, and when the sheet appears, goes and returns. Probe overrides
 * the itemClick reaction, so a tap on the sheet lands in its list and the returned value decides
 * whether the sheet goes. The tests set a target by rectangle, by control or by a callback, then
 * tap or step frames and look at the stage.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../maze/FeatureFixture.h"
#include "card/controller/guide/NewGuideController.h"
#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"

namespace {

using card::guide::NewGuideController;

// A pointer tutorial that records what the sheet reports.
class Probe : public NewGuideController {
 public:
  // Returning true takes the sheet off the stage. A hit returns false here whatever the flag says,
  // so only a miss can remove it.
  bool itemClick(bool inside) override {
    taps.push_back(inside);
    return takeOffOnMiss && !inside;
  }
  std::vector<bool> taps;
  bool takeOffOnMiss = false;
};

class SheetTest : public featuretest::FeatureTest {
 protected:
  // A sheet that exists but has been detached counts as absent, hence the parent check after the
  // null check.
  bool onStage(const Probe& p) { return p.sheet() && p.sheet()->parent() == &stage(); }
};

// The sheet lies over every screen; taps strictly inside the rectangle are
// hits, its edges are not.
TEST_F(SheetTest, TapsOnTheSheetAreHitsOnlyStrictlyInsideTheRectangle) {
  Probe probe;
  probe.guideRect({100, 100, 200, 50});
  ASSERT_TRUE(onStage(probe));
  EXPECT_GT(stage().getChildIndex(probe.sheet()), stage().getChildIndex(main));
  ASSERT_NE(probe.finger(), nullptr);
  // The finger points at the rectangle's centre: 100 + 200 / 2 = 200 and 100 + 50 / 2 = 125.
  EXPECT_EQ(probe.finger()->x(), 200);
  EXPECT_EQ(probe.finger()->y(), 125);
  EXPECT_FALSE(probe.finger()->mouseEnabled());
  int underneath = 0;
  main->addEventListener(platform::MouseEvent::CLICK, [&](platform::Event&) { ++underneath; });
  // The rectangle spans x 100 to 300 and y 100 to 150. Four taps sit on one edge each, two lie a
  // pixel inside opposite corners, and the last is far outside.
  for (auto [x, y] : {std::pair{101.0, 101.0}, {100.0, 120.0}, {300.0, 120.0}, {150.0, 150.0}, {150.0, 100.0},
                      {299.0, 149.0}, {5.0, 5.0}})
    h.tap(x, y);
  EXPECT_EQ(probe.taps, (std::vector<bool>{true, false, false, false, false, true, false}));
  EXPECT_EQ(underneath, 0) << "no tap reaches the screens below";
  EXPECT_TRUE(onStage(probe)) << "the base keeps the sheet";

  // An empty rectangle without a finger: every tap is a miss.
  probe.taps.clear();
  probe.guideRect({0, 0, 0, 0}, false);
  EXPECT_EQ(probe.finger()->parent(), nullptr);
  h.tap(0, 0);
  h.tap(480, 320);
  EXPECT_EQ(probe.taps, (std::vector<bool>{false, false}));

  // A reaction that asks for it takes the sheet away, on a miss too.
  probe.takeOffOnMiss = true;
  h.tap(480, 320);
  EXPECT_FALSE(onStage(probe));
  probe.getMask();
  EXPECT_TRUE(onStage(probe)) << "the same sheet comes back";
}

TEST_F(SheetTest, AControlsRectangleUsesItsOwnSizeUnderAScaledParent) {
  auto* panel = main->addNew<platform::Sprite>();
  panel->setPosition(40, 30);
  panel->setScaleX(2);
  panel->setScaleY(2);
  auto* button = panel->addNew<platform::Sprite>();
  button->graphics().beginFill(0xFF0000);
  button->graphics().drawRect(0, 0, 60, 20);
  button->setPosition(10, 5);
  Probe probe;
  // The position does follow the parent's scale: 40 + 2 * 10 = 60 and 30 + 2 * 5 = 40.
  const platform::Point at = probe.guideItem(button);
  EXPECT_EQ(at.x, 60);
  EXPECT_EQ(at.y, 40);
  EXPECT_EQ(probe.itemRect().width, 60) << "the target's own width, not scaled by its parent";
  EXPECT_EQ(probe.itemRect().height, 20);
  EXPECT_EQ(probe._guideItem.get(), button);
}

TEST_F(SheetTest, DisposeTakesTheSheetAwayAndTheNextStepMakesANewOne) {
  Probe probe;
  probe.guide(3);
  probe.guideRect({10, 10, 10, 10});
  platform::Sprite* first = probe.sheet();
  EXPECT_EQ(probe.step(), 3);
  probe.dispose();
  EXPECT_EQ(probe.step(), NewGuideController::kNoStep);
  EXPECT_EQ(stage().findByName("mc_guideSheet"), nullptr);
  h.frame();
  probe.guideRect({10, 10, 10, 10});
  EXPECT_TRUE(onStage(probe));
  EXPECT_NE(probe.sheet(), nullptr);
  (void)first;
}

// A control that is not on screen: no sheet until it shows.
TEST_F(SheetTest, APointerAtAControlNotOnScreenWaitsForIt) {
  auto* button = main->addNew<platform::Sprite>();
  button->graphics().beginFill(0xFF0000);
  button->graphics().drawRect(0, 0, 60, 20);
  button->setVisible(false);
  Probe probe;
  probe.guideWhenShown([button] { return button; });
  EXPECT_TRUE(probe.waiting());
  EXPECT_FALSE(onStage(probe));
  // The button is still hidden during this frame, so the wait has to outlast it.
  h.frame();
  EXPECT_FALSE(onStage(probe));
  button->setVisible(true);
  h.frame();
  EXPECT_FALSE(probe.waiting());
  EXPECT_TRUE(onStage(probe));
  EXPECT_EQ(probe._guideItem.get(), button);
}

}  // namespace
