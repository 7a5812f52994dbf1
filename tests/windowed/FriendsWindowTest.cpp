#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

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
  testsupport::World world({WindowedClient::scenario("default")});
  WindowedClient client;

  const std::string script =
      client.scriptToLobby() + "waitfor 60000 SocialView\nwait 800\n" + client.dumpLine("social") +
      "waitfor 60000 FriendMainView\nidle 60000\nwait 1500\n" + client.dumpLine("friends") +
      "waitfor 60000 FriendApplyView\nidle 60000\nwait 1500\n" + client.dumpLine("requests") +
      "waitfor 60000 FriendMainView\nidle 60000\nwait 1500\n" + client.dumpLine("agreed") +
      "waitgone 60000 FriendMainView\nwait 500\n" + client.dumpLine("back");
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, WindowedClient::LobbyStart(960, 640).alignedTo(""));
  client.click(lobby, "btn_friend");
  nlohmann::json social = client.waitForDump("social");
  ASSERT_FALSE(social.is_null()) << "the friend button opened no social page" << client.log();
  client.click(social, "friendMc");
  nlohmann::json friends = client.waitForDump("friends");
  ASSERT_FALSE(friends.is_null()) << "the friend button opened no friend list" << client.log();
  EXPECT_EQ(countOf(friends, "FriendItem"), 3u);
  client.click(friends, "btn_notification");
  nlohmann::json requests = client.waitForDump("requests");
  ASSERT_FALSE(requests.is_null()) << "the requests button opened nothing" << client.log();
  EXPECT_EQ(countOf(requests, "FriendItem"), 1u);
  client.click(requests, "FriendItem");
  client.click(requests, "btn_agree");
  nlohmann::json agreed = client.waitForDump("agreed");
  ASSERT_FALSE(agreed.is_null()) << "agreeing did not bring the friend list back" << client.log();
  EXPECT_EQ(countOf(agreed, "FriendItem"), 4u) << "the new friend joins the list";
  ASSERT_TRUE(testsupport::eventually([&] { return world.gameRequests("friend", "DealApply").size() == 1; }));
  client.click(agreed, "btn_returnBtn");
  nlohmann::json back = client.waitForDump("back");
  ASSERT_FALSE(back.is_null()) << client.log();
  EXPECT_EQ(countOf(back, "FriendMainView"), 0u) << "the return button left the friend screens";
  EXPECT_EQ(countOf(back, "MainView"), 1u);
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
