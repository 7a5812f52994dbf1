#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "CorpsWorldChecks.h"
#include "support/ClientRun.h"
#include "support/WorldRun.h"

namespace {

using nlohmann::json;

// Two players of two legions in one local world, each a real program
// headless, from the lobby through the arena hub's legion button onto the
// territory map. Rowan's legion is one of the two lined up on territory 3:
// he enters its battle as a fighter. Sage's legion is neither: her popup
// offers only WATCH, and she follows the same battle. Both see the line-up
// change by the chat's pushes (one joins the defence, one leaves the
// attack), both see the four lanes play to the same winner's banner, and
// both go back to the map and the arena hub.
class CorpsDuoWorld : public testsupport::WorldRun {
 protected:
  CorpsDuoWorld() : WorldRun("corps-duo") {}

  std::string dumpAs(const std::string& who, const std::string& name) const { return dump(who + "-" + name); }
  json treeOf(const std::string& who, const std::string& name) const { return tree(who + "-" + name); }
};

// Waits are bounded and long: two sanitized clients start side by side on
// a machine that may be running the rest of the suite.
const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 8000\nwait 300\nidle 15000\nwait 1500\nidle 8000\n"
    "waitfor 120000 ActionView\ntapname btn_close\nwaitgone 30000 ActionView\nwait 2000\n"
    "expect MainView\n";

TEST_F(CorpsDuoWorld, OneFightsAndAnotherWatchesTheSameBattleAndBothSeeTheLineUpChangeByPush) {
  testsupport::World world({scenario("default"), scenario("corps"), scenario("corpsduo")});
  ASSERT_TRUE(world.ok()) << world.error();
  auto script = [this](const std::string& who, const std::string& button) {
    return std::string(kToLobby) + "tapname btn_arena\nidle 3000\nwaitfor 30000 ArenaUI\ntapname btn_legion\n" +
           "idle 3000\nwaitfor 30000 corpsBattleMap\nwait 500\ntap 272 483\nidle 3000\n" +
           "waitfor 30000 popupBox_Fight\nwait 300\n" + dumpAs(who, "popup") + "tapname " + button + "\nidle 3000\n" +
           "waitfor 30000 corpsBattleView\nwait 300\n" + dumpAs(who, "lineup") +
           "waitfortext 120000 txt_num 6\nwait 1500\n" + dumpAs(who, "pushed") +
           "waitfor 120000 mc_Win\nwait 2500\n" + dumpAs(who, "banner") +
           "tap 480 320\nwait 300\ntapname btn_exitBattle\nidle 3000\nwaitfor 30000 corpsBattleMap\nwait 500\n" +
           "key back\nidle 1000\nwaitfor 30000 ArenaUI\nwait 300\ntapname btn_return\nwaitfor 30000 MainView\n" +
           "wait 500\nquit\n";
  };
  auto fighterRun = testsupport::startClient(dir_, "fighter", world.clientSettings(), script("fighter", "btn_fight"));
  auto watcherRun =
      testsupport::startClient(dir_, "watcher", world.secondPlayerSettings(), script("watcher", "btn_watch"));
  const testsupport::ProcessResult f = fighterRun.get();
  const testsupport::ProcessResult w = watcherRun.get();
  ASSERT_EQ(f.exitCode, 0) << f.output;
  ASSERT_EQ(w.exitCode, 0) << w.output;

  // The fighter's legion is lined up there, the watcher's is not.
  EXPECT_NE(node(treeOf("fighter", "popup"), "btn_fight"), nullptr);
  EXPECT_EQ(node(treeOf("watcher", "popup"), "btn_fight"), nullptr);
  EXPECT_NE(node(treeOf("watcher", "popup"), "btn_watch"), nullptr);
  const auto joins = world.gameRequests("legionfight", "JoinFight", 1);
  const auto watches = world.gameRequests("legionfight", "JoinFight", 2);
  ASSERT_EQ(joins.size(), 1u);
  ASSERT_EQ(watches.size(), 1u);
  EXPECT_EQ(joins[0].params.at("Type"), "1");
  EXPECT_EQ(watches[0].params.at("Type"), "2");
  EXPECT_EQ(watches[0].params.at("Id"), "3");

  for (const std::string who : {"fighter", "watcher"}) {
    SCOPED_TRACE(who);
    const json lineup = treeOf(who, "lineup");
    ASSERT_NE(node(lineup, "leftCorpsPanel"), nullptr);
    EXPECT_EQ(text(*node(lineup, "leftCorpsPanel"), "txt_num"), "7");
    EXPECT_EQ(text(*node(lineup, "rightCorpsPanel"), "txt_num"), "5");
    // The pushes came while the battle was still lining up.
    corpsworld::expectLineUpPushed(treeOf(who, "pushed"));
    // The same battle to the same banner.
    const json banner = treeOf(who, "banner");
    const json* win = node(banner, "mc_Win");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(text(*win, "txt_Name"), "Night Owls");
  }
  EXPECT_GE(world.gameRequests("legionfight", "GetFightData", 1).size(), 2u);
  EXPECT_GE(world.gameRequests("legionfight", "GetFightData", 2).size(), 2u);
  EXPECT_EQ(world.gameRequests("legionfight", "ExitFight", 1).size(), 1u);
  EXPECT_EQ(world.gameRequests("legionfight", "ExitFight", 2).size(), 1u);
}

}  // namespace
