#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

std::string scenario(const std::string& name) { return std::string(CARD_TEST_DATA_DIR) + "/world/" + name; }

// Counts the visible objects so named.
size_t countOf(const nlohmann::json& n, const std::string& name) {
  if (!n.is_object() || !n.value("visible", false)) return 0;
  size_t count = n.value("name", "") == name ? 1 : 0;
  if (auto it = n.find("children"); it != n.end())
    for (const auto& c : *it) count += countOf(c, name);
  return count;
}

// A player's run in a window against the local world: from the lobby the
// bar's friend button opens the social page and its friend button the friend list, its requests button the
// request waiting there; choosing the row and agreeing brings the list back
// with the new friend, and the return button leaves for the lobby.
TEST(FriendsWindow, ClicksGoFromTheLobbyToTheFriendsTheRequestsAnAgreementAndBack) {
  testsupport::World world({scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  WindowedClient client;
  CARD_START_DISPLAY(client, 960, 640);

  const std::string script =
      "waitfor 60000 CardMain\n" + client.dumpLine("opened") + "waitfor 60000 logoImg_pushTxt\n" +
      client.dumpLine("logo") + "waitfor 60000 btn_agree\n" + client.dumpLine("terms") + "waitfor 60000 btn_udid\n" +
      client.dumpLine("login") + "waitfor 120000 MainView\n" + client.activitiesLines() + "wait 2000\n" +
      client.dumpLine("lobby") + "waitfor 60000 SocialView\nwait 800\n" + client.dumpLine("social") +
      "waitfor 60000 FriendMainView\nidle 60000\nwait 1500\n" + client.dumpLine("friends") +
      "waitfor 60000 FriendApplyView\nidle 60000\nwait 1500\n" + client.dumpLine("requests") +
      "waitfor 60000 FriendMainView\nidle 60000\nwait 1500\n" + client.dumpLine("agreed") +
      "waitgone 60000 FriendMainView\nwait 500\n" + client.dumpLine("back");
  std::vector<std::string> args = WindowedClient::setArgs(world.clientSettings());
  std::string error;
  ASSERT_TRUE(client.start(args, script, error)) << error << client.log();
  ASSERT_FALSE(client.waitForDump("opened").is_null()) << client.log();
  ASSERT_TRUE(client.resizeWindow({0, 0, 960, 640})) << client.log();
  auto click = [&](const nlohmann::json& tree, const char* name) {
    ASSERT_TRUE(client.clickName(tree, name, error)) << error;
  };
  ASSERT_FALSE(client.waitForDump("logo").is_null()) << client.log();
  ASSERT_TRUE(client.clickStage(480, 320, error)) << error;
  nlohmann::json terms = client.waitForDump("terms");
  ASSERT_FALSE(terms.is_null()) << client.log();
  click(terms, "btn_agree");
  nlohmann::json login = client.waitForDump("login");
  ASSERT_FALSE(login.is_null()) << client.log();
  click(login, "btn_udid");
  nlohmann::json activities = client.waitForDump("activities", 40000);
  ASSERT_FALSE(activities.is_null()) << "the login opened no activities panel" << client.log();
  click(activities, "btn_close");

  nlohmann::json lobby = client.waitForDump("lobby", 120000);
  ASSERT_FALSE(lobby.is_null()) << "the login did not reach the lobby" << client.log();
  click(lobby, "btn_friend");
  nlohmann::json social = client.waitForDump("social");
  ASSERT_FALSE(social.is_null()) << "the friend button opened no social page" << client.log();
  click(social, "friendMc");
  nlohmann::json friends = client.waitForDump("friends");
  ASSERT_FALSE(friends.is_null()) << "the friend button opened no friend list" << client.log();
  EXPECT_EQ(countOf(friends, "FriendItem"), 3u);
  click(friends, "btn_notification");
  nlohmann::json requests = client.waitForDump("requests");
  ASSERT_FALSE(requests.is_null()) << "the requests button opened nothing" << client.log();
  EXPECT_EQ(countOf(requests, "FriendItem"), 1u);
  click(requests, "FriendItem");
  click(requests, "btn_agree");
  nlohmann::json agreed = client.waitForDump("agreed");
  ASSERT_FALSE(agreed.is_null()) << "agreeing did not bring the friend list back" << client.log();
  EXPECT_EQ(countOf(agreed, "FriendItem"), 4u) << "the new friend joins the list";
  ASSERT_TRUE(testsupport::eventually([&] { return world.gameRequests("friend", "DealApply").size() == 1; }));
  click(agreed, "btn_returnBtn");
  nlohmann::json back = client.waitForDump("back");
  ASSERT_FALSE(back.is_null()) << client.log();
  EXPECT_EQ(countOf(back, "FriendMainView"), 0u) << "the return button left the friend screens";
  EXPECT_EQ(countOf(back, "MainView"), 1u);
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
