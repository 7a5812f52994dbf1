/*
 * Drives the activities panel through a real login, taps and polled waits, then checks both what
 * is on screen and which requests reached the local world. The fixture supplies the shared steps:
 * logging in until the panel shows, finding visible objects inside it, tapping through a reward
 * slideshow and counting requests. The first test walks one session from banners to a claim, the
 * sign-reward tab, the welfare tab and the close button. The others cover the lobby's
 * lasting-login button and the sign-in calendar that opens over the panel. Request counts add up
 * over a test, so the order of steps decides the numbers expected.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "card/controller/action/ActionController.h"
#include "card/controller/fight/RewardSlideshow.h"
#include "card/controller/sign/SignController.h"
#include "card/controller/user/WorldFixture.h"
#include "card/model/user/UserInfo.h"
#include "card/view/action/ActionView.h"
#include "card/view/action/AnnouncementContent.h"
#include "card/view/action/AnnouncementPanel.h"
#include "card/view/action/LoginRewardInfoBar.h"
#include "card/view/action/LoginRewardPanel.h"
#include "card/view/action/WeiboPanel.h"
#include "card/view/award/AwardPopUp.h"
#include "card/view/main/MainView.h"
#include "card/view/sign/SigninView.h"
#include "platform/app/DisplayDump.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"

namespace {

using card::action::ActionController;
using card::action::ActionView;
using card::fight::RewardSlideshow;
using card::sign::SignController;

// The activities panel against the local world: opened by the login, the
// lobby's events button and its lasting-login button, each face used and
// a claim made on it.
class ActivitiesWorld : public worldtest::WorldTest {
 protected:
  ActionController& actions() { return ActionController::getInstance(); }
  // Asked anew at each use, because closing the panel turns this into null; the tests take that
  // null as the sign that it has closed.
  ActionView* panel() { return actions().view(); }
  bool panelOn(int face) { return panel() && panel()->visible() && panel()->face() == face; }
  // Returns void because ASSERT_TRUE leaves through a plain return. The variants go to startWorld
  // before the login, so they shape the answers the login gets.
  void loginToPanel(std::vector<std::string> variants = {}) {
    startWorld(std::move(variants));
    startToLogin();
    tapOn(find("btn_udid"));
    ASSERT_TRUE(waitFor([&] { return lobbyOpen() && panelOn(ActionView::STATE_ANNOUNCEMENT); }, 30000))
        << "the login opened no events face";
  }
  // A named object inside the panel.
  // A visible object so named inside the panel.
  platform::DisplayObject* inPanel(const std::string& name) {
    return panel() ? platform::findVisibleByName(*panel(), name) : nullptr;
  }
  // Each round waits until the pop-up is gone or its animationState is 1, taps once and runs a
  // frame. The limit of 40 rounds keeps a slideshow that never closes from hanging the test; the
  // last check then reports it.
  void tapThroughSlideshow() {
    ASSERT_TRUE(waitFor([&] { return RewardSlideshow::awardPopUp() != nullptr; }, 20000)) << "no slideshow";
    for (int i = 0; i < 40 && RewardSlideshow::awardPopUp(); ++i) {
      ASSERT_TRUE(waitFor(
          [&] { return !RewardSlideshow::awardPopUp() || RewardSlideshow::awardPopUp()->animationState == 1; }));
      // The wait above also ends when the pop-up has vanished, so it is looked up again before
      // tapping; otherwise the tap would land on whatever lies beneath.
      if (RewardSlideshow::awardPopUp()) h.tap(480, 320);
      h.frame();
    }
    EXPECT_EQ(RewardSlideshow::awardPopUp(), nullptr);
  }
  // Counts all matching requests so far, not those since the last check: ActivityInfo gives 1
  // after the opening and 2 once the claim has brought the list again.
  size_t asked(const char* script, const char* doValue) { return world->gameRequests(script, doValue).size(); }
  // Gives an empty string when no visible clock field is found, so a prefix check fails with a
  // readable message instead of dereferencing null.
  std::string clockText() {
    auto* t = dynamic_cast<platform::TextField*>(inPanel("txt_serverTime"));
    return t && t->visible() ? t->text() : std::string();
  }
};

TEST_F(ActivitiesWorld, TheLoginOpensTheEventsWithBannersAndClockAndAClaimBringsTheListAgain) {
  loginToPanel();
  EXPECT_EQ(asked("activity", "ActivityInfo"), 1u);
  EXPECT_EQ(asked("shop", "GetPayWelfare"), 1u) << "the welfare lists come with every opening";
  auto rows = panel()->annoucementPanel->rows();
  ASSERT_EQ(rows.size(), 3u);
  // Every banner comes from the world once, drawn at the banner's size.
  ASSERT_TRUE(waitFor(
      [&] {
        // An empty list would pass this loop at once; the size check of 3 before it rules that
        // out.
        for (auto* row : panel()->annoucementPanel->rows())
          if (!row->banner() || !row->banner()->bitmapData()) return false;
        return true;
      },
      20000));
  for (auto* row : panel()->annoucementPanel->rows()) {
    EXPECT_NEAR(row->banner()->width(), 880, 1);
    EXPECT_NEAR(row->banner()->height(), 233, 1);
  }
  size_t banners = 0;
  // The comparison adds 1 or 0. Three rows must give exactly 3, so a banner fetched twice would
  // show up as 4.
  for (const auto& r : world->requests()) banners += r.source == "banner";
  EXPECT_EQ(banners, 3u);
  EXPECT_TRUE(rows[0]->findByName("btn_takeGift")->visible()) << "CanAward 1";
  EXPECT_FALSE(rows[1]->findByName("btn_takeGift")->visible());

  // The server's clock runs on from the answer's time.
  ASSERT_EQ(actions().serverTime.size(), 6u);
  // Only year, month, day, hour and minute are compared, since the seconds are already running.
  // The month counts from 1: 7 here is July in the text.
  EXPECT_EQ(std::vector<int32_t>(actions().serverTime.begin(), actions().serverTime.begin() + 5),
            (std::vector<int32_t>{2016, 7, 4, 17, 42}));
  // rfind with position 0 tests for a prefix, which leaves the running seconds out of the
  // comparison.
  EXPECT_EQ(clockText().rfind("July 4th, 2016 17:42:", 0), 0u) << clockText();
  h.advance(3000);
  ASSERT_TRUE(waitFor([&] { return actions().serverTime.size() == 6 && actions().serverTime[5] >= 9; }));

  // The claim: its slideshow, then the list again with the award taken.
  tapOn(rows[0]->findByName("btn_takeGift"));
  ASSERT_TRUE(waitFor([&] { return asked("activity", "GetActivityAward") == 1; }, 20000));
  EXPECT_EQ(world->gameRequests("activity", "GetActivityAward")[0].params["ActivityId"], "101");
  tapThroughSlideshow();
  // The event's card has five stars: the offer to share it follows.
  ASSERT_TRUE(waitFor([&] { return find("ShareView") && find("ShareView")->visible(); }, 20000));
  tapOn(platform::findVisibleByName(*find("ShareView"), "btn_cancel"));
  ASSERT_TRUE(waitFor([&] { return find("ShareView") == nullptr || !find("ShareView")->visible(); }));
  ASSERT_TRUE(waitFor([&] { return asked("activity", "ActivityInfo") == 2; }, 20000));
  ASSERT_TRUE(waitFor(
      [&] {
        // With no panel the list is empty, so the size check fails and polling goes on without
        // touching now[0].
        auto now = panel() ? panel()->annoucementPanel->rows() : std::vector<card::action::AnnouncementContent*>{};
        return now.size() == 3 && !now[0]->findByName("btn_takeGift")->visible();
      },
      20000))
      << "the claimed event lists without its claim button";

  // The sign-reward tab: its list, and the month's calendar over it.
  tapOn(inPanel("btn_reward"));
  ASSERT_TRUE(waitFor([&] { return panelOn(ActionView::STATE_REWARD); }, 20000))
      << "face " << (panel() ? panel()->face() : -1) << ", sign awards asked " << asked("activity", "GetLoginAward");
  EXPECT_EQ(asked("activity", "GetLoginAward"), 1u);
  ASSERT_TRUE(waitFor([&] { return SignController::getInstance().getSigninView() != nullptr; }, 20000));
  // The view can exist before its awards do, so they are awaited separately before awardOf(20) is
  // checked.
  ASSERT_TRUE(waitFor([&] { return !SignController::getInstance().awards().empty(); }, 20000));
  EXPECT_EQ(asked("user", "GetLoginAwardType"), 1u);
  EXPECT_NE(SignController::getInstance().getSigninView()->awardOf(20), nullptr);
  tapOn(SignController::getInstance().getSigninView());
  ASSERT_TRUE(waitFor([&] { return SignController::getInstance().getSigninView() == nullptr; }));

  // The welfare tab: the level-10 row is reached and open; its claim.
  tapOn(inPanel("btn_weibo"));
  ASSERT_TRUE(waitFor([&] { return panelOn(ActionView::STATE_WEIBO); }, 20000));
  // Checked for null first because the next line dereferences it.
  ASSERT_NE(panel()->weiboPanel->levelWelfare, nullptr);
  EXPECT_EQ((*panel()->weiboPanel->levelWelfare)["Id"], "2");
  EXPECT_EQ(panel()->weiboPanel->rows().size(), 4u);
  auto* claim = panel()->weiboPanel->levelBlock()->findByName("btn_getReward");
  ASSERT_TRUE(claim && claim->visible());
  // The login may already have loaded the profile, so the count is kept and a later rise proves a
  // reload, whatever the starting number.
  const size_t profiles = asked("user", "GetUserinfo");
  tapOn(claim);
  ASSERT_TRUE(waitFor([&] { return asked("shop", "GetWelfare") == 1; }, 20000));
  EXPECT_EQ(world->gameRequests("shop", "GetWelfare")[0].params["id"], "2");
  EXPECT_EQ(world->gameRequests("shop", "GetWelfare")[0].params["type"], "2");
  ASSERT_TRUE(
      waitFor([&] { return asked("user", "GetUserinfo") > profiles && asked("shop", "GetPayWelfare") >= 2; }, 20000));
  ASSERT_TRUE(waitFor(
      [&] { return panel() && panel()->weiboPanel->levelWelfare && (*panel()->weiboPanel->levelWelfare)["Id"] == "3"; },
      20000))
      << "the next level row follows the claim";
  // The claim's banner slides in and waits for a tap.
  ASSERT_TRUE(waitFor([&] { return find("GuideMessage") != nullptr; }, 20000)) << "no reward banner";
  for (int i = 0; i < 20 && find("GuideMessage"); ++i) {
    h.tap(480, 320);
    // The result is ignored on purpose: a tap that did not dismiss the banner just leads to
    // another round, up to 20.
    waitFor([&] { return find("GuideMessage") == nullptr; }, 1000);
  }
  ASSERT_EQ(find("GuideMessage"), nullptr);

  // The close button leaves the lobby.
  tapOn(inPanel("btn_close"));
  ASSERT_TRUE(waitFor([&] { return panel() == nullptr; }));
  EXPECT_NE(find("MainView"), nullptr);
}

TEST_F(ActivitiesWorld, TheLobbysLastingLoginButtonClaimsADayAndTheProfileFollows) {
  loginToPanel();
  tapOn(inPanel("btn_close"));
  ASSERT_TRUE(waitFor([&] { return panel() == nullptr; }));
  ASSERT_TRUE(settled());
  auto* button = find("btn_ls");
  ASSERT_TRUE(button && button->visible()) << "lastingLogin 2";

  tapOn(button);
  ASSERT_TRUE(waitFor([&] { return panelOn(ActionView::STATE_LOGIN_REWARDS); }, 20000));
  EXPECT_EQ(asked("activity", "LastingLogin"), 1u);
  auto rows = panel()->loginRewardPanel->rows();
  ASSERT_GE(rows.size(), 7u);
  // Status 2 goes with a day already taken and 1 with one that can be claimed. Row 1 is day 2, so
  // its claim sends Days "2" and its status moves from 1 to 2.
  EXPECT_EQ(rows[0]->vo()["status"], 2);
  ASSERT_EQ(rows[1]->vo()["status"], 1);
  const size_t profiles = asked("user", "GetUserinfo");
  tapOn(rows[1]->findByName("btn_receive"));
  ASSERT_TRUE(waitFor([&] { return asked("activity", "ReceiveLastingLogin") == 1; }, 20000));
  EXPECT_EQ(world->gameRequests("activity", "ReceiveLastingLogin")[0].params["Days"], "2");
  tapThroughSlideshow();
  ASSERT_TRUE(waitFor([&] { return asked("user", "GetUserinfo") > profiles; }, 20000)) << "the profile reloads";
  // Fetched again so that the checks read the list as it stands after the claim.
  rows = panel()->loginRewardPanel->rows();
  EXPECT_EQ(rows[1]->vo()["status"], 2);
  EXPECT_FALSE(rows[1]->findByName("btn_receive")->visible());
  // Day 3 can still be claimed: the button stays.
  EXPECT_EQ(card::user::UserInfo::getInstance().userInfoVo.actStatus["lastingLogin"], 2);
  EXPECT_TRUE(find("btn_ls")->visible());
}

TEST_F(ActivitiesWorld, ASignInCountOpensTheCalendarOverThePanelOnce) {
  loginToPanel({"signin"});
  ASSERT_TRUE(waitFor([&] { return SignController::getInstance().getSigninView() != nullptr; }, 20000));
  ASSERT_TRUE(waitFor([&] { return SignController::getInstance().getSigninView()->stamps() == 5; }, 20000));
  auto* calendar = SignController::getInstance().getSigninView();
  // Child indexes compare only within one parent, so the panel is looked up in the calendar's
  // parent; the higher index is drawn on top.
  EXPECT_GT(calendar->parent()->getChildIndex(calendar), calendar->parent()->getChildIndex(panel()))
      << "the calendar is above the panel";
  tapOn(calendar);
  ASSERT_TRUE(waitFor([&] { return SignController::getInstance().getSigninView() == nullptr; }));
  EXPECT_TRUE(panelOn(ActionView::STATE_ANNOUNCEMENT));
}

}  // namespace
