#include <gtest/gtest.h>

#include <string>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

std::string scenario(const std::string& name) { return std::string(CARD_TEST_DATA_DIR) + "/world/" + name; }

// A player whose first map's team maze is open, in a window against the
// local world: MAP, the team-maze stage, the first tower, a new room (open to
// anyone) that
// the world's two mates join ready, DISSOLVE back into the hall, CLOSE to
// the towers, RETURN to the map and BACK to the lobby.
TEST(TeamMazeWindow, ClicksGoFromTheMapThroughTheTowersAndTheHallIntoARoomAndBack) {
  testsupport::World world({scenario("default"), scenario("teammaze")});
  ASSERT_TRUE(world.ok()) << world.error();
  WindowedClient client;
  CARD_START_DISPLAY(client, 1280, 720);
  const std::string script =
      client.scriptToLobby() + "waitfor 60000 StageView\nwait 1000\n" + client.dumpLine("map") +
      "waitfor 60000 TeamMazeMainView\nwait 800\n" + client.dumpLine("towers") +
      "waitfor 60000 JoinTeamView\nwait 800\n" + client.dumpLine("hall") + "waitfor 60000 mc_CreateTeamTips\nwait 500\n" +
      client.dumpLine("condition") +
      "waitfor 60000 TeamPrepareView\nwait 1200\n" + client.dumpLine("room") + "waitfor 60000 InfoView\nwait 500\n" +
      client.dumpLine("ask") + "waitgone 60000 TeamPrepareView\nwaitfor 60000 JoinTeamView\nwait 800\n" +
      client.dumpLine("hallAgain") + "waitgone 60000 JoinTeamView\nwait 800\n" + client.dumpLine("towersAgain") +
      "waitgone 60000 TeamMazeMainView\nwait 800\n" + client.dumpLine("mapAgain") +
      "waitgone 60000 StageView\nwait 1000\n" + client.dumpLine("lobbyAgain");
  std::string error;
  ASSERT_TRUE(client.start(WindowedClient::setArgs(world.clientSettings()), script, error)) << error << client.log();
  nlohmann::json lobby = client.clickToLobby({0, 0, 1280, 720}, error);
  ASSERT_FALSE(lobby.is_null()) << error << client.log();
  auto click = [&](const nlohmann::json& tree, const char* name) {
    ASSERT_TRUE(client.clickName(tree, name, error, "T")) << name << ": " << error;
  };
  auto next = [&](const char* dump, const char* why) {
    nlohmann::json t = client.waitForDump(dump);
    EXPECT_FALSE(t.is_null()) << why << client.log();
    return t;
  };

  click(lobby, "btn_map");
  nlohmann::json map = next("map", "the map button opened no map");
  click(map, "mc_StagePoint7");
  nlohmann::json towers = next("towers", "the team-maze stage showed no towers");
  click(towers, "mc_Tower0");
  nlohmann::json hall = next("hall", "the first tower opened no hall");
  click(hall, "btn_create");
  // The world's player is in a legion: the condition popup comes first.
  nlohmann::json condition = next("condition", "CREATE asked nothing");
  click(condition, "btn_noCnd");
  nlohmann::json room = next("room", "CREATE opened no room");
  EXPECT_TRUE(WindowedClient::boundsOf(room, "btnStart")) << "both mates are ready";
  click(room, "btn_Dissolve");
  nlohmann::json ask = next("ask", "DISSOLVE asked nothing");
  click(ask, "OK");
  nlohmann::json hallAgain = next("hallAgain", "dissolving left the hall");
  click(hallAgain, "btn_close");
  nlohmann::json towersAgain = next("towersAgain", "CLOSE did not leave the hall");
  click(towersAgain, "btn_return");
  nlohmann::json mapAgain = next("mapAgain", "RETURN did not close the towers");
  click(mapAgain, "btn_back");
  nlohmann::json back = next("lobbyAgain", "BACK did not leave the map");
  EXPECT_TRUE(WindowedClient::boundsOf(back, "MainView"));
  EXPECT_EQ(world.gameRequests("towerdup", "Show").size(), 1u);
}

}  // namespace
