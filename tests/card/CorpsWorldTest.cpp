#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "CorpsWorldChecks.h"
#include "support/WorldRun.h"

namespace {

// The real program, headless, against the local world's corps variant:
// from the lobby through the arena hub's legion button to the territory
// map, a legion head's sign-up list, a bid refused and one taken, a
// territory's battle entered as a fighter, the countdown, a first poll
// that finds no battle yet while the line-up changes come over the chat,
// the poll for the battle data, the replay on four lanes to the banner,
// the way back to the map at its place, the video list with a row
// replayed and a drag, and back to the lobby.
class CorpsWorld : public testsupport::WorldRun {
 protected:
  CorpsWorld() : WorldRun("corps-world") {}
  static size_t sent(const testsupport::World& w, const std::string& d) {
    return w.gameRequests("legionfight", d).size();
  }
};

const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 8000\nwait 300\nidle 15000\nwait 1500\nidle 8000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n"
    "expect MainView\n";

TEST_F(CorpsWorld, FromTheArenaHubThroughSignUpALineUpAReplayAndTheVideosBackToTheLobby) {
  testsupport::World world({scenario("default"), scenario("corps")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script =
      std::string(kToLobby) + "tapname btn_arena\nwait 500\nexpect ArenaUI\ntapname btn_legion\nidle 3000\nwait 500\n" +
      "expect corpsBattleMap\n" + dump("map") +
      // Territory 1 is open for sign-up: the list, then the bid popup.
      "tap 135 190\nidle 3000\nwait 300\nexpect popupBox_Sign\n" + dump("signup") + "tapname btn_sign\nwait 300\n" +
      "expect popupBox_Price\ntapname btn_sign\nwait 300\n" + dump("badbid") + "tap 480 320\nwait 300\n" +
      // Then a whole number: the legion is signed up.
      "tapname txt_input\nwait 100\ntype 15000\nwait 100\ntapname btn_sign\nidle 3000\nwait 500\n" +
      dump("signed") + "tap 480 320\nwait 500\n" +
      // Territory 3 is lining up: the fight popup, then the battle.
      "tap 272 483\nidle 3000\nwait 300\nexpect popupBox_Fight\n" + dump("fight") + "tapname btn_fight\nidle 3000\n" +
      "wait 700\nexpect corpsBattleView\n" + dump("lineup") +
      // The first poll finds no battle yet; the line-up changes come over
      // the chat meanwhile (one joins the defence, one leaves the attack).
      "waitfortext 60000 txt_num 6\nwait 1500\n" + dump("pushed") + "waitfor 60000 mc_Win\nwait 2500\n" +
      dump("banner") +
      "tap 480 320\nwait 300\ntapname btn_exitBattle\nidle 3000\nwait 800\nexpect corpsBattleMap\n" + dump("back") +
      "tapname btn_Video\nwait 300\ntap 272 483\nidle 3000\nwait 500\nexpect mc_CorpsBattleVideo\n" + dump("videos") +
      // The first row's PLAY replays its battle, which leads back to the list.
      "tap 795 65\nidle 60000\nwaitfor 60000 mc_FightResult\n" + dump("replay") +
      "tapname mc_FightResult\nidle 60000\nwait 1000\nwaitgone 10000 mc_FightResult\n" +
      "waitfor 10000 mc_CorpsBattleVideo\nwait 300\n" + dump("videosAgain") +
      // A drag that starts on the fourth row's PLAY scrolls and plays nothing.
      "drag 795 415 795 115 300\nwait 1500\n" +
      "tapname btn_return\nwait 300\n" + dump("listClosed") + "key back\nwait 300\n" + dump("backOnce") +
      "key back\nwait 500\nexpect ArenaUI\n" +
      "tapname btn_return\nwait 1000\nexpect MainView\n" + dump("lobby") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  EXPECT_GE(sent(world, "GetMapInfo"), 2u);
  EXPECT_NE(node(tree("map"), "mc_battle1"), nullptr);
  EXPECT_EQ(sent(world, "GetSignList"), 1u);
  EXPECT_NE(tree("signup").dump().find("Sea Hawks"), std::string::npos);
  EXPECT_NE(tree("badbid").dump().find("Please enter a whole number of coins above 0."), std::string::npos);
  ASSERT_EQ(sent(world, "Sign"), 1u) << "only the whole number went out";
  EXPECT_EQ(world.gameRequests("legionfight", "Sign")[0].params.at("Coins"), "15000");
  EXPECT_EQ(world.gameRequests("legionfight", "Sign")[0].params.at("Id"), "1");
  EXPECT_NE(tree("signed").dump().find("Your legion is signed up."), std::string::npos);
  EXPECT_EQ(text(tree("fight"), "txt_userName1"), "Night Owls");
  ASSERT_EQ(sent(world, "JoinFight"), 1u);
  EXPECT_EQ(world.gameRequests("legionfight", "JoinFight")[0].params.at("Type"), "1");
  EXPECT_NE(tree("lineup").dump().find("Rowan"), std::string::npos);
  corpsworld::expectLineUpPushed(tree("pushed"));
  EXPECT_GE(sent(world, "GetFightData"), 2u);
  const nlohmann::json banner = tree("banner");
  const nlohmann::json* win = node(banner, "mc_Win");
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(text(*win, "txt_Name"), "Night Owls");
  EXPECT_EQ(sent(world, "ExitFight"), 1u);
  EXPECT_EQ(sent(world, "GetFightVideos"), 1u);
  EXPECT_NE(tree("videos").dump().find("Iron Wolves"), std::string::npos);
  // The replay, and the list again; the drag over a PLAY played nothing.
  EXPECT_NE(node(tree("replay"), "mc_FightResult"), nullptr);
  EXPECT_EQ(world.gameRequests("replay", "Duel").size(), 1u);
  EXPECT_NE(node(tree("videosAgain"), "mc_CorpsBattleRecord"), nullptr);
  EXPECT_EQ(world.gameRequests("replay", "Duel").size(), 1u) << "a drag is no tap";
  EXPECT_EQ(world.gameRequests("pvp", "Replay").size(), 0u);
  EXPECT_EQ(node(tree("lobby"), "corpsBattleMap"), nullptr);
}

}  // namespace
