#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

// The visible node so named inside the visible node named `within`.
const nlohmann::json* nodeIn(const nlohmann::json& n, const std::string& within, const std::string& name,
                             bool inside = false) {
  if (!n.is_object() || !n.value("visible", false)) return nullptr;
  inside = inside || n.value("name", "") == within;
  if (inside && n.value("name", "") == name) return &n;
  if (auto it = n.find("children"); it != n.end())
    for (const auto& c : *it)
      if (const nlohmann::json* found = nodeIn(c, within, name, inside)) return found;
  return nullptr;
}

// The player of the default world in a window: the panel the login opens,
// clicked through its events (a claim, its slideshow and the share offer),
// its sign rewards with the calendar, its welfare (a level claim) and back
// to the events, closed; then the lobby's EVENTS button and its lasting-login
// button, where a day is claimed.
TEST(ActivitiesWindow, ClicksGoThroughThePanelsFacesAndClaimsThenTheLobbysButtonsOpenItAgain) {
  testsupport::World world({WindowedClient::scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  WindowedClient client;
  CARD_START_DISPLAY(client, 1280, 800);
  auto step = [&client](const std::string& wait, const char* dumpName, int settle = 1500) {
    return wait + "\nwait " + std::to_string(settle) + "\n" + client.dumpLine(dumpName);
  };
  const std::string script =
      "waitfor 20000 CardMain\n" + client.dumpLine("opened") + "waitfor 20000 logoImg_pushTxt\n" +
      client.dumpLine("logo") + "waitfor 20000 btn_agree\n" + client.dumpLine("terms") + "waitfor 20000 btn_udid\n" +
      client.dumpLine("login") + "waitfor 30000 MainView\n" +
      step("waitfor 30000 mc_AnnouncementContent\nwait 1500\nwaitfor 20000 mc_serverTime", "events") +
      step("waitfor 20000 AwardPopUp", "slides", 300) + step("waitfor 60000 ShareView", "share", 0) +
      step("waitgone 20000 ShareView", "claimed") + step("waitfor 20000 SigninView", "calendar") +
      step("waitgone 20000 SigninView", "rewards", 800) + step("waitfor 20000 mc_levelReward", "welfare") +
      step("waitfor 20000 GuideMessage", "welfareClaimed", 800) +
      step("waitgone 20000 GuideMessage", "bannerGone", 800) +
      step("waitfor 20000 mc_AnnouncementPanel", "eventsAgain", 1000) + step("waitgone 20000 ActionView", "lobby") +
      step("waitfor 30000 ActionView", "fromEvents") + step("waitgone 20000 ActionView", "lobbyAgain") +
      step("waitfor 30000 mc_LoginRewardPanel", "lasting") + step("waitfor 20000 AwardPopUp", "slides2", 300) +
      step("waitgone 60000 AwardPopUp", "received", 0) + "wait 1500\n" + client.dumpLine("receivedSettled") +
      step("waitgone 20000 ActionView", "end", 1000) + "wait 60000\n";
  std::string error;
  ASSERT_TRUE(client.start(WindowedClient::setArgs(world.clientSettings()), script, error)) << error << client.log();
  client.setAlign("");
  // Clicks through a reward slideshow until the dump that follows it.
  auto throughSlides = [&](const char* after) {
    for (int i = 0; i < 40; ++i) {
      nlohmann::json t = client.waitForDump(after, 1500);
      if (!t.is_null()) return t;
      if (!client.clickStage(480, 320, error)) break;
    }
    ADD_FAILURE() << "the slideshow did not end: " << error << client.log();
    return nlohmann::json();
  };
  auto askedCount = [&](const char* script, const char* doValue, size_t atLeast) {
    for (int i = 0; i < 200 && world.gameRequests(script, doValue).size() < atLeast; ++i)
      client.waitForDump("never", 100);
    return world.gameRequests(script, doValue).size();
  };

  ASSERT_FALSE(client.waitForDump("logo").is_null()) << client.log();
  ASSERT_TRUE(client.clickStage(480, 320, error)) << error;
  nlohmann::json terms = client.next("terms");
  ASSERT_FALSE(terms.is_null());
  nlohmann::json login = client.clickNext(terms, "btn_agree", "login");
  ASSERT_FALSE(login.is_null());
  client.click(login, "btn_udid");

  // The login opened the events face: banners, the clock, the claim.
  nlohmann::json events = client.next("events", "", 60000);
  ASSERT_FALSE(events.is_null());
  ASSERT_TRUE(nodeIn(events, "mc_serverTime", "txt_serverTime"));
  EXPECT_EQ(nodeIn(events, "mc_serverTime", "txt_serverTime")->value("text", "").rfind("July 4th, 2016", 0), 0u);
  client.click(events, "btn_takeGift");
  ASSERT_FALSE(client.next("slides").is_null());
  nlohmann::json share = throughSlides("share");
  ASSERT_FALSE(share.is_null());
  EXPECT_EQ(askedCount("activity", "GetActivityAward", 1), 1u);
  nlohmann::json claimed = client.clickNext(share, "btn_cancel", "claimed");
  ASSERT_FALSE(claimed.is_null());
  EXPECT_GE(askedCount("activity", "ActivityInfo", 2), 2u) << "the list again after the claim";

  // The sign-reward tab and its calendar, closed with a click on it.
  nlohmann::json calendar = client.clickNext(claimed, "btn_reward", "calendar");
  ASSERT_FALSE(calendar.is_null());
  EXPECT_EQ(askedCount("activity", "GetLoginAward", 1), 1u);
  nlohmann::json rewards = client.clickNext(calendar, "SigninView", "rewards");
  ASSERT_FALSE(rewards.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(rewards, "mc_RewardPanel"));

  // The welfare tab: the level block's claim.
  nlohmann::json welfare = client.clickNext(rewards, "btn_weibo", "welfare");
  ASSERT_FALSE(welfare.is_null());
  const nlohmann::json* levelClaim = nodeIn(welfare, "mc_levelReward", "btn_getReward");
  ASSERT_TRUE(levelClaim) << "the reached level row can be claimed";
  const auto& b = (*levelClaim)["bounds"];
  ASSERT_TRUE(client.clickStage(b[0].get<double>() + b[2].get<double>() / 2,
                                b[1].get<double>() + b[3].get<double>() / 2, error))
      << error;
  nlohmann::json welfareClaimed = client.next("welfareClaimed");
  ASSERT_FALSE(welfareClaimed.is_null());
  ASSERT_EQ(askedCount("shop", "GetWelfare", 1), 1u);
  EXPECT_EQ(world.gameRequests("shop", "GetWelfare")[0].params["type"], "2");

  // The claim's banner waits for a click; then back to the events and the
  // close button.
  ASSERT_TRUE(client.clickStage(480, 320, error)) << error;
  nlohmann::json bannerGone = client.next("bannerGone");
  ASSERT_FALSE(bannerGone.is_null());
  nlohmann::json again = client.clickNext(bannerGone, "btn_announcement", "eventsAgain");
  ASSERT_FALSE(again.is_null());
  nlohmann::json lobby = client.clickNext(again, "btn_close", "lobby");
  ASSERT_FALSE(lobby.is_null());

  // The lobby's EVENTS button opens the panel again.
  nlohmann::json fromEvents = client.clickNext(lobby, "btn_action", "fromEvents");
  ASSERT_FALSE(fromEvents.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(fromEvents, "mc_AnnouncementPanel"));
  nlohmann::json lobbyAgain = client.clickNext(fromEvents, "btn_close", "lobbyAgain");
  ASSERT_FALSE(lobbyAgain.is_null());

  // The lasting-login button: a day's claim and its slideshow.
  nlohmann::json lasting = client.clickNext(lobbyAgain, "btn_ls", "lasting");
  ASSERT_FALSE(lasting.is_null());
  EXPECT_EQ(askedCount("activity", "LastingLogin", 1), 1u);
  client.click(lasting, "btn_receive");
  ASSERT_FALSE(client.next("slides2").is_null());
  ASSERT_FALSE(throughSlides("received").is_null());
  EXPECT_EQ(askedCount("activity", "ReceiveLastingLogin", 1), 1u);
  nlohmann::json settled = client.next("receivedSettled");
  ASSERT_FALSE(settled.is_null());
  client.click(settled, "btn_close");
  EXPECT_FALSE(client.next("end").is_null());
}

}  // namespace
