#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "GuideFixture.h"
#include "card/controller/guide/GuideMessageController.h"
#include "card/controller/guide/NewCardGuideOne.h"
#include "card/controller/guide/NewShopGuide.h"
#include "card/res/guide/GuideClips.h"
#include "card/view/guide/GuideMessage.h"
#include "card/view/guide/GuideRewardView.h"
#include "card/view/shop/GoodsItem.h"
#include "card/view/shop/ShopView.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace guidetest {
namespace {

using card::guide::GuideMessage;
using card::guide::GuideMessageController;
using card::guide::NewCardGuideOne;
using card::guide::NewShopGuide;

class LessonTest : public GuideTest {
 protected:
  void SetUp() override {
    GuideTest::SetUp();
    bar().setOptions({card::bottomBar::BottomBar::BTN_MENU, card::bottomBar::BottomBar::BTN_MALL,
                      card::bottomBar::BottomBar::BTN_CARD_GROUP});
    bar().setY(510);
    // The bar lives on the main clip, as the application places it.
    main->addChild(ria::Singleton::takeOwnership<card::bottomBar::BottomBar>());
  }
  card::bottomBar::BottomBar& bar() { return ria::Singleton::getInstance<card::bottomBar::BottomBar>(); }
  GuideMessage* banner() { return GuideMessageController::getInstance().alert(); }
  // Frames until the shared banner has stopped, then taps send it out and
  // frames until it has gone: each message that stops takes a tap, one that
  // joined the queue late (its answer came later) in its turn.
  void tapBannerThrough() {
    ASSERT_TRUE(waitFor([&] { return banner() && banner()->stopped(); }));
    for (int i = 0; i < 8 && banner()->running(); ++i) {
      if (banner()->stopped()) tapAt({480, 320});
      waitFor([&] { return !banner()->running() || banner()->stopped(); });
    }
    ASSERT_FALSE(banner()->running());
  }
  void openMap(const Json& progress) {
    answerStageList(progress);
    card::stage::StageInfo::getInstance().requestUserStageData();
    ASSERT_TRUE(waitFor([&] { return map() && map()->stage(); }));
  }
  int tickets() { return profile().Ticket; }
  bool buyFails = false;
};

// The first deck lesson after its battle: the level-up banner, two lines,
// the won card on its banner, and the card's popup that cannot close while
// its introduction plays. Asking again for an earlier step changes nothing.
TEST_F(LessonTest, TheFirstDeckLessonPresentsItsCardAndHoldsThePopupUntilTheIntroductionEnds) {
  profile().NewFreshStep = Json::parse("[1, 1]");
  openMap(Json::array({stage_test::progress("1", "1", 1)}));
  auto& lesson = NewCardGuideOne::getInstance();
  ASSERT_TRUE(NewCardGuideOne::guideIsActive) << "the stage list's re-check started it";
  ASSERT_EQ(lesson.step(), -1);
  ASSERT_NE(banner(), nullptr);
  EXPECT_EQ(text(banner(), "txt_desc1"), "Congratulations! You reached level 2");
  EXPECT_EQ(text(banner(), "txt_desc2"), "COST+3,Hero HP+70");
  tapBannerThrough();
  ASSERT_EQ(lesson.step(), 0);
  readDialogue(lesson.overlay());

  ASSERT_EQ(lesson.step(), 1);
  ASSERT_TRUE(waitFor([&] { return banner()->stopped(); }));
  EXPECT_EQ(text(banner(), "txt_itemName"), "Dryad  X  1");
  EXPECT_EQ(lesson.itemRect().x, 216);
  const platform::Rectangle picture = banner()->content()->picture()->getBounds(&stage());
  EXPECT_EQ(picture.x, 216) << "the pointer lies on the stopped banner's picture";
  EXPECT_EQ(picture.y, 240);
  tapAt({271, 295});
  auto& popup = card::card::ItemSkillView::getInstance();
  ASSERT_TRUE(popup.isOpen());
  ASSERT_NE(lesson.introClip(), nullptr);
  EXPECT_FALSE(sheetOnStage());
  EXPECT_EQ(text(lesson.introClip(), "txt_desc"),
            "Every card of Card Battle has a name and stars: the more stars, the rarer the card.");
  tapAt({100, 320});
  EXPECT_TRUE(popup.isOpen()) << "no closing while the introduction plays";
  frames(240);
  EXPECT_EQ(lesson.introText(), 3);
  EXPECT_EQ(text(lesson.introClip(), "txt_desc").rfind("Attack", 0), 0u);
  frames(250);
  EXPECT_EQ(lesson.introClip()->currentFrame(), lesson.introClip()->totalFrames());
  tapAt({100, 320});
  ASSERT_FALSE(popup.isOpen()) << "after the introduction the popup closes by its own rule";
  EXPECT_EQ(lesson.introClip(), nullptr);
  readDialogue(lesson.overlay());
  ASSERT_EQ(lesson.step(), 2);
  EXPECT_EQ(lesson._guideItem.get(), bar().findByName("btn_cardGroup"));

  lesson.guide(-1);
  lesson.guide(0);
  EXPECT_EQ(lesson.step(), 2);
  frames(10);
  EXPECT_FALSE(banner()->running()) << "no second level-up banner";
}

// The lent ticket: T + 1 from the ticket banner on, the purchase answer
// takes the pack's price, the lesson takes its ticket back, and the profile
// reload at the end has the last word. A failed purchase changes nothing.
TEST_F(LessonTest, TheShopLessonLendsOneTicketAndAlwaysTakesItBack) {
  server.answerWith("/game/shop.php", [this](const FakeHttpServer::Request& r) {
    if (r.param("do") == "Buy")
      return FakeHttpServer::Answer::json(buyFails ? R"({"status":0,"message":"Sold out"})"
                                                   : R"({"status":1,"data":"3"})");
    return FakeHttpServer::Answer::json(R"({"status":1,"data":[]})");
  });
  server.answer("/game/user.php", FakeHttpServer::Answer::json(
                                      R"({"status":1,"data":{"Ticket":7,"NewFreshStep":[1,1,1,1,1,1,1]}})"));
  profile().NewFreshStep = Json::parse("[1, 1, 1, 1, 1, 1]");
  auto& lesson = NewShopGuide::getInstance();
  ASSERT_TRUE(lesson.checkGuide());
  EXPECT_EQ(lesson.packs().size(), 3u);
  lesson.guide(1);
  readDialogue(lesson.overlay());
  ASSERT_EQ(lesson.step(), 2);
  tapAt(centre(bar().findByName("btn_mall")));
  ASSERT_TRUE(waitFor([&] { return lesson.step() == 3; }));
  readDialogue(lesson.overlay());
  // The three packs, each with its lines and its picture.
  for (const char* clip : {"anim_basePackage2", "anim_hightPackage2", "anim_cardPackage2"}) {
    SCOPED_TRACE(clip);
    ASSERT_TRUE(waitFor([&] { return lesson.packClip() && lesson.packClip()->name() == clip; }));
    EXPECT_EQ(lesson.packClip()->parent(), lesson.sheet());
    readDialogue(lesson.overlay());
    frames(3);
  }
  // The last pack's clip ends within a frame, and the closing line follows
  // (the reading above may already have reached it).
  ASSERT_TRUE(waitFor([&] { return lesson.step() >= 5; }));
  if (lesson.step() == 5) readDialogue(lesson.overlay());
  ASSERT_EQ(lesson.step(), 6);
  EXPECT_FALSE(sheetOnStage());
  EXPECT_EQ(tickets(), 3) << "one ticket lent";
  EXPECT_EQ(text(banner(), "txt_desc1"), "You got 1 ticket!");
  EXPECT_EQ(text(banner(), "txt_itemName"), "");
  tapBannerThrough();
  ASSERT_TRUE(waitFor([&] { return lesson.step() == 7 && sheetOnStage(); }));
  auto* view = card::shop::ShopController::getInstance().shopView.get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(lesson._guideItem.get(), view->rowOf(view->getTicketItem()));
  EXPECT_EQ(lesson.finger()->y(), lesson.itemRect().y + lesson.itemRect().height / 2 - 40);
  tapAt({lesson.itemRect().x + 10, lesson.itemRect().y + 10});
  ASSERT_EQ(lesson.step(), 8);
  EXPECT_EQ(view->getCurrentItem(), view->getTicketItem());

  buyFails = true;
  tapAt(centre(view->getBuyBtn()));
  ASSERT_TRUE(waitFor([&] { return sent("shop", "Buy") == 1 && !card::dialog::DataLoading::isShown(); }));
  EXPECT_EQ(lesson.step(), 8) << "a failed purchase keeps the lesson at its buy step";
  EXPECT_TRUE(sheetOnStage());
  EXPECT_EQ(tickets(), 3);

  buyFails = false;
  tapAt(centre(view->getBuyBtn()));
  ASSERT_TRUE(waitFor([&] { return lesson.step() == 9; }));
  EXPECT_EQ(tickets(), 1) << "the pack's price and the lent ticket are off";
  EXPECT_FALSE(lesson.ticketLent());
  card::shop::ShopController::getInstance().skip();
  ASSERT_TRUE(waitFor([&] { return !NewShopGuide::guideIsActive; }));
  EXPECT_EQ(card::shop::ShopController::getInstance().shopView.get(), nullptr) << "the shop closed";
  EXPECT_EQ(text(banner(), "txt_itemName"), "20000");
  ASSERT_TRUE(waitFor([&] { return tickets() == 7; })) << "the reload has the server's figure";
  ASSERT_NE(bar().rectBtnEffect(), nullptr);
  EXPECT_EQ(bar().rectBtnEffect()->name(), "cardGroup");
  tapBannerThrough();
  ASSERT_FALSE(trackerEvents().empty());
  EXPECT_EQ(trackerEvents().back(), "Tutorialfinish");
}

TEST_F(LessonTest, ALentTicketGoesBackWhenTheLessonEndsWithoutAPurchase) {
  profile().NewFreshStep = Json::parse("[1, 1, 1, 1, 1, 1]");
  auto& lesson = NewShopGuide::getInstance();
  ASSERT_TRUE(lesson.checkGuide());
  lesson.guide(6);
  EXPECT_EQ(tickets(), 3);
  lesson.guide(6);
  EXPECT_EQ(tickets(), 3) << "one ticket at most";
  card::app::Application::freshGuideClear();
  EXPECT_EQ(tickets(), 2);
  EXPECT_FALSE(NewShopGuide::guideIsActive);
}

}  // namespace
}  // namespace guidetest
