#include <gtest/gtest.h>

#include "card/controller/appeal/AppealController.h"
#include "card/controller/user/WorldFixture.h"
#include "card/res/appeal/AppealMc.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/appreal/AppealInputView.h"
#include "card/view/appreal/AppealViews.h"
#include "platform/display/TextField.h"

namespace {

using card::appeal::AppealController;
using card::appeal::AppealInputView;

// The client against the local world, from the lobby's menu to the
// tickets: a ticket's conversation stands in the text panel, and the write
// screen's body is the panel's field in its scrolled window.
class TicketPanelWorldTest : public worldtest::WorldTest {};

TEST_F(TicketPanelWorldTest, ATicketReadsInTheTextPanelAndTheBodyIsItsField) {
  startWorld();
  quickLoginToLobby();
  menuEntry("btn_appeal");
  AppealController& c = AppealController::getInstance();
  ASSERT_TRUE(waitFor([&] { return c.mailListView.get() && !c.mailListView->list()->currentItems.empty(); }, 20000));
  ASSERT_TRUE(settled());
  tapOn(c.mailListView->list()->currentItems[0]);
  ASSERT_TRUE(waitFor([&] { return c.mailContainerView.get() && c.mailContainerView->content(); }, 20000));
  ASSERT_TRUE(settled());

  platform::TextField* content = c.mailContainerView->content();
  auto* panel = dynamic_cast<AppealInputView*>(content->parent()->parent());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(content->stage(), &stage());
  EXPECT_EQ(content->text(),
            "You: I bought 60 diamonds but they did not arrive.\n\nSupport: Sorry for the trouble! The diamonds have "
            "been added to your account.");
  EXPECT_FALSE(content->selectable());
  EXPECT_DOUBLE_EQ(content->height(), content->textHeight() + AppealInputView::kTextMargin);

  tapOn(c.mailContainerView->ui()->getChildByName("btn_returnBtn"));
  ASSERT_TRUE(waitFor([&] { return !c.mailContainerView->visible() || !c.mailContainerView->stage(); }, 20000));
  ASSERT_TRUE(settled());
  tapOn(c.mailListView->ui()->getChildByName("btn_appeal"));
  ASSERT_TRUE(waitFor([&] { return c.appealMainView.get() && c.appealMainView->stage(); }, 20000));
  platform::TextField* body = c.appealMainView->body();
  auto* window = dynamic_cast<card::util::VerticalAchSlide*>(body->parent());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(body->name(), "txt_inputContainer");
  // A tap on the body gives it the keyboard.
  tapOn(body);
  EXPECT_EQ(stage().focus(), body);
}

}  // namespace
