/*
 * Drives the guide banner frame by frame and checks where it stands, what text it shows and which
 * callbacks have run. Messages go through the controller's queue, which slides one in, holds it
 * until a tap or alertContinue, and slides it out before the next. Other tests bypass that queue:
 * they fill a reward view directly, type a description on a message of their own, or start the
 * level-up message, which has a separate banner. The last test leaves banners aside and checks
 * where the deck button's highlight lands on the shared bottom bar.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../../controller/maze/FeatureFixture.h"
#include "card/controller/guide/GuideMessageController.h"
#include "card/controller/guide/GuideRegistry.h"
#include "card/controller/guide/LessonSupport.h"
#include "card/controller/user/UserController.h"
#include "card/factory/VoFactory.h"
#include "card/view/bottomBar/BottomBar.h"
#include "card/view/guide/GuideMessage.h"
#include "card/view/guide/GuideRewardView.h"
#include "card/vo/card/CardVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace {

using card::guide::GuideMessage;
using card::guide::GuideMessageController;
using card::guide::GuideRewardView;
using featuretest::Json;

class BannerTest : public featuretest::FeatureTest {
 protected:
  GuideMessageController& banners() { return GuideMessageController::getInstance(); }
  // Null until a message has entered the queue, so framesToStop and shown may only be called after
  // scrollAlert.
  GuideMessage* banner() { return banners().alert(); }
  GuideRewardView* content() { return banner() ? banner()->content() : nullptr; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) h.frame();
  }
  // Frames until the banner's content has stopped, at most a hundred.
  int framesToStop() {
    // The frame runs before the check, so a banner already at rest gives 1, not 0, and one that
    // never stops gives -1.
    for (int i = 1; i <= 100; ++i) {
      h.frame();
      if (banner()->stopped()) return i;
    }
    return -1;
  }
  std::string shown(const char* field) {
    platform::TextField* f = content()->field(field);
    // A missing field and an invisible one both read as "<hidden>", while a visible field without
    // text reads as an empty string.
    return f && f->visible() ? f->text() : "<hidden>";
  }
  std::shared_ptr<card::card::CardVo> card(int id, const std::string& name, int chip = 0) {
    auto c = std::make_shared<card::card::CardVo>();
    c->CardId = id;
    c->CardName = name;
    c->IsChip = chip;
    return c;
  }
};

// Two messages in a row: each stops (its stop callback runs) and waits for
// a tap; the end callback of the last call runs once, at the very end.
TEST_F(BannerTest, QueuedMessagesStopInTurnAndOnlyTheLastEndCallbackRuns) {
  std::vector<std::string> heard;
  // The fourth argument is the end callback and the fifth the stop callback, so X and Y mark ends,
  // A and B stops.
  banners().scrollAlert(Json("First"), Json("one"), GuideMessage::DESC, [&] { heard.push_back("X"); },
                        [&] { heard.push_back("A"); });
  banners().scrollAlert(Json("Second"), Json("two"), GuideMessage::DESC, [&] { heard.push_back("Y"); },
                        [&] { heard.push_back("B"); });
  ASSERT_EQ(banner()->parent(), main);
  EXPECT_EQ(content()->x(), GuideMessage::kStartX);
  EXPECT_EQ(content()->y(), GuideMessage::kY);
  EXPECT_EQ(framesToStop(), 8) << "960 to 160, 100 a frame";
  EXPECT_EQ(content()->x(), GuideMessage::kStopX);
  EXPECT_EQ(heard, std::vector<std::string>{"A"});
  EXPECT_EQ(shown("txt_desc1"), "First");
  frames(20);
  EXPECT_EQ(content()->x(), GuideMessage::kStopX) << "it waits for a tap";

  // The banner covers the screen: a tap reaches nothing below it.
  int below = 0;
  auto* under = main->addChildAt(std::make_unique<platform::Sprite>(), 0);
  // The sprite needs a drawn area to be hit at all; without the fill, a count of 0 would prove
  // nothing about the banner above it.
  under->graphics().beginFill(0);
  under->graphics().drawRect(0, 0, 960, 640);
  under->addEventListener(platform::MouseEvent::MOUSE_DOWN, [&](platform::Event&) { ++below; });
  h.tap(480, 320);
  EXPECT_EQ(below, 0);
  EXPECT_GT(framesToStop(), 8) << "slides out, then the second slides in";
  EXPECT_EQ(shown("txt_desc1"), "Second");
  EXPECT_EQ(heard, (std::vector<std::string>{"A", "B"}));
  // Does the same as a tap on a stopped message. With nothing left in the queue, the banner leaves
  // and Y runs; X, the end callback of the replaced message, never does.
  banners().alertContinue();
  frames(30);
  EXPECT_EQ(heard, (std::vector<std::string>{"A", "B", "Y"}));
  EXPECT_EQ(banner()->parent(), nullptr) << "the banner leaves the screen";
}

TEST_F(BannerTest, ContinuingWhileSlidingInDoesNothing) {
  bool over = false;
  banners().scrollAlert(Json("Hello"), Json(), GuideMessage::SOLO_DESC, [&] { over = true; });
  // At 100 a frame the content is near 660 here, still well short of its stop at 160.
  frames(3);
  banners().alertContinue();
  EXPECT_GT(framesToStop(), 0);
  // Leaves time for a remembered continue to show itself: the message must still stand at its
  // stop, with its end callback not run.
  frames(20);
  EXPECT_EQ(content()->x(), GuideMessage::kStopX);
  EXPECT_FALSE(over);
  EXPECT_EQ(shown("txt_soloDesc"), "Hello");
  EXPECT_EQ(shown("txt_desc1"), "<hidden>");
}

// What each kind of message shows.
TEST_F(BannerTest, EachTypeDrawsItsOwnContent) {
  // One view serves all the steps below and keeps its state between them, so their order matters.
  GuideRewardView view;
  auto text = [&view](const char* name) {
    platform::TextField* f = view.field(name);
    return f && f->visible() ? f->text() : "<hidden>";
  };
  view.setReward(card(3, "Dryad"), Json(1), GuideMessage::CARD);
  EXPECT_EQ(text("txt_itemName"), "Dryad  X  1");
  EXPECT_EQ(text("txt_desc1"), "You got a card!");
  EXPECT_TRUE(view.picture()->visible());
  EXPECT_EQ(view.pictureCardId(), 3);

  view.setReward(card(3, "Dryad"), Json(0), GuideMessage::CARD);
  EXPECT_EQ(text("txt_itemName"), "Dryad") << "no count for 0";

  view.setReward(card(3, "Dryad", 1), Json(2), GuideMessage::CARD_CHIP);
  EXPECT_EQ(text("txt_desc1"), "You got a card fragment!");

  // The picture was visible after the step before, so this also checks that a missing card hides
  // what an earlier one showed.
  view.setReward(std::shared_ptr<card::card::CardVo>(), Json(1), GuideMessage::CARD);
  EXPECT_EQ(text("txt_desc1"), "You got a card!") << "a card the data lacks keeps its line";
  EXPECT_FALSE(view.picture()->visible());
  EXPECT_EQ(text("txt_itemName"), "<hidden>");

  view.setReward(Json(0), Json("You got 1 ticket!"), GuideMessage::TICKET);
  EXPECT_EQ(text("txt_itemName"), "") << "no figure for 0";
  EXPECT_EQ(text("txt_desc1"), "You got 1 ticket!");
  EXPECT_TRUE(view.picture()->visible());

  view.setReward(Json(20000), Json("Done!"), GuideMessage::GOLD);
  EXPECT_EQ(text("txt_itemName"), "20000");

  // Neither argument is drawn for this type; the expected 20000 is left over from the gold step
  // above.
  view.setReward(Json("kept?"), Json(), GuideMessage::ACHIEVEMENT);
  EXPECT_EQ(text("txt_itemName"), "20000") << "the message before stays";

  // The level-up picture comes from the player's profile, not from the arguments: Avatar "0" with
  // Sex 1 gives card 10001.
  vo().Avatar = "0";
  vo().Sex = 1;
  view.setReward(Json("Level 2"), Json("COST+3"), GuideMessage::USER_UPGRADE);
  EXPECT_EQ(view.pictureCardId(), 10001);
  EXPECT_EQ(text("txt_desc1"), "Level 2");
  EXPECT_EQ(text("txt_itemName"), "<hidden>");
  platform::TextField* d1 = view.field("txt_desc1");
  platform::TextField* d2 = view.field("txt_desc2");
  EXPECT_DOUBLE_EQ(d2->y(), d1->y() + d1->height()) << "the two lines stand as a pair";
  EXPECT_LT(d1->y(), 90);
}

// The description mode types its text and hands the tap on once it shows.
TEST_F(BannerTest, TheDescriptionTypesAndTheFirstTapCompletesIt) {
  // Added straight to the main clip, without the controller, so that the listener on its parent
  // can tell which releases get past it.
  auto* message = main->addChild(std::make_unique<GuideMessage>());
  int reachedParent = 0;
  main->addEventListener(platform::MouseEvent::MOUSE_UP, [&](platform::Event&) { ++reachedParent; });
  message->setDesc("A long road ahead.", "Rowan", "");
  // One character a frame, spaces included: four frames give "A lo".
  frames(4);
  auto* frameClip = message->descFrame();
  ASSERT_NE(frameClip, nullptr);
  EXPECT_EQ(text(frameClip, "txt_msg"), "A lo");
  EXPECT_EQ(text(frameClip, "txt_playerName"), "Rowan");
  EXPECT_FALSE(frameClip->getChildByName("npcName")->visible()) << "an empty name hides its plate";
  h.tap(480, 320);
  EXPECT_EQ(text(frameClip, "txt_msg"), "A long road ahead.");
  EXPECT_EQ(reachedParent, 0);
  h.tap(480, 320);
  EXPECT_EQ(reachedParent, 1) << "the whole text shows: the release goes on";
}

// The profile's level-up message is its own banner, and its end lights the
// deck button when a slot opened.
TEST_F(BannerTest, TheLevelUpMessageSlidesInOnItsOwnBanner) {
  card::guide::GuideRegistry::install();
  auto& users = card::user::UserController::currentHooks();
  // Replaces the slot rule for this test, so that reaching level 5 counts as opening a slot and
  // the deck button gets its highlight.
  users.unlockNewSlot = [](int32_t level) { return level == 5; };
  vo().Level = 4;
  vo().LeaderShip = 20;
  // The profile still holds the old values at this point, and the message shows the difference: 22
  // less 20 gives "COST+2".
  card::user::UserController::getInstance().userUpgradeMessage(vo(), Json{{"Level", 5}, {"LeaderShip", 22}});
  GuideMessage* own = banners().upgradeMessage();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->parent(), main);
  EXPECT_EQ(banners().alert(), nullptr) << "not the shared queue";
  // framesToStop cannot be used here, since it reads the queue's banner, which is null in this
  // test.
  for (int i = 0; i < 20 && !own->stopped(); ++i) h.frame();
  EXPECT_EQ(text(own, "txt_desc2"), "COST+2");
  auto& bar = ria::Singleton::getInstance<card::bottomBar::BottomBar>();
  // No highlight while the message stands; it appears only after the tap has ended it.
  EXPECT_EQ(bar.rectBtnEffect(), nullptr);
  h.tap(480, 320);
  frames(20);
  EXPECT_EQ(own->parent(), nullptr);
  ASSERT_NE(bar.rectBtnEffect(), nullptr);
  EXPECT_EQ(bar.rectBtnEffect()->name(), "cardGroup");
  platform::DisplayObject* deck = bar.findByName("btn_cardGroup");
  ASSERT_NE(deck, nullptr);
  EXPECT_EQ(bar.rectBtnEffect()->x(), deck->getBounds(&bar).x) << "on the deck button";
  // The hooks outlive the test, so the replaced slot rule is cleared for the tests that follow.
  card::user::UserController::setHooks({});
}

// The lessons' highlight stands on the deck button while the bar shows it,
// and at the usual place (725, 70) while the button or its row is hidden.
TEST_F(BannerTest, TheDeckHighlightFallsBackWhenTheDeckButtonIsHidden) {
  using Bar = card::bottomBar::BottomBar;
  auto& bar = ria::Singleton::getInstance<Bar>();
  platform::DisplayObject* deck = bar.findByName("btn_cardGroup");
  ASSERT_NE(deck, nullptr);
  struct Case {
    const char* what;
    std::vector<int> options;
    bool rowShown;
    bool onButton;
  };
  for (const Case& k : std::vector<Case>{
           {"shown", {Bar::BTN_MENU, Bar::BTN_MALL, Bar::BTN_CARD_GROUP, Bar::BTN_FRIEND}, true, true},
           {"left out of the bar's buttons", {Bar::BTN_MENU, Bar::BTN_MALL, Bar::BTN_FRIEND}, true, false},
           {"its row hidden", {Bar::BTN_MENU, Bar::BTN_CARD_GROUP}, false, false},
       }) {
    SCOPED_TRACE(k.what);
    bar.setOptions(k.options);
    // Hides the button's parent and not the button itself, so in the third case the button is
    // among the options yet cannot be seen.
    deck->parent()->setVisible(k.rowShown);
    card::guide::lesson::highlightDeckButton();
    platform::DisplayObject* effect = bar.rectBtnEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->name(), "cardGroup");
    if (k.onButton) {
      EXPECT_EQ(effect->x(), deck->getBounds(&bar).x);
      EXPECT_EQ(effect->y(), deck->getBounds(&bar).y);
    } else {
      EXPECT_EQ(effect->x(), 725);
      EXPECT_EQ(effect->y(), 70);
    }
    // The bar is a singleton: the row is shown again and the highlight removed so that the next
    // case starts without traces of this one.
    deck->parent()->setVisible(true);
    bar.removeRectBtnEffect("cardGroup");
  }
}

}  // namespace
