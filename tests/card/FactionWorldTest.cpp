#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/WorldRun.h"

namespace {

using nlohmann::json;

// The real program, headless, against the local world's faction variant:
// the lobby's faction row, the sign-up, the map fitted and at full size, a
// move to the next castle with the camp's push that follows it, the tools
// shop, the camp's players and back to the lobby.
class FactionWorld : public testsupport::WorldRun {
 protected:
  FactionWorld() : WorldRun("faction-world") {}
  size_t sent(const testsupport::World& w, const std::string& doValue) {
    return w.gameRequests("forceBattle", doValue).size();
  }
};

const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 8000\nwait 300\nidle 15000\nwait 1500\nidle 8000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n"
    "expect MainView\n";

TEST_F(FactionWorld, FromTheLobbysRowThroughSignUpTheMapAMoveTheToolsAndThePlayersBackToTheLobby) {
  testsupport::World world({scenario("default"), scenario("faction")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script =
      std::string(kToLobby) + dump("start") +
      "tapname mc_Action_FACTION_BATTLE\nidle 3000\nwait 500\nexpect mc_SignUpPanel\n" + dump("signup") +
      "tapname btn_join\nidle 3000\nwait 500\nexpect mc_FactionMapView\n" + dump("fitted") +
      "tapname btn_zoomOut\nwait 1000\n" + dump("full") + "tapname castle2\nwait 300\n" + dump("chosen") +
      "tapname btn_attack\nidle 3000\nwait 2000\nidle 3000\n" + dump("moved") +
      "tapname btn_tools\nidle 3000\nwait 500\nexpect mc_ToolsShop\n" + dump("tools") +
      "tapname btn_return\nwait 500\ntapname btn_faction1Info\nidle 3000\nwait 500\nexpect "
      "mc_FactionPlayersInfoView\n" +
      dump("players") + "tapname btn_return\nwait 500\ntapname btn_zoomIn\nwait 500\n" + dump("refitted") +
      "tapname btn_return\nwait 1000\nexpect MainView\n" + dump("lobby") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  EXPECT_EQ(sent(world, "GetStatus"), 1u);
  EXPECT_EQ(sent(world, "JoinCamp"), 1u);
  EXPECT_GE(sent(world, "GetMapInfo"), 1u);
  EXPECT_EQ(text(tree("signup"), "txt_factionName1"), "Red Keep");
  EXPECT_NE(node(tree("fitted"), "btn_zoomOut"), nullptr);
  EXPECT_NE(node(tree("full"), "btn_zoomIn"), nullptr);
  EXPECT_NE(node(tree("chosen"), "btn_attack"), nullptr);
  ASSERT_EQ(sent(world, "Attack"), 1u);
  const auto attacks = world.gameRequests("forceBattle", "Attack");
  EXPECT_EQ(attacks[0].params.at("point"), "2");
  // The camp's push after the move: red has taken castle 3 and has 430 stones.
  EXPECT_EQ(text(tree("moved"), "txt_leftNum"), "430");
  EXPECT_EQ(sent(world, "GetProps"), 1u);
  EXPECT_NE(tree("tools").dump().find("War Horn"), std::string::npos);
  EXPECT_EQ(sent(world, "GetCampUsers"), 1u);
  EXPECT_EQ(text(tree("players"), "txt_faction1Num"), "14");
  EXPECT_EQ(node(tree("lobby"), "FactionBattleView"), nullptr);
  // The home chat's tip goes with the map: on its overlay, 100 units right
  // while the map is fitted, at the left edge at full size, and back at the
  // lobby's edge once the battle has closed.
  auto tipX = [&](const std::string& dumpName, const char* in) {
    const json t = tree(dumpName);
    const json* holder = node(t, in);
    const json* tip = holder ? node(*holder, "chatTip") : nullptr;
    return tip ? (*tip)["bounds"][0].get<double>() : -1000.0;
  };
  const double edge = tipX("start", "MainView");
  ASSERT_GT(edge, -1000.0);
  EXPECT_DOUBLE_EQ(tipX("fitted", "factionBattleMapView"), edge + 100);
  EXPECT_DOUBLE_EQ(tipX("full", "factionBattleMapView"), edge);
  EXPECT_DOUBLE_EQ(tipX("refitted", "factionBattleMapView"), edge + 100);
  EXPECT_DOUBLE_EQ(tipX("lobby", "MainView"), edge);
}

// The camp's push after a move is on the chat socket before the move's
// answer leaves the world, and the client handles it before that answer:
// once the answer is in, the screen shows the push too, without waiting,
// even when the chat server's own thread is slow to write.
TEST_F(FactionWorld, AMovesPushIsShownWithItsAnswerThoughTheChatServerIsSlowToWrite) {
  testsupport::World world({scenario("default"), scenario("faction")});
  ASSERT_TRUE(world.ok()) << world.error();
  world.delayChatWrites(300);
  const std::string script = std::string(kToLobby) +
                             "tapname mc_Action_FACTION_BATTLE\nidle 3000\nwait 500\nexpect mc_SignUpPanel\n"
                             "tapname btn_join\nidle 3000\nwait 500\nexpect mc_FactionMapView\n"
                             "tapname btn_zoomOut\nwait 1000\ntapname castle2\nwait 300\n" +
                             dump("before") + "tapname btn_attack\nidle 3000\n" + dump("answered") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(sent(world, "Attack"), 1u);
  EXPECT_EQ(text(tree("before"), "txt_leftNum"), "420");
  EXPECT_EQ(text(tree("answered"), "txt_leftNum"), "430");
}

}  // namespace
