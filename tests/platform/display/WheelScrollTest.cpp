#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/WheelScroll.h"
#include "platform/events/MouseEvent.h"
#include "support/Harness.h"

using namespace platform;

namespace {

Sprite* square(DisplayObjectContainer& parent, const std::string& name, double x, double y, double size) {
  Sprite* s = parent.addNew<Sprite>();
  s->setName(name);
  s->graphics().beginFill(0x808080);
  s->graphics().drawRect(0, 0, size, size);
  s->setPosition(x, y);
  return s;
}

// A list that notes every scroll it is asked for.
struct NotingList {
  std::vector<std::pair<double, double>> asked;
  bool takes = true;
  WheelScroll wheel;
  NotingList(DisplayObject* owner, WheelScroll::Axis axis) {
    wheel.byPixels(owner, axis, [this](double dx, double dy) {
      asked.emplace_back(dx, dy);
      return takes;
    });
  }
};

}  // namespace

class WheelScrollTest : public testsupport::VirtualTest {};

TEST_F(WheelScrollTest, ANotchScrollsTheListUnderThePointerAlongItsAxisAndPressesNothing) {
  Sprite* panel = square(stage(), "panel", 0, 0, 400);
  Sprite* rows = square(*panel, "rows", 50, 50, 200);
  square(*rows, "row", 0, 0, 100);
  Sprite* strip = square(stage(), "strip", 500, 0, 200);
  NotingList vertical(rows, WheelScroll::Axis::Vertical);
  NotingList horizontal(strip, WheelScroll::Axis::Horizontal);
  NotingList map(panel, WheelScroll::Axis::Both);
  std::vector<std::string> heard;
  for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK, MouseEvent::MOUSE_WHEEL})
    stage().addEventListener(type, [&heard](Event& e) {
      heard.push_back(e.type() + (e.type() == MouseEvent::MOUSE_WHEEL
                                      ? ":" + std::to_string(static_cast<MouseEvent&>(e).delta)
                                      : std::string()));
    });

  // Towards the user: what lies further down shows; the row under the
  // pointer takes it, not the panel that holds it.
  stage().mouseWheel(60, 60, -1);
  ASSERT_EQ(vertical.asked.size(), 1u);
  EXPECT_EQ(vertical.asked[0], std::make_pair(0.0, WheelScroll::kNotchPixels));
  EXPECT_TRUE(map.asked.empty());
  // A touchpad's sideways part does not move a vertical list: the panel
  // under it takes it.
  stage().mouseWheel(60, 60, 0, 0.25);
  EXPECT_EQ(vertical.asked.size(), 1u);
  ASSERT_EQ(map.asked.size(), 1u);
  EXPECT_EQ(map.asked[0], std::make_pair(WheelScroll::kNotchPixels / 4, 0.0));
  // A row's sideways list takes the wheel's turn and a touchpad's own
  // sideways scroll; away from the user is towards the start.
  stage().mouseWheel(600, 100, 2);
  stage().mouseWheel(600, 100, 0, 0.5);
  ASSERT_EQ(horizontal.asked.size(), 2u);
  EXPECT_EQ(horizontal.asked[0], std::make_pair(-2 * WheelScroll::kNotchPixels, 0.0));
  EXPECT_EQ(horizontal.asked[1], std::make_pair(WheelScroll::kNotchPixels / 2, 0.0));
  // The panel (a map) takes both, where no list lies over it.
  stage().mouseWheel(300, 300, -0.5, 1);
  ASSERT_EQ(map.asked.size(), 2u);
  EXPECT_EQ(map.asked[1], std::make_pair(WheelScroll::kNotchPixels, WheelScroll::kNotchPixels / 2));
  // The stage heard each wheel event with whole lines, and no press.
  EXPECT_EQ(heard, (std::vector<std::string>{"mouseWheel:-1", "mouseWheel:0", "mouseWheel:2", "mouseWheel:0",
                                             "mouseWheel:-1"}));
}

TEST_F(WheelScrollTest, APopupOverTheListKeepsTheTurnAndAListThatDeclinesPassesItOn) {
  Sprite* map = square(stage(), "map", 0, 0, 960);
  Sprite* list = square(*map, "list", 100, 100, 300);
  NotingList mapScroll(map, WheelScroll::Axis::Both);
  NotingList listScroll(list, WheelScroll::Axis::Vertical);

  // A list at its end declines: the map under it moves instead.
  listScroll.takes = false;
  stage().mouseWheel(150, 150, -1);
  EXPECT_EQ(listScroll.asked.size(), 1u);
  EXPECT_EQ(mapScroll.asked.size(), 1u);

  // A popup drawn over both takes the turn from them.
  listScroll.takes = true;
  Sprite* popup = square(stage(), "popup", 120, 120, 100);
  stage().mouseWheel(150, 150, -1);
  EXPECT_EQ(listScroll.asked.size(), 1u);
  EXPECT_EQ(mapScroll.asked.size(), 1u);
  // Beside the popup the list scrolls again; hidden, it is passed over.
  stage().mouseWheel(350, 350, -1);
  EXPECT_EQ(listScroll.asked.size(), 2u);
  list->setVisible(false);
  popup->setVisible(false);
  stage().mouseWheel(350, 350, -1);
  EXPECT_EQ(listScroll.asked.size(), 2u);
  EXPECT_EQ(mapScroll.asked.size(), 2u);

  // Off the stage, or gone, nothing is asked.
  std::unique_ptr<DisplayObject> off = stage().removeChild(map);
  stage().mouseWheel(350, 350, -1);
  EXPECT_EQ(mapScroll.asked.size(), 2u);
  mapScroll.wheel.detach();
  stage().addChild(std::move(off));
  stage().mouseWheel(350, 350, -1);
  EXPECT_EQ(mapScroll.asked.size(), 2u);
}

TEST_F(WheelScrollTest, StepsComeAtHalfANotchThenANotchApartAndAReversalStartsOver) {
  Sprite* bar = square(stage(), "bar", 0, 0, 200);
  std::vector<int> steps;
  WheelScroll wheel;
  wheel.bySteps(bar, WheelScroll::Axis::Horizontal, [&steps](int n) {
    steps.push_back(n);
    return true;
  });
  struct Case {
    double notches;
    std::vector<int> after;
  };
  // Towards the user is later content; a touchpad sends tenths of a notch.
  const Case cases[] = {
      {-1, {1}},          // a whole notch is one step
      {-3, {1, 3}},       // three at once
      {-0.2, {1, 3}},     // a touchpad's first parts gather
      {-0.3, {1, 3, 1}},  // at half a notch: a step
      {-0.4, {1, 3, 1}},  // the next comes a notch later
      {-0.6, {1, 3, 1, 1}},
      {0.2, {1, 3, 1, 1}},  // back the other way: gathered afresh
      {0.3, {1, 3, 1, 1, -1}},
  };
  for (const Case& c : cases) {
    stage().mouseWheel(100, 100, c.notches);
    EXPECT_EQ(steps, c.after) << "after " << c.notches;
  }
}
