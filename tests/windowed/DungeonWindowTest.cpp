/*
 * Walks through the tower dungeon's screens by clicks in a window and checks that each one shows
 * its typical node. The client follows a script fixed before the start, which waits for a view and
 * dumps it under a name; the test clicks in that dump and then waits for the next. Each dump is
 * asserted before use, so a click that leads nowhere ends the test at that point with the client's
 * log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

// A player of level 32 (whose sweep is used) in a window against the local world: from the lobby's
// tower button into the dungeon's progress view, on to the layer list and
// its anger exchange, back, and to the day's ranking with its rank rewards.
TEST(DungeonWindow, ClicksGoFromTheLobbyThroughTheTowerDungeonsScreens) {
  // The second scenario supplies the dungeon player; the missing sweep button checked below
  // depends on its data.
  testsupport::World world({WindowedClient::scenario("default"), WindowedClient::scenario("dungeon")});
  WindowedClient client;
  // Closing the exchange is awaited by its disappearance, while the return from the layer list is
  // awaited by the progress view coming back. The names layers and layers2 keep the list's two
  // dumps apart.
  const std::string script = client.scriptToLobby() + "waitfor 60000 ProgressPreviewView\nwait 500\n" +
                             client.dumpLine("progress") + "waitfor 60000 StageSelectView\nwait 500\n" +
                             client.dumpLine("layers") + "waitfor 60000 ExchangeAngerView\nwait 500\n" +
                             client.dumpLine("anger") + "waitgone 60000 ExchangeAngerView\nwait 500\n" +
                             client.dumpLine("layers2") + "waitfor 60000 ProgressPreviewView\nwait 500\n" +
                             client.dumpLine("back") + "waitfor 60000 DailyRankView\nwait 500\n" +
                             client.dumpLine("daily") + "waitfor 60000 DungeonAwardView\nwait 500\n" +
                             client.dumpLine("rewards");
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, {1280, 720});

  client.click(lobby, "btn_dungeons");
  nlohmann::json progress = client.waitForDump("progress");
  ASSERT_FALSE(progress.is_null()) << "the tower button opened no dungeon" << client.log();
  EXPECT_TRUE(WindowedClient::boundsOf(progress, "mc_DungeonFloorMap"));
  // Means something only because the line before has shown that the dungeon's view is in this
  // dump; an empty dump would pass it too.
  EXPECT_FALSE(WindowedClient::boundsOf(progress, "btn_wipeOut")) << "this player's sweep is used";
  client.click(progress, "btn_continue");
  nlohmann::json layers = client.waitForDump("layers");
  ASSERT_FALSE(layers.is_null()) << "Continue opened no layer list" << client.log();
  EXPECT_TRUE(WindowedClient::boundsOf(layers, "mc_dungeonFightItem"));
  client.click(layers, "btn_anger");
  nlohmann::json anger = client.waitForDump("anger");
  ASSERT_FALSE(anger.is_null()) << "the anger button opened no exchange" << client.log();
  EXPECT_TRUE(WindowedClient::boundsOf(anger, "mc_anger0"));
  client.click(anger, "btn_returnBtn");
  nlohmann::json layers2 = client.waitForDump("layers2");
  ASSERT_FALSE(layers2.is_null()) << "the exchange's return did not close it" << client.log();
  // The exchange and the layer list both call their button btn_returnBtn. Clicking from layers2,
  // dumped after the exchange has gone, makes this the list's own.
  client.click(layers2, "btn_returnBtn");
  nlohmann::json back = client.waitForDump("back");
  ASSERT_FALSE(back.is_null()) << "the layer list's return did not lead back" << client.log();
  // The script waits only for the progress view to appear, so that the list has gone is checked
  // separately.
  EXPECT_FALSE(WindowedClient::boundsOf(back, "StageSelectView"));
  client.click(back, "btn_todayRank");
  nlohmann::json daily = client.waitForDump("daily");
  ASSERT_FALSE(daily.is_null()) << "no ranking" << client.log();
  EXPECT_TRUE(WindowedClient::boundsOf(daily, "mc_dungeonRankItem"));
  client.click(daily, "btn_rankReward");
  nlohmann::json rewards = client.waitForDump("rewards");
  ASSERT_FALSE(rewards.is_null()) << "no rank rewards" << client.log();
  EXPECT_TRUE(WindowedClient::boundsOf(rewards, "mc_dungeonAwardItem"));
  // Counted over the whole run: the rewards are asked for once, and none of the earlier screens
  // asks for them.
  EXPECT_EQ(world.gameRequests("dungeon", "GetAwardInfo").size(), 1u);
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
