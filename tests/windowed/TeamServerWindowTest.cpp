#include <gtest/gtest.h>

#include <string>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

std::string scenario(const std::string& name) { return std::string(CARD_TEST_DATA_DIR) + "/world/" + name; }

// In a window: the lobby's cross-server row, the sign-up panel, its match
// details (the bracket), a quarter-final's bet button and the betting
// screen, back to the bracket, the sign-up panel and the lobby.
TEST(TeamServerWindow, ClicksTheRowTheBracketABetButtonAndBackToTheLobby) {
  testsupport::World world({scenario("default"), scenario("crossserver")});
  ASSERT_TRUE(world.ok()) << world.error();
  WindowedClient client;
  CARD_START_DISPLAY(client, 1280, 800);
  const std::string script =
      client.scriptToLobby() + "waitfor 20000 TeamServerSignUpView\nwait 800\n" + client.dumpLine("signup") +
      "waitfor 20000 mc_MatchPanel\nwait 800\n" + client.dumpLine("bracket") +
      "waitfor 20000 ts_pourMainUI\nwait 800\n" + client.dumpLine("betting") +
      "waitgone 20000 ts_pourMainUI\nwaitfor 20000 mc_MatchPanel\nwait 800\n" + client.dumpLine("again") +
      "waitgone 20000 mc_MatchPanel\nwaitfor 20000 TeamServerSignUpView\nwait 800\n" + client.dumpLine("signup2") +
      "waitgone 20000 TeamServerSignUpView\nwait 1500\n" + client.dumpLine("lobby");
  std::string error;
  ASSERT_TRUE(client.start(WindowedClient::setArgs(world.clientSettings()), script, error)) << error << client.log();
  nlohmann::json lobby = client.clickToLobby({0, 0, 1280, 800}, error);
  ASSERT_FALSE(lobby.is_null()) << error << client.log();

  client.click(lobby, "mc_Action_TEAMSERVER_BATTLE");
  nlohmann::json signup = client.next("signup", "the cross-server row opened no sign-up panel");
  ASSERT_FALSE(signup.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(signup, "btn_join"));
  client.click(signup, "btn_matchDetail");
  nlohmann::json bracket = client.next("bracket", "MATCHES opened no bracket");
  ASSERT_FALSE(bracket.is_null());
  client.click(bracket, "mc_betStatus9");
  nlohmann::json betting = client.next("betting", "the marker's bet button opened no betting screen");
  ASSERT_FALSE(betting.is_null());
  ASSERT_FALSE(world.gameRequests("crossServerBattle", "GetOdds").empty());
  EXPECT_EQ(world.gameRequests("crossServerBattle", "GetOdds")[0].params["Type"], "8");
  EXPECT_EQ(world.gameRequests("crossServerBattle", "GetOdds")[0].params["BattleId"], "41");
  client.click(betting, "btn_returnBtn");
  nlohmann::json again = client.next("again", "closing betting did not bring the bracket back");
  ASSERT_FALSE(again.is_null());
  client.click(again, "btn_close");
  nlohmann::json signup2 = client.next("signup2", "CLOSE did not bring the sign-up panel back");
  ASSERT_FALSE(signup2.is_null());
  client.click(signup2, "btn_return");
  nlohmann::json back = client.next("lobby", "no dump after BACK");
  ASSERT_FALSE(back.is_null());
  EXPECT_FALSE(WindowedClient::boundsOf(back, "TeamServerSignUpView")) << "the cross-server screen is closed";
  EXPECT_TRUE(WindowedClient::boundsOf(back, "mc_Action_TEAMSERVER_BATTLE"));
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

// The first visible node of that name in a dumped tree, to click inside
// one screen of several on top of each other.
const nlohmann::json* teamServerNode(const nlohmann::json& n, const std::string& name) {
  if (!n.is_object() || !n.value("visible", false)) return nullptr;
  if (n.value("name", "") == name) return &n;
  if (auto it = n.find("children"); it != n.end())
    for (const auto& c : *it)
      if (const nlohmann::json* found = teamServerNode(c, name)) return found;
  return nullptr;
}

// In a window: JOIN onto the castle map on the battle server, its rank
// list, the win-and-loss rewards, back to the rank list and the map, and
// through the sign-up panel to the lobby.
TEST(TeamServerWindow, ClicksTheMapsRankAndRewardListsAndBackToTheLobby) {
  testsupport::World world({scenario("default"), scenario("crossserver")});
  ASSERT_TRUE(world.ok()) << world.error();
  WindowedClient client;
  CARD_START_DISPLAY(client, 1280, 800);
  const std::string script =
      client.scriptToLobby() + "waitfor 20000 TeamServerSignUpView\nwait 800\n" + client.dumpLine("signup") +
      "waitfor 20000 mc_FactionMapView\nwait 1500\n" + client.dumpLine("map") +
      "waitfor 20000 FactionPlayerBanner\nwait 800\n" + client.dumpLine("rank") +
      "waitfor 20000 TeamServerBattleRewardInfo\nwait 800\n" + client.dumpLine("rewards") +
      "waitgone 20000 TeamServerBattleRewardInfo\nwaitfor 20000 FactionPlayerBanner\nwait 800\n" +
      client.dumpLine("rank2") + "waitgone 20000 ArenaView\nwait 800\n" + client.dumpLine("map2") +
      "waitgone 20000 mc_FactionMapView\nwaitfor 20000 TeamServerSignUpView\nwait 800\n" +
      client.dumpLine("signup2") + "waitgone 20000 TeamServerSignUpView\nwait 1500\n" + client.dumpLine("lobby");
  std::string error;
  ASSERT_TRUE(client.start(WindowedClient::setArgs(world.clientSettings()), script, error)) << error << client.log();
  nlohmann::json lobby = client.clickToLobby({0, 0, 1280, 800}, error);
  ASSERT_FALSE(lobby.is_null()) << error << client.log();
  // The list screen lies over the map: its own buttons.
  auto list = [&](const nlohmann::json& tree) {
    const nlohmann::json* screen = teamServerNode(tree, "ArenaView");
    EXPECT_NE(screen, nullptr);
    return screen ? *screen : nlohmann::json();
  };

  client.click(lobby, "mc_Action_TEAMSERVER_BATTLE");
  nlohmann::json signup = client.next("signup", "the cross-server row opened no sign-up panel");
  ASSERT_FALSE(signup.is_null());
  client.click(signup, "btn_join");
  nlohmann::json map = client.next("map", "JOIN opened no castle map");
  ASSERT_FALSE(map.is_null());
  client.click(map, "btn_rank");
  nlohmann::json rank = client.next("rank", "the map's RANK showed no rank list");
  ASSERT_FALSE(rank.is_null());
  client.click(list(rank), "btn_WinAndLoseReward");
  nlohmann::json rewards = client.next("rewards", "WIN & LOSS showed no reward list");
  ASSERT_FALSE(rewards.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(rewards, "mc_rewardKind"));
  client.click(list(rewards), "btn_return");
  nlohmann::json rank2 = client.next("rank2", "back from the rewards did not show the rank list");
  ASSERT_FALSE(rank2.is_null());
  client.click(list(rank2), "btn_return");
  nlohmann::json map2 = client.next("map2", "back from the rank list did not show the map");
  ASSERT_FALSE(map2.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(map2, "mc_FactionMapView"));
  client.click(map2, "btn_return");
  nlohmann::json signup2 = client.next("signup2", "the map's RETURN did not bring the sign-up panel back");
  ASSERT_FALSE(signup2.is_null());
  client.click(signup2, "btn_return");
  nlohmann::json back = client.next("lobby", "no dump after BACK");
  ASSERT_FALSE(back.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(back, "mc_Action_TEAMSERVER_BATTLE"));
  // The reward list came from the battle server, not the game server.
  EXPECT_EQ(world.gameRequests("crossServerBattle", "GetRewardList").size(), 0u);
  ASSERT_NE(world.battleServer(), nullptr);
  EXPECT_EQ(world.battleServer()->gameRequests("crossServerBattle", "GetRewardList").size(), 1u);
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
