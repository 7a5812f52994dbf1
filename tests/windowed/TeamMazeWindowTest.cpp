#include <gtest/gtest.h>

#include <string>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

// A player whose first map's team maze is open, in a window against the
// local world: MAP, the team-maze stage, the first tower, a new room (open to
// anyone) that
// the world's two mates join ready, DISSOLVE back into the hall, CLOSE to
// the towers, RETURN to the map and BACK to the lobby.
TEST(TeamMazeWindow, ClicksGoFromTheMapThroughTheTowersAndTheHallIntoARoomAndBack) {
  testsupport::World world({WindowedClient::scenario("default"), WindowedClient::scenario("teammaze")});
  WindowedClient client;
  const std::string script =
      client.scriptToLobby() + client.stepLines("StageView", "map", 60000, 1000) +
      client.stepLines("TeamMazeMainView", "towers", 60000) + client.stepLines("JoinTeamView", "hall", 60000) +
      client.stepLines("mc_CreateTeamTips", "condition", 60000, 500) +
      client.stepLines("TeamPrepareView", "room", 60000, 1200) + client.stepLines("InfoView", "ask", 60000, 500) +
      "waitgone 60000 TeamPrepareView\n" + client.stepLines("JoinTeamView", "hallAgain", 60000) +
      "waitgone 60000 JoinTeamView\nwait 800\n" + client.dumpLine("towersAgain") +
      "waitgone 60000 TeamMazeMainView\nwait 800\n" + client.dumpLine("mapAgain") +
      "waitgone 60000 StageView\nwait 1000\n" + client.dumpLine("lobbyAgain");
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, {1280, 720});

  client.click(lobby, "btn_map");
  client.click(client.next("map", "the map button opened no map"), "mc_StagePoint7");
  client.click(client.next("towers", "the team-maze stage showed no towers"), "mc_Tower0");
  client.click(client.next("hall", "the first tower opened no hall"), "btn_create");
  // The world's player is in a legion: the condition popup comes first.
  client.click(client.next("condition", "CREATE asked nothing"), "btn_noCnd");
  nlohmann::json room = client.next("room", "CREATE opened no room");
  EXPECT_TRUE(WindowedClient::boundsOf(room, "btnStart")) << "both mates are ready";
  client.click(room, "btn_Dissolve");
  client.click(client.next("ask", "DISSOLVE asked nothing"), "OK");
  client.click(client.next("hallAgain", "dissolving left the hall"), "btn_close");
  client.click(client.next("towersAgain", "CLOSE did not leave the hall"), "btn_return");
  client.click(client.next("mapAgain", "RETURN did not close the towers"), "btn_back");
  nlohmann::json back = client.next("lobbyAgain", "BACK did not leave the map");
  EXPECT_TRUE(WindowedClient::boundsOf(back, "MainView"));
  EXPECT_EQ(world.gameRequests("towerdup", "Show").size(), 1u);
}

}  // namespace
