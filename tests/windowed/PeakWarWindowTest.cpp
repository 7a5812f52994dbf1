#include <gtest/gtest.h>

#include <string>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

std::string scenario(const std::string& name) { return std::string(CARD_TEST_DATA_DIR) + "/world/" + name; }

// In a window, with the peak war's test entrance on: the lobby's PEAK WAR
// row, the arena's prepare screen, its ranking, back, the watch list, and
// RETURN down the stack to the lobby.
TEST(PeakWarWindow, ClicksFromTheEventRowThroughPrepareRankingAndWatchListBackToTheLobby) {
  testsupport::World world({scenario("default"), scenario("peakwar")});
  ASSERT_TRUE(world.ok()) << world.error();
  WindowedClient client;
  CARD_START_DISPLAY(client, 1280, 720);
  const std::string script =
      client.scriptToLobby() + "waitfor 20000 PeakednessEntranceView\nwait 800\n" + client.dumpLine("entrance") +
      "waitfor 20000 PeakednessPrepareView\nwait 800\n" + client.dumpLine("prepare") +
      "waitfor 20000 OrderListView\nwait 800\n" + client.dumpLine("ranking") +
      "waitgone 20000 OrderListView\nwait 800\n" + client.dumpLine("prepare2") +
      "waitgone 20000 PeakednessPrepareView\nwait 800\n" + client.dumpLine("entrance2") +
      "waitfor 20000 PeakednessOnlookerView\nwait 800\n" + client.dumpLine("watch") +
      "waitgone 20000 PeakednessOnlookerView\nwait 800\n" + client.dumpLine("entrance3") +
      "waitgone 20000 PeakednessEntranceView\nwait 800\n" + client.dumpLine("lobby");
  std::vector<std::string> args = WindowedClient::setArgs(world.clientSettings());
  args.push_back("--set");
  args.push_back("peakwar_entrance=on");
  std::string error;
  ASSERT_TRUE(client.start(args, script, error)) << error << client.log();
  nlohmann::json lobby = client.clickToLobby({0, 0, 1280, 720}, error);
  ASSERT_FALSE(lobby.is_null()) << error << client.log();
  auto click = [&](const nlohmann::json& tree, const char* name) {
    ASSERT_TRUE(client.clickName(tree, name, error, "T")) << name << ": " << error;
  };
  auto next = [&](const char* name, const char* what) {
    nlohmann::json t = client.waitForDump(name);
    EXPECT_FALSE(t.is_null()) << what << client.log();
    return t;
  };

  click(lobby, "mc_Action_PEAK_WAR");
  nlohmann::json entrance = next("entrance", "the event row opened no peak war");
  ASSERT_FALSE(entrance.is_null());
  click(entrance, "btn_arena");
  nlohmann::json prepare = next("prepare", "no prepare screen");
  ASSERT_FALSE(prepare.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(prepare, "btn_match"));
  EXPECT_TRUE(WindowedClient::boundsOf(prepare, "mc_arena"));
  click(prepare, "btn_rank");
  nlohmann::json ranking = next("ranking", "no ranking");
  ASSERT_FALSE(ranking.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(ranking, "OrderListItem"));
  click(ranking, "btn_returnBtn");
  nlohmann::json prepare2 = next("prepare2", "RETURN left no prepare screen");
  ASSERT_FALSE(prepare2.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(prepare2, "PeakednessPrepareView"));
  click(prepare2, "btn_returnBtn");
  nlohmann::json entrance2 = next("entrance2", "RETURN left no entrance");
  ASSERT_FALSE(entrance2.is_null());
  click(entrance2, "btn_onlookers");
  nlohmann::json watch = next("watch", "no watch list");
  ASSERT_FALSE(watch.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(watch, "btn_onlooker"));
  click(watch, "btn_returnBtn");
  nlohmann::json entrance3 = next("entrance3", "RETURN left no entrance");
  ASSERT_FALSE(entrance3.is_null());
  click(entrance3, "btn_returnBtn");
  nlohmann::json back = next("lobby", "no lobby after RETURN");
  ASSERT_FALSE(back.is_null());
  EXPECT_FALSE(WindowedClient::boundsOf(back, "PeakednessEntranceView"));
  EXPECT_TRUE(WindowedClient::boundsOf(back, "mc_Action_PEAK_WAR"));
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
