#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "card/ShellFixture.h"
#include "card/controller/achievement/AchievementController.h"
#include "card/res/achievement/SmallAlertTipsMc.h"
#include "card/view/achievement/AchievementAlert.h"
#include "platform/display/TextField.h"

using card::achievement::AchievementAlert;
using card::achievement::AchievementController;

namespace {

class AchievementToastTest : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    startToLogin();
  }
  AchievementController& toasts() { return AchievementController::getInstance(); }
  std::string shownText() {
    AchievementAlert* a = toasts().alertView();
    return a ? a->clip()->tips()->text() : "<none>";
  }
};

TEST_F(AchievementToastTest, ToastsSlideDownOneAfterAnotherAboveEverythingAndLeaveTheStageWhenDone) {
  toasts().pushAlert("Stage 4 unlocked");
  toasts().pushAlert("Maze unlocked");
  AchievementAlert* toast = toasts().alertView();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->parent(), &stage());
  EXPECT_EQ(shownText(), "Stage 4 unlocked");
  EXPECT_DOUBLE_EQ(toast->y(), AchievementAlert::kHiddenY) << "it starts above the top edge";

  // Half a second to slide in, two to stay, half a second to slide out.
  h.advance(600);
  EXPECT_DOUBLE_EQ(toast->y(), AchievementAlert::kShownY);
  if (const char* dir = std::getenv("CARD_SCREENSHOT_DIR"); dir && *dir) {
    EXPECT_TRUE(stage().writePng(std::string(dir) + "/toast.png"));
  }
  h.advance(2000);
  EXPECT_EQ(shownText(), "Stage 4 unlocked");
  ASSERT_TRUE(h.runUntil([&] { return shownText() == "Maze unlocked"; }));
  EXPECT_EQ(toasts().alerts().size(), 1u);

  // A screen opened meanwhile stays under it.
  stage().addNew<platform::Sprite>();
  toasts().pushAlert("Stage 5 unlocked");
  EXPECT_EQ(stage().getChildIndex(toast), stage().numChildren() - 1 - (stage().overlay() ? 1 : 0));
  EXPECT_EQ(shownText(), "Maze unlocked") << "the one on screen keeps its time";

  ASSERT_TRUE(h.runUntil([&] { return toasts().alertView() == nullptr; }, 20000));
  EXPECT_TRUE(toasts().alerts().empty());
  EXPECT_EQ(stage().findByName("AchievementAlert"), nullptr);
}

TEST_F(AchievementToastTest, ALongTextWidensTheFieldAndTheBacking) {
  for (const std::string& text : {std::string("Short"), std::string(60, 'W')}) {
    SCOPED_TRACE(text.size());
    toasts().pushAlert(text);
    AchievementAlert* toast = toasts().alertView();
    ASSERT_NE(toast, nullptr);
    platform::TextField* field = toast->clip()->tips();
    const double w = field->textWidth();
    const bool wide = w > 310;
    EXPECT_DOUBLE_EQ(field->width(), wide ? w + 50 : 310);
    const double back = toast->clip()->back()->width();
    EXPECT_NEAR(back, wide ? w + 100 : 330, 1.0);
    // Centred on the screen's middle by its backing.
    EXPECT_NEAR(toast->x() + back / 2, 480, 1.0);
    ASSERT_TRUE(h.runUntil([&] { return toasts().alertView() == nullptr; }, 20000));
  }
}

}  // namespace
