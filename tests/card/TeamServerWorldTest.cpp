#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/WorldRun.h"

namespace {

// The real program, headless, against the local world's cross-server
// variant, whose battle server is the world itself under /game/: the
// lobby's cross-server row, the sign-up panel, the bracket and back, the
// castle map on the battle server with the second chat, and back to the
// lobby.
class TeamServerWorld : public testsupport::WorldRun {
 protected:
  TeamServerWorld() : WorldRun("teamserver-world") {}
  static size_t sent(const testsupport::World& w, const std::string& doValue) {
    return w.gameRequests("crossServerBattle", doValue).size();
  }
};

const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 8000\nwait 300\nidle 15000\nwait 1500\nidle 8000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n"
    "expect MainView\n";

TEST_F(TeamServerWorld, FromTheLobbysRowThroughTheBracketAndTheBattleServersMapBackToTheLobby) {
  testsupport::World world({scenario("default"), scenario("crossserver")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script =
      std::string(kToLobby) + "tapname mc_Action_TEAMSERVER_BATTLE\nidle 3000\nwait 500\nexpect TeamServerSignUpView\n" +
      dump("signup") + "tapname btn_matchDetail\nidle 3000\nwait 500\nexpect mc_MatchPanel\n" + dump("bracket") +
      "tapname btn_close\nidle 3000\nwait 500\n" + dump("again") +
      "tapname btn_join\nidle 3000\nwait 1000\nidle 3000\nexpect mc_FactionMapView\n" + dump("map") +
      "tapname btn_return\nidle 3000\nwait 1000\nexpect TeamServerSignUpView\n" + dump("back") +
      "tapname btn_return\nwait 1000\nexpect MainView\n" + dump("lobby") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  EXPECT_GE(sent(world, "GetActStatus"), 3u);
  EXPECT_EQ(sent(world, "GetMatchInfos"), 1u);
  ASSERT_EQ(sent(world, "EnterBattle"), 1u);
  const auto enter = world.gameRequests("crossServerBattle", "EnterBattle")[0];
  EXPECT_EQ(enter.params.at("Sign"), "local-world-sign");
  EXPECT_EQ(enter.params.at("Time"), "1766000000");
  EXPECT_FALSE(enter.params.at("Uid").empty());
  EXPECT_GE(sent(world, "GetMapInfo"), 1u);
  EXPECT_EQ(world.gameRequests("forceBattle", "GetMapInfo").size(), 0u);
  EXPECT_EQ(text(tree("signup"), "txt_serverName"), "Ashvale");
  EXPECT_NE(node(tree("bracket"), "mc_MatchPanel"), nullptr);
  EXPECT_EQ(node(tree("lobby"), "TeamServerBattleView"), nullptr);
}

}  // namespace
