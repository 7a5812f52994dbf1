/*
 * Shows, blinks, taps and hides the chat icon on a virtual stage, with a small controller that
 * counts the action the tap sends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "card/res/chat/ChatTipMc.h"
#include "card/view/chat/ChatTip.h"
#include "ria/controller/Controller.h"
#include "support/Harness.h"

namespace {

// Stands for a chat controller: it only notes the icon's action.
class TipOwner : public ria::Controller<TipOwner> {
 public:
  static const ria::ActionTable<TipOwner>& actions() {
    static const ria::ActionTable<TipOwner> table{RIA_OP(showChatAction)};
    return table;
  }
  // Reached through the action table by name; the counter proves that one tap sends one action.
  void showChatAction() { ++opened; }
  int opened = 0;
};

class ChatTipTest : public testsupport::VirtualTest {
 protected:
  // Drops the controllers, so the count starts from zero in the next test.
  void TearDown() override { ria::BaseController::destroyAllForTests(); }
};

TEST_F(ChatTipTest, ShowsBlinksAndOpensTheChatWhenTapped) {
  auto* tip = stage().addNew<card::chat::ChatTip>();
  tip->setContainer(&TipOwner::getInstance());
  auto* clip = tip->clip();
  EXPECT_FALSE(clip->visible()) << "hidden at creation";
  EXPECT_EQ(clip->currentFrame(), card::chat::ChatTipMc::kRestFrame);
  EXPECT_EQ(clip->x(), 30);
  EXPECT_EQ(clip->y(), 470);

  tip->showChatTip();
  EXPECT_TRUE(clip->visible());
  EXPECT_FALSE(clip->isPlaying()) << "shown without blinking";
  tip->showChatTip(true);
  EXPECT_TRUE(clip->isPlaying());
  // Blinking advances frame by frame, so some must pass before the clip leaves its rest frame.
  for (int i = 0; i < 5; ++i) h.frame();
  EXPECT_NE(clip->currentFrame(), card::chat::ChatTipMc::kRestFrame);

  // Ten pixels inside the clip's corner at 30, 470. Opening the chat also hides the icon and
  // rewinds it.
  h.tap(40, 480);
  EXPECT_EQ(TipOwner::getInstance().opened, 1);
  EXPECT_FALSE(clip->visible());
  EXPECT_FALSE(clip->isPlaying());
  EXPECT_EQ(clip->currentFrame(), card::chat::ChatTipMc::kRestFrame);

  tip->showChatTip();
  tip->showChatTip(false, true);
  EXPECT_FALSE(clip->visible()) << "the second flag hides it";
}

}  // namespace
