#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "card/res/fightrecord/FightRecordClips.h"
#include "card/util/slide/MenuSlide.h"
#include "card/view/fightrecord/FightRecordView.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "ria/controller/BaseController.h"
#include "ria/utils/Singleton.h"
#include "support/Harness.h"

namespace fightrecordview_test {
namespace {

using card::fightrecord::FightRecordView;
using card::res::FightRecordClips;
using platform::Json;

// The own summary and eight battles, types 1 and 2 taking turns.
Json records() {
  Json list = Json::array({Json{{"Uid", "7"}, {"NickName", "Rowan"}, {"Total", 9}, {"Win", 4}}});
  for (int i = 0; i < 8; ++i)
    list.push_back(Json{{"Uid", std::to_string(100 + i)}, {"NickName", "P" + std::to_string(i)},
                        {"Type", i % 2 + 1}, {"Url", "http://x/" + std::to_string(i)}, {"Time", 1700000000}});
  return list;
}

class FightRecordViewTest : public testsupport::VirtualTest {
 protected:
  void SetUp() override {
    view = stage().addNew<FightRecordView>();
    view->setDate(records());
  }
  void TearDown() override {
    view->dispose();
    stage().removeChild(view);
    ria::BaseController::destroyAllForTests();
    ria::Singleton::destroyAllForTests();
  }
  // A finger pressed at (x, from), moved in steps of one frame each to `to`,
  // lifted there; then frames until the list has settled (bounded).
  void drag(double x, double from, double to) {
    stage().mouseMove(x, from);
    stage().mouseDown(x, from);
    h.frame();
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) {
      stage().mouseMove(x, from + (to - from) * i / steps);
      h.frame();
      view->update();
    }
    stage().mouseUp(x, to);
    for (int i = 0; i < 600; ++i) {
      h.frame();
      view->update();
    }
  }
  void tapOn(const std::string& name) {
    auto* ui = view->getChildByName("FightRecordMc");
    platform::DisplayObject* button = ui ? static_cast<platform::DisplayObjectContainer*>(ui)->getChildByName(name)
                                         : nullptr;
    ASSERT_NE(button, nullptr) << name;
    const auto r = button->getBounds(&stage());
    h.tap(r.x + r.width / 2, r.y + r.height / 2);
  }
  FightRecordView* view = nullptr;
};

TEST_F(FightRecordViewTest, RowsFollowTheFingerWithinTheirBoundsExceptUnderThePicker) {
  const double top = FightRecordView::kOwnRowY + FightRecordClips::kOwnRowHeight;
  const double rowsHeight = 8 * FightRecordClips::kRowHeight;
  ASSERT_DOUBLE_EQ(view->rowsTop(), top);

  // Pushed far up: the rows stop with their bottom on the screen's edge.
  drag(480, 600, 100);
  drag(480, 600, 100);
  EXPECT_LT(view->rowsTop(), top);
  EXPECT_NEAR(view->rowsTop(), 640 - rowsHeight, 1);
  // Pulled far down: back under the own row.
  drag(480, 100, 630);
  drag(480, 100, 630);
  EXPECT_NEAR(view->rowsTop(), top, 1);

  // The picker is open: dragging moves the picker, never the rows.
  tapOn("btn_class");
  ASSERT_TRUE(view->isPopUp());
  ASSERT_NE(view->picker(), nullptr);
  EXPECT_EQ(view->picker()->y(), 95);
  EXPECT_EQ(view->picker()->currentIndex, 0);
  drag(480, 600, 250);
  EXPECT_NEAR(view->rowsTop(), top, 1);
}

TEST_F(FightRecordViewTest, TheTypeWheelFiltersByTheOptionUnderItsBar) {
  tapOn("btn_class");
  auto* wheel = view->picker();
  ASSERT_NE(wheel, nullptr);
  ASSERT_EQ(wheel->options().size(), 3u);
  // A flick up the wheel runs to its last option, the type-2 battles.
  const double x = wheel->x() + 200;
  const double bar = wheel->y() + 224;
  stage().mouseMove(x, bar + 150);
  stage().mouseDown(x, bar + 150);
  view->update();
  for (double y = bar + 90; y >= bar - 150; y -= 60) {
    stage().mouseMove(x, y);
    view->update();
  }
  stage().mouseUp(x, bar - 150);
  for (int i = 0; i < 300; ++i) view->update();
  ASSERT_EQ(wheel->currentIndex, 2);
  h.tap(x, bar);

  EXPECT_FALSE(view->isPopUp());
  EXPECT_EQ(view->siftClass(), 2);
  ASSERT_EQ(view->shownList().size(), 5u);  // the own row and four type-2 battles
  for (size_t i = 1; i < view->shownList().size(); ++i) EXPECT_EQ(view->shownList()[i]["Type"], 2);
  EXPECT_EQ(view->rows().size(), 4u);
  // The rows scroll again, within the shorter list's bounds.
  drag(480, 600, 100);
  EXPECT_NEAR(view->rowsTop(), 640 - 4 * FightRecordClips::kRowHeight, 1);

  // Opened again, the wheel starts on "all" and that brings every battle back.
  tapOn("btn_class");
  ASSERT_NE(view->picker(), nullptr);
  EXPECT_EQ(view->picker()->currentIndex, 0);
  h.tap(x, bar);
  EXPECT_EQ(view->siftClass(), 0);
  EXPECT_EQ(view->rows().size(), 8u);
}

}  // namespace
}  // namespace fightrecordview_test
