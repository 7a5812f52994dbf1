#include <gtest/gtest.h>

#include "card/util/slide/MenuSlide.h"
#include "card/util/slide/SlideEvent.h"
#include "platform/core/Json.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "support/Harness.h"

namespace {

using card::util::MenuSlide;
using card::util::SlideEvent;
using platform::Json;

class MenuSlideTest : public testsupport::VirtualTest {
 protected:
  void SetUp() override {
    menu = stage().addNew<MenuSlide>();
    menu->addEventListener(SlideEvent::CURRENT_CLICK, [this](platform::Event& e) {
      auto* s = e.as<SlideEvent>();
      picked.push_back(std::any_cast<Json>(s->clickData));
    });
  }
  void fill(int n, int index) {
    std::vector<Json> options;
    for (int i = 0; i < n; ++i) options.push_back(Json{{"label", "Option " + std::to_string(i)}, {"value", i * 10}});
    menu->setDataProvide(options, index);
  }
  // Press on the bar, move by dy, release there.
  void tapBar(double dy) {
    stage().mouseMove(200, 224);
    stage().mouseDown(200, 224);
    stage().mouseMove(200, 224 + dy);
    stage().mouseUp(200, 224 + dy);
  }
  void settle() {
    for (int i = 0; i < 300; ++i) menu->update();
  }
  MenuSlide* menu = nullptr;
  std::vector<Json> picked;
};

TEST_F(MenuSlideTest, OptionsWithoutALabelShowTheirPlace) {
  menu->setDataProvide({Json{{"value", "a"}}, Json{{"label", ""}, {"value", "b"}, {"type", "sort"}}}, 0);
  ASSERT_EQ(menu->rows().size(), 2u);
  EXPECT_EQ(menu->rows()[0]->text(), "1");
  EXPECT_EQ(menu->rows()[1]->text(), "2");
  EXPECT_EQ(menu->options()[1]["label"], "2");
  EXPECT_EQ(menu->options()[1]["type"], "sort");
}

TEST_F(MenuSlideTest, TheFirstOptionUnderTheBarSetsTheViewport) {
  fill(8, 0);
  EXPECT_DOUBLE_EQ(menu->viewportTop(), -180);
  menu->dispose();
  fill(8, 3);
  EXPECT_DOUBLE_EQ(menu->viewportTop(), 72);
  EXPECT_DOUBLE_EQ(menu->appliedTop(), 72);
  EXPECT_EQ(menu->currentIndex, 3);
  // Rows come back from the pool.
  EXPECT_EQ(menu->rows().size(), 8u);
}

TEST_F(MenuSlideTest, ATapOnTheBarPicksUnlessTheFingerMovedThreePixels) {
  fill(6, 2);
  tapBar(2);
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0]["value"], 20);
  tapBar(-3);
  EXPECT_EQ(picked.size(), 1u);
  // Outside the bar nothing is picked.
  stage().mouseMove(400, 120);
  stage().mouseDown(400, 120);
  stage().mouseUp(400, 120);
  EXPECT_EQ(picked.size(), 1u);
}

TEST_F(MenuSlideTest, AFlickStopsAtTheClampAndSettlesOnTheNearestOption) {
  fill(6, 2);
  // A fast flick up the list (finger moving up) runs to the bottom end.
  stage().mouseMove(400, 400);
  stage().mouseDown(400, 400);
  menu->update();
  for (int y = 340; y >= 100; y -= 60) {
    stage().mouseMove(400, y);
    menu->update();
  }
  stage().mouseUp(400, 100);
  settle();
  // What shows is the option centred on the line (the last half-steps of
  // the settling run past it while the display holds still).
  EXPECT_EQ(menu->currentIndex, 5);
  EXPECT_DOUBLE_EQ(menu->appliedTop(), 5 * 84 + 30 - 210);

  // And back down to the top end: option 0 on the centre line.
  stage().mouseMove(400, 100);
  stage().mouseDown(400, 100);
  menu->update();
  for (int y = 160; y <= 460; y += 60) {
    stage().mouseMove(400, y);
    menu->update();
  }
  stage().mouseUp(400, 460);
  settle();
  EXPECT_EQ(menu->currentIndex, 0);
  EXPECT_DOUBLE_EQ(menu->appliedTop(), -180);
}

TEST_F(MenuSlideTest, ANotchRollsTheNextOptionUnderTheBarAndPicksNothing) {
  fill(6, 2);
  stage().mouseWheel(400, 300, -1);
  settle();
  EXPECT_EQ(menu->currentIndex, 3);
  EXPECT_DOUBLE_EQ(menu->appliedTop(), 3 * 84 + 30 - 210);
  stage().mouseWheel(400, 300, 2);
  settle();
  EXPECT_EQ(menu->currentIndex, 1);
  EXPECT_DOUBLE_EQ(menu->appliedTop(), 1 * 84 + 30 - 210);
  // No further than the last option.
  stage().mouseWheel(400, 300, -10);
  settle();
  EXPECT_EQ(menu->currentIndex, 5);
  EXPECT_TRUE(picked.empty());
  // A tap on the bar then picks the option the wheel brought there.
  tapBar(0);
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0]["value"], 50);
}

}  // namespace
