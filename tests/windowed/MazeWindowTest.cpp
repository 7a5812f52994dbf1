#include <gtest/gtest.h>

#include <string>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

// A player who has beaten the first map's boss, in a window against the
// local world: the lobby's map, the map's maze entrance with its panel,
// EXPLORE into the maze's first layer, and BACK to the map.
TEST(MazeWindow, ClicksGoFromTheMapsMazeEntranceIntoTheMazeAndBack) {
  testsupport::World world({WindowedClient::scenario("default"), WindowedClient::scenario("maze")});
  WindowedClient client;
  const std::string script = client.scriptToLobby() + "waitfor 60000 StageView\nwait 1000\n" + client.dumpLine("map") +
                             "waitfor 60000 MazeUI\nwait 800\n" + client.dumpLine("panel") +
                             "waitfor 60000 MazeView\nwait 1000\n" + client.dumpLine("layer") + "wait 1500\n" +
                             client.dumpLine("back");
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, {1280, 720});

  client.click(lobby, "btn_map");
  nlohmann::json map = client.waitForDump("map");
  ASSERT_FALSE(map.is_null()) << "the map button opened no map" << client.log();
  client.click(map, "mc_StagePoint6");
  nlohmann::json panel = client.waitForDump("panel");
  ASSERT_FALSE(panel.is_null()) << "the maze entrance showed no maze panel" << client.log();
  client.click(panel, "btn_explore");
  nlohmann::json layer = client.waitForDump("layer");
  ASSERT_FALSE(layer.is_null()) << "EXPLORE opened no maze" << client.log();
  EXPECT_TRUE(WindowedClient::boundsOf(layer, "MazeGame"));
  EXPECT_EQ(world.gameRequests("maze", "Info").size(), 1u);
  client.click(layer, "btn_back");
  nlohmann::json back = client.waitForDump("back");
  ASSERT_FALSE(back.is_null()) << client.log();
  EXPECT_FALSE(WindowedClient::boundsOf(back, "MazeView")) << "BACK left the maze showing";
  EXPECT_TRUE(WindowedClient::boundsOf(back, "StageView"));
}

}  // namespace
