#include <gtest/gtest.h>

#include <string>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

// In a window, with the peak war's test entrance on: the lobby's PEAK WAR
// row, the arena's prepare screen, its deck picker (a deck chosen by a
// tap on the wheel's bar), its ranking, the season rewards, back, the watch
// list, and RETURN down the stack to the lobby.
TEST(PeakWarWindow, ClicksFromTheEventRowThroughPrepareDecksRankingRewardsAndWatchListBackToTheLobby) {
  testsupport::World world({WindowedClient::scenario("default"), WindowedClient::scenario("peakwar")});
  WindowedClient client;
  const std::string script =
      client.scriptToLobby() + client.stepLines("PeakednessEntranceView", "entrance") +
      client.stepLines("PeakednessPrepareView", "prepare") + client.stepLines("menuSlide", "decks") +
      "waitgone 20000 menuSlide\nwait 800\n" + client.dumpLine("chosen") +
      client.stepLines("OrderListView", "ranking") + client.stepLines("OrderAwardView", "rewards") +
      "waitgone 20000 OrderAwardView\nwait 800\n" + client.dumpLine("ranking2") +
      "waitgone 20000 OrderListView\nwait 800\n" + client.dumpLine("prepare2") +
      "waitgone 20000 PeakednessPrepareView\nwait 800\n" + client.dumpLine("entrance2") +
      client.stepLines("PeakednessOnlookerView", "watch") + "waitgone 20000 PeakednessOnlookerView\nwait 800\n" +
      client.dumpLine("entrance3") + "waitgone 20000 PeakednessEntranceView\nwait 800\n" + client.dumpLine("lobby");
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script,
                      WindowedClient::LobbyStart(1280, 720).withArgs({"--set", "peakwar_entrance=on"}));

  client.click(lobby, "mc_Action_PEAK_WAR");
  client.click(client.next("entrance", "the event row opened no peak war"), "btn_arena");
  nlohmann::json prepare = client.next("prepare", "no prepare screen");
  EXPECT_TRUE(WindowedClient::boundsOf(prepare, "btn_match"));
  EXPECT_TRUE(WindowedClient::boundsOf(prepare, "mc_arena"));

  // The deck picker: the wheel opens on the battle deck; a tap on its bar
  // chooses the deck under it.
  const size_t asked = world.gameRequests("card", "SetDefalutGroup").size();
  client.click(prepare, "btn_changeGroup");
  client.click(client.next("decks", "the deck button opened no picker"), "menuBar");
  nlohmann::json chosen = client.next("chosen", "the tap on the wheel chose nothing");
  EXPECT_TRUE(WindowedClient::boundsOf(chosen, "PeakednessPrepareView"));
  EXPECT_GT(world.gameRequests("card", "SetDefalutGroup").size(), asked)
      << "the chosen deck goes to the server";

  nlohmann::json ranking = client.clickNext(chosen, "btn_rank", "ranking", "no ranking");
  EXPECT_TRUE(WindowedClient::boundsOf(ranking, "OrderListItem"));
  nlohmann::json rewards = client.clickNext(ranking, "btn_seasonRewards", "rewards", "no season rewards");
  EXPECT_TRUE(WindowedClient::boundsOf(rewards, "OrderAwardItem"));
  client.click(rewards, "btn_returnBtn");
  client.click(client.next("ranking2", "RETURN left no ranking"), "btn_returnBtn");
  nlohmann::json prepare2 = client.next("prepare2", "RETURN left no prepare screen");
  EXPECT_TRUE(WindowedClient::boundsOf(prepare2, "PeakednessPrepareView"));
  client.click(prepare2, "btn_returnBtn");
  client.click(client.next("entrance2", "RETURN left no entrance"), "btn_onlookers");
  nlohmann::json watch = client.next("watch", "no watch list");
  EXPECT_TRUE(WindowedClient::boundsOf(watch, "btn_onlooker"));
  client.click(watch, "btn_returnBtn");
  client.click(client.next("entrance3", "RETURN left no entrance"), "btn_returnBtn");
  nlohmann::json back = client.next("lobby", "no lobby after RETURN");
  EXPECT_FALSE(WindowedClient::boundsOf(back, "PeakednessEntranceView"));
  EXPECT_TRUE(WindowedClient::boundsOf(back, "mc_Action_PEAK_WAR"));
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
