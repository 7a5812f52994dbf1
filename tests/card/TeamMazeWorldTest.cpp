#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/WorldRun.h"
#include "support/world/TeamMazeHall.h"

namespace {

// The real program, headless, against the local world: from the lobby to
// the campaign map, its team-maze stage, the tower choice, a tower's hall,
// a new room that two scripted mates join ready, the start into the run's
// map, giving the run up, and back.
class TeamMazeWorld : public testsupport::WorldRun {
 protected:
  TeamMazeWorld() : WorldRun("teammaze-world") {}
  static bool shown(const nlohmann::json& t, const std::string& name) {
    const nlohmann::json* n = node(t, name);
    return n && n->value("visible", false);
  }
};

const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n"
    "expect MainView\n";

TEST_F(TeamMazeWorld, AStageOfTypeFourLeadsThroughTheTowersAndTheHallIntoARoomThatStarts) {
  testsupport::World world({scenario("default"), scenario("teammaze")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script =
      std::string(kToLobby) + "tapname btn_map\nidle 60000\nwait 500\nexpect StageView\n" +
      // The seventh point of the first map is the team maze's.
      "tapname mc_StagePoint7\nidle 60000\nwaitfor 20000 TeamMazeMainView\nwait 300\n" + dump("towers") +
      "tapname mc_Tower0\nwaitfor 20000 JoinTeamView\nwait 300\n" + dump("hall") +
      "tapname btn_create\nwait 300\ntapname btn_noCnd\nwaitfor 20000 TeamPrepareView\nwait 500\n" + dump("room") +
      "tapname btnStart\nidle 60000\nwaitfor 20000 TeamMazeMapView\nidle 60000\nwait 500\n" +
      // Giving the run up (QUIT, OK) closes the map onto the towers.
      "tapname btn_return\nwait 300\ntapname OK\nidle 60000\nwaitgone 20000 TeamMazeMapView\n"
      "waitfor 20000 TeamMazeMainView\nwait 300\n" + dump("back") +
      "tapname btn_return\nwaitgone 5000 TeamMazeMainView\n"
      "tapname btn_back\nidle 60000\nwait 1000\nexpect MainView\nquit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  nlohmann::json towers = tree("towers");
  EXPECT_EQ(text(towers, "txt_openTime"), "10:00 - 11:00  14:00 - 15:00  20:00 - 21:00  ");
  ASSERT_EQ(world.gameRequests("towerdup", "Show").size(), 2u);
  EXPECT_EQ(world.gameRequests("towerdup", "Show")[0].params.at("MapStageId"), "1");

  nlohmann::json hall = tree("hall");
  EXPECT_EQ(text(hall, "txt_Exp"), "600");

  // The room: the player leads, both mates are in and ready, so the start
  // shows; the start asked the game server for the run's team id.
  nlohmann::json room = tree("room");
  EXPECT_TRUE(shown(room, "mc_player1"));
  EXPECT_TRUE(shown(room, "mc_player2"));
  EXPECT_EQ(text(*node(room, "mc_player1"), "txt_name"), "Bo");
  EXPECT_TRUE(shown(*node(room, "mc_player2"), "mc_prepare"));
  EXPECT_TRUE(shown(room, "btnStart"));
  ASSERT_EQ(world.gameRequests("towerdup", "GetTeamId").size(), 1u);
  EXPECT_EQ(world.gameRequests("towerdup", "GetTeamId")[0].params.at("did"), "1");

  // The start opened the run: the quit went to the game server and, as
  // 2029, to the room; the tower list was asked again.
  EXPECT_EQ(world.gameRequests("towerdup", "Quit").size(), 1u);
  EXPECT_EQ(testsupport::TeamMazeHall::of(world)->received(2000), 1);
  EXPECT_EQ(testsupport::TeamMazeHall::of(world)->received(2009), 1);
  EXPECT_EQ(testsupport::TeamMazeHall::of(world)->received(2023), 1);
  EXPECT_EQ(testsupport::TeamMazeHall::of(world)->received(2029), 1);
}

}  // namespace
