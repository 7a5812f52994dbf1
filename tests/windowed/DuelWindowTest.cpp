#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

std::string scenario(const std::string& name) { return std::string(CARD_TEST_DATA_DIR) + "/world/" + name; }

// A player's run in a window against the local world: from the lobby real
// clicks on the bar's menu and its FIGHT RECORDS open the fight record with
// the own summary and the battles; a row's replay button plays the recorded
// duel, a click on its result comes back to the same record, and RETURN
// goes to the lobby.
TEST(DuelWindow, ClicksOpenTheFightRecordReplayADuelAndComeBack) {
  testsupport::World world({scenario("default")});
  WindowedClient client;
  const std::string script = client.scriptToLobby() + "waitfor 60000 btn_vs\nwait 800\n" + client.dumpLine("menu") +
                             "waitfor 60000 FightRecordItemMc\nidle 60000\nwait 1000\n" + client.dumpLine("record") +
                             "waitfor 90000 mc_FightResult\nwait 1000\n" + client.dumpLine("result") +
                             "waitgone 60000 mc_FightResult\nwaitfor 60000 FightRecordItemMc\nwait 1000\n" +
                             client.dumpLine("back") + "waitgone 60000 FightRecordView\nwait 800\n" +
                             client.dumpLine("lobbyAgain");
  std::string error;
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, {1280, 800});
  auto click = [&](const nlohmann::json& tree, const char* name) {
    ASSERT_TRUE(client.clickName(tree, name, error, "T")) << name << ": " << error;
  };
  click(lobby, "btn_menu");
  nlohmann::json menu = client.waitForDump("menu");
  ASSERT_FALSE(menu.is_null()) << "the menu did not open" << client.log();
  click(menu, "btn_vs");
  nlohmann::json record = client.waitForDump("record");
  ASSERT_FALSE(record.is_null()) << "FIGHT RECORDS opened no fight record" << client.log();
  ASSERT_TRUE(WindowedClient::boundsOf(record, "FightRecordItemMeMc"));
  click(record, "btn_video");
  nlohmann::json result = client.waitForDump("result");
  ASSERT_FALSE(result.is_null()) << "the replay did not play to its result" << client.log();
  EXPECT_EQ(world.gameRequests("replay", "Duel").size(), 1u);
  click(result, "mc_FightResult");
  nlohmann::json back = client.waitForDump("back");
  ASSERT_FALSE(back.is_null()) << "the replay did not come back to the fight record" << client.log();
  click(back, "btn_return");
  nlohmann::json lobbyAgain = client.waitForDump("lobbyAgain");
  ASSERT_FALSE(lobbyAgain.is_null()) << client.log();
  EXPECT_TRUE(WindowedClient::boundsOf(lobbyAgain, "MainView"));
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

// From the lobby, real clicks on the map, a cleared stage and its panel's
// VIDEO list the stage's strategy replays; a row plays its replay, a click
// on the result comes back to the stage with the list open again, and the
// list's RETURN, the panel's and the map's BACK lead to the lobby.
TEST(DuelWindow, ClicksPlayAStagesReplayFromItsListAndGoBackToTheLobby) {
  testsupport::World world({scenario("default")});
  WindowedClient client;
  const std::string script =
      client.scriptToLobby() + "waitfor 60000 StageView\nwait 1000\n" + client.dumpLine("map") +
      "waitfor 60000 SelectStageView\nwait 800\n" + client.dumpLine("panel") +
      "waitfor 60000 StrategyInfo\nidle 60000\nwait 1000\n" + client.dumpLine("videos") +
      "waitfor 90000 mc_FightResult\nwait 1000\n" + client.dumpLine("result") +
      "waitgone 60000 mc_FightResult\nwaitfor 60000 StrategyInfo\nidle 60000\nwait 1000\n" +
      client.dumpLine("again") + "waitgone 60000 StageFightVideoView\nwait 800\n" + client.dumpLine("panelAgain") +
      "waitgone 60000 SelectStageView\nwait 800\n" + client.dumpLine("mapAgain") +
      "waitgone 60000 StageView\nwait 800\n" + client.dumpLine("lobbyAgain");
  std::string error;
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, {1280, 720});
  auto step = [&](const nlohmann::json& tree, const char* name, const char* next) {
    EXPECT_TRUE(client.clickName(tree, name, error, "T")) << name << ": " << error;
    nlohmann::json shown = client.waitForDump(next);
    EXPECT_FALSE(shown.is_null()) << "a click on " << name << " did not lead on to " << next << client.log();
    return shown;
  };
  nlohmann::json map = step(lobby, "btn_map", "map");
  ASSERT_FALSE(map.is_null());
  nlohmann::json panel = step(map, "mc_StagePoint1", "panel");
  ASSERT_FALSE(panel.is_null());
  nlohmann::json videos = step(panel, "btn_video", "videos");
  ASSERT_FALSE(videos.is_null());
  ASSERT_TRUE(WindowedClient::boundsOf(videos, "StrategyInfo"));
  EXPECT_EQ(world.gameRequests("mapstage", "GetVideo").size(), 1u);
  nlohmann::json result = step(videos, "StrategyInfo", "result");
  ASSERT_FALSE(result.is_null());
  EXPECT_EQ(world.gameRequests("replay", "Duel").size(), 1u);
  nlohmann::json again = step(result, "mc_FightResult", "again");
  ASSERT_FALSE(again.is_null());
  EXPECT_EQ(world.gameRequests("mapstage", "GetVideo").size(), 2u);
  nlohmann::json panelAgain = step(again, "btn_return", "panelAgain");
  ASSERT_FALSE(panelAgain.is_null());
  nlohmann::json mapAgain = step(panelAgain, "btn_back", "mapAgain");
  ASSERT_FALSE(mapAgain.is_null());
  nlohmann::json lobbyAgain = step(mapAgain, "btn_back", "lobbyAgain");
  ASSERT_FALSE(lobbyAgain.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(lobbyAgain, "MainView"));
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
