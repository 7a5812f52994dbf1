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
  auto click = [&](const nlohmann::json& tree, const char* name) {
    ASSERT_TRUE(client.clickName(tree, name, error, "T")) << name << ": " << error;
  };
  auto next = [&](const char* name, const char* what) {
    nlohmann::json t = client.waitForDump(name);
    EXPECT_FALSE(t.is_null()) << what << client.log();
    return t;
  };

  click(lobby, "mc_Action_TEAMSERVER_BATTLE");
  nlohmann::json signup = next("signup", "the cross-server row opened no sign-up panel");
  ASSERT_FALSE(signup.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(signup, "btn_join"));
  click(signup, "btn_matchDetail");
  nlohmann::json bracket = next("bracket", "MATCHES opened no bracket");
  ASSERT_FALSE(bracket.is_null());
  click(bracket, "mc_betStatus9");
  nlohmann::json betting = next("betting", "the marker's bet button opened no betting screen");
  ASSERT_FALSE(betting.is_null());
  ASSERT_FALSE(world.gameRequests("crossServerBattle", "GetOdds").empty());
  EXPECT_EQ(world.gameRequests("crossServerBattle", "GetOdds")[0].params["Type"], "8");
  EXPECT_EQ(world.gameRequests("crossServerBattle", "GetOdds")[0].params["BattleId"], "41");
  click(betting, "btn_returnBtn");
  nlohmann::json again = next("again", "closing betting did not bring the bracket back");
  ASSERT_FALSE(again.is_null());
  click(again, "btn_close");
  nlohmann::json signup2 = next("signup2", "CLOSE did not bring the sign-up panel back");
  ASSERT_FALSE(signup2.is_null());
  click(signup2, "btn_return");
  nlohmann::json back = next("lobby", "no dump after BACK");
  ASSERT_FALSE(back.is_null());
  EXPECT_FALSE(WindowedClient::boundsOf(back, "TeamServerSignUpView")) << "the cross-server screen is closed";
  EXPECT_TRUE(WindowedClient::boundsOf(back, "mc_Action_TEAMSERVER_BATTLE"));
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
