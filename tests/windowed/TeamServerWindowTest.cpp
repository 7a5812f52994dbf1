#include <gtest/gtest.h>

#include <string>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

std::string scenario(const std::string& name) { return WindowedClient::scenario(name); }

// A script step of these runs: at most 20 s for the object, then the dump.
std::string step(const WindowedClient& client, const std::string& wait, const std::string& dump, int settleMs = 800) {
  return client.stepLines(wait, dump, 20000, settleMs);
}

// The script of a cross-server run in a window: the lobby, the row's
// sign-up panel (the dump "signup"), `between`, the sign-up panel again
// ("signup2") once `lastGone` has closed, and the lobby ("lobby") after
// its BACK.
std::string signUpRun(const WindowedClient& client, const std::string& between, const std::string& lastGone) {
  return client.scriptToLobby() + step(client, "TeamServerSignUpView", "signup") + between + "waitgone 20000 " +
         lastGone + "\n" + step(client, "TeamServerSignUpView", "signup2") +
         "waitgone 20000 TeamServerSignUpView\nwait 1500\n" + client.dumpLine("lobby");
}

// In a window: the lobby's cross-server row, the sign-up panel, its match
// details (the bracket), a quarter-final's bet button and the betting
// screen, back to the bracket, the sign-up panel and the lobby.
TEST(TeamServerWindow, ClicksTheRowTheBracketABetButtonAndBackToTheLobby) {
  testsupport::World world({scenario("default"), scenario("crossserver")});
  WindowedClient client;
  const std::string script =
      signUpRun(client,
                step(client, "mc_MatchPanel", "bracket") + step(client, "ts_pourMainUI", "betting") +
                    "waitgone 20000 ts_pourMainUI\n" + step(client, "mc_MatchPanel", "again"),
                "mc_MatchPanel");
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, {1280, 800});

  nlohmann::json signup =
      client.clickNext(lobby, "mc_Action_TEAMSERVER_BATTLE", "signup", "the cross-server row opened no sign-up panel");
  ASSERT_FALSE(signup.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(signup, "btn_join"));
  nlohmann::json bracket = client.clickNext(signup, "btn_matchDetail", "bracket", "MATCHES opened no bracket");
  ASSERT_FALSE(bracket.is_null());
  nlohmann::json betting =
      client.clickNext(bracket, "mc_betStatus9", "betting", "the marker's bet button opened no betting screen");
  ASSERT_FALSE(betting.is_null());
  ASSERT_FALSE(world.gameRequests("crossServerBattle", "GetOdds").empty());
  EXPECT_EQ(world.gameRequests("crossServerBattle", "GetOdds")[0].params["Type"], "8");
  EXPECT_EQ(world.gameRequests("crossServerBattle", "GetOdds")[0].params["BattleId"], "41");
  nlohmann::json again =
      client.clickNext(betting, "btn_returnBtn", "again", "closing betting did not bring the bracket back");
  ASSERT_FALSE(again.is_null());
  nlohmann::json signup2 =
      client.clickNext(again, "btn_close", "signup2", "CLOSE did not bring the sign-up panel back");
  ASSERT_FALSE(signup2.is_null());
  nlohmann::json back = client.clickNext(signup2, "btn_return", "lobby", "no dump after BACK");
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
  WindowedClient client;
  const std::string script =
      signUpRun(client,
                step(client, "mc_FactionMapView", "map", 1500) + step(client, "FactionPlayerBanner", "rank") +
                    step(client, "TeamServerBattleRewardInfo", "rewards") +
                    "waitgone 20000 TeamServerBattleRewardInfo\n" + step(client, "FactionPlayerBanner", "rank2") +
                    "waitgone 20000 ArenaView\nwait 800\n" + client.dumpLine("map2"),
                "mc_FactionMapView");
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, {1280, 800});
  // The list screen lies over the map: its own buttons.
  auto list = [&](const nlohmann::json& tree) {
    const nlohmann::json* screen = teamServerNode(tree, "ArenaView");
    EXPECT_NE(screen, nullptr);
    return screen ? *screen : nlohmann::json();
  };

  nlohmann::json signup =
      client.clickNext(lobby, "mc_Action_TEAMSERVER_BATTLE", "signup", "the cross-server row opened no sign-up panel");
  ASSERT_FALSE(signup.is_null());
  nlohmann::json map = client.clickNext(signup, "btn_join", "map", "JOIN opened no castle map");
  ASSERT_FALSE(map.is_null());
  nlohmann::json rank = client.clickNext(map, "btn_rank", "rank", "the map's RANK showed no rank list");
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
  nlohmann::json signup2 =
      client.clickNext(map2, "btn_return", "signup2", "the map's RETURN did not bring the sign-up panel back");
  ASSERT_FALSE(signup2.is_null());
  nlohmann::json back = client.clickNext(signup2, "btn_return", "lobby", "no dump after BACK");
  ASSERT_FALSE(back.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(back, "mc_Action_TEAMSERVER_BATTLE"));
  // The reward list came from the battle server, not the game server.
  EXPECT_EQ(world.gameRequests("crossServerBattle", "GetRewardList").size(), 0u);
  ASSERT_NE(world.battleServer(), nullptr);
  EXPECT_EQ(world.battleServer()->gameRequests("crossServerBattle", "GetRewardList").size(), 1u);
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
