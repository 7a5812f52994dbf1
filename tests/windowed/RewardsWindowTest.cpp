/*
 * Opens three of the lobby's entries in turn and checks that each shows its screen and, for the
 * award box, the collection and the ranking, that the world was asked for the data. A script
 * prepared up front dumps each screen as it appears, and the clicks take their targets from those
 * dumps. The lobby is dumped just once, so its one dump serves all three entries.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

// In a window against the local world (its events variant, where both
// event rows stand in the list), with real clicks: the lobby's award box
// and back, the collection event and back, the point-exchange event with
// its greeting, its ranking and back to the lobby.
TEST(RewardsWindow, ClicksOpenTheAwardBoxTheCollectionAndThePointExchangeWithItsRanking) {
  testsupport::World world({WindowedClient::scenario("default"), WindowedClient::scenario("events")});
  WindowedClient client;
  std::string script = client.scriptToLobby() + "waitfor 20000 AwardView\nwait 1500\n" + client.dumpLine("box") +
                       "waitfor 20000 CardCollectView\nwait 1500\n" + client.dumpLine("collect") +
                       "waitfor 20000 DwarfShopPanel\nwait 1500\n" + client.dumpLine("greeting") +
                       "waitfor 30000 npcBitmap\nwait 800\n" + client.dumpLine("panel") +
                       "waitfor 20000 DwarfShop_RankPlayerInfoBar\nwait 1500\n" + client.dumpLine("ranks");
  // Writes back0 to back11, one about every 1.5 seconds; the count must match the loop at the end,
  // which waits for them by the same names.
  for (int i = 0; i < 12; ++i) script += "wait 1500\n" + client.dumpLine("back" + std::to_string(i));
  std::string error;
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, {1280, 800});

  client.click(lobby, "mc_Salary");
  nlohmann::json box = client.waitForDump("box");
  ASSERT_FALSE(box.is_null()) << "the award box opened nothing" << client.log();
  EXPECT_EQ(world.gameRequests("user", "GetUserSalary").size(), 1u);
  client.click(box, "btn_back");
  // The script makes no dump of the lobby here, so a fixed pause gives the box time to close
  // before the next click uses the old lobby positions.
  std::this_thread::sleep_for(std::chrono::milliseconds(800));

  client.click(lobby, "mc_Action_COLLECT");
  nlohmann::json collect = client.waitForDump("collect");
  ASSERT_FALSE(collect.is_null()) << "the collection icon opened nothing" << client.log();
  EXPECT_GE(world.gameRequests("collect", "GetCardInfo").size(), 1u);
  client.click(collect, "btn_close");
  std::this_thread::sleep_for(std::chrono::milliseconds(800));

  client.click(lobby, "mc_Action_DWARF_SHOP");
  nlohmann::json greeting = client.waitForDump("greeting");
  ASSERT_FALSE(greeting.is_null()) << "the point-exchange icon opened nothing" << client.log();
  // Each click moves the master's lines on, until the still picture stays.
  nlohmann::json panel;
  // At most eight clicks, each followed by up to 1.5 seconds of waiting for the dump. That is
  // longer than the 800 ms the script lets pass between seeing the picture and dumping it.
  for (int i = 0; i < 8 && panel.is_null(); ++i) {
    ASSERT_TRUE(client.clickStage(480, 300, error, "T")) << error;
    panel = client.waitForDump("panel", 1500);
  }
  ASSERT_FALSE(panel.is_null()) << "the greeting did not end" << client.log();
  client.click(panel, "btn_rank");
  nlohmann::json ranks = client.waitForDump("ranks");
  ASSERT_FALSE(ranks.is_null()) << "the rank button opened no ranking" << client.log();
  EXPECT_EQ(world.gameRequests("dwarfshop", "GetRanks").size(), 1u);
  client.click(ranks, "btn_return");
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  // Uses the dump taken before the ranking opened, as the panel is expected in the same place once
  // the ranking has closed.
  client.click(panel, "btn_close");
  bool backInLobby = false;
  // The first dumps may still show the event closing, so a look that fails only leads to the next
  // one. The lobby's icon alone is not enough: both event views must be gone in the same dump.
  for (int i = 0; i < 12 && !backInLobby; ++i) {
    nlohmann::json back = client.waitForDump("back" + std::to_string(i));
    ASSERT_FALSE(back.is_null()) << client.log();
    backInLobby = !WindowedClient::boundsOf(back, "DwarfShopPanel") && !WindowedClient::boundsOf(back, "ArenaView") &&
                  WindowedClient::boundsOf(back, "mc_Action_DWARF_SHOP");
  }
  EXPECT_TRUE(backInLobby) << "the event's close did not lead back to the lobby";
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
