#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

// Waits (bounded) until the world has answered that many faction requests.
bool factionSent(const testsupport::World& world, const std::string& doValue, size_t n) {
  for (int i = 0; i < 600; ++i) {
    if (world.gameRequests("forceBattle", doValue).size() >= n) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

// The first node so named, depth first.
const nlohmann::json* firstNode(const nlohmann::json& n, const std::string& name) {
  if (!n.is_object()) return nullptr;
  if (n.value("name", "") == name) return &n;
  if (auto it = n.find("children"); it != n.end())
    for (const auto& c : *it)
      if (const nlohmann::json* found = firstNode(c, name)) return found;
  return nullptr;
}

// The faction battle while it is fought, in a window against the local
// world, with real clicks: the lobby's faction row, the sign-up's JOIN, the
// castle map fitted and at full size, a castle next to the player's and its
// ATTACK (the world answers with a move and the camp's push), the tools
// shop, the red camp's players, and back to the lobby.
TEST(FactionWindow, ClicksGoFromTheLobbysRowThroughTheMapAMoveTheToolsAndThePlayersBackToTheLobby) {
  testsupport::World world({WindowedClient::scenario("default"), WindowedClient::scenario("faction")});
  WindowedClient client;
  const std::string script =
      client.scriptToLobby() + client.stepLines("mc_SignUpPanel", "signup", 60000) +
      client.stepLines("mc_FactionMapView", "fitted", 60000, 1500) +
      client.stepLines("mc_Arrow", "chosenFitted", 60000, 500) + client.stepLines("btn_zoomIn", "full", 60000, 1500) +
      "waitfortext 60000 txt_leftNum 430\nwait 2500\n" + client.dumpLine("moved") +
      client.stepLines("mc_ToolsShop", "tools", 60000) + "waitgone 60000 mc_ToolsShop\nwait 800\n" +
      client.dumpLine("mapAgain") + client.stepLines("mc_FactionPlayersInfoView", "players", 60000) +
      "waitgone 60000 mc_FactionPlayersInfoView\nwait 800\n" + client.dumpLine("mapLast") +
      "waitgone 60000 FactionBattleView\nwait 1200\n" + client.dumpLine("lobbyAgain");
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, {1280, 800});

  client.click(lobby, "mc_Action_FACTION_BATTLE");
  client.click(client.next("signup", "the faction row opened no sign-up"), "btn_join");
  nlohmann::json fitted = client.next("fitted", "JOIN opened no castle map");
  EXPECT_EQ(world.gameRequests("forceBattle", "JoinCamp").size(), 1u);
  // Chosen on the fitted map, the castle's arrow and info panel stand side
  // by side at three times their own size (the map shows at 822/2272 by
  // 582/1280 of it); at full size they have their own size.
  client.click(fitted, "castle2");
  nlohmann::json chosen = client.next("chosenFitted", "a click on the castle next to the player's chose nothing");
  auto sizes = [](const nlohmann::json& tree, const char* zoom, double sx, double sy) {
    const auto arrow = WindowedClient::boundsOf(tree, "mc_Arrow");
    const auto info = WindowedClient::boundsOf(tree, "mc_mapPointInfo");
    ASSERT_TRUE(arrow && info) << zoom;
    EXPECT_NEAR(arrow->width, 67.5 * sx, 0.5) << zoom;
    EXPECT_NEAR(arrow->height, 78 * sy, 0.5) << zoom;
    EXPECT_NEAR(info->width, 200 * sx, 0.5) << zoom;
    EXPECT_NEAR(info->height, 52.5 * sy, 0.5) << zoom;
    EXPECT_GE(info->x, arrow->x + arrow->width) << zoom << ": the panel covers the arrow";
  };
  sizes(chosen, "fitted", 3 * 822.0 / 2272, 3 * 582.0 / 1280);
  client.click(chosen, "btn_zoomOut");
  nlohmann::json full = client.next("full", "FULL left the map fitted");
  sizes(full, "full size", 1, 1);
  client.click(full, "btn_attack");
  nlohmann::json moved = client.next("moved", "ATTACK brought no camp push");
  ASSERT_TRUE(factionSent(world, "Attack", 1));
  EXPECT_EQ(world.gameRequests("forceBattle", "Attack")[0].params.at("point"), "2");
  nlohmann::json tools = client.clickNext(moved, "btn_tools", "tools", "TOOLS opened no shop");
  EXPECT_NE(tools.dump().find("War Horn"), std::string::npos);
  client.click(tools, "btn_return");
  client.click(client.next("mapAgain", "BACK left the tools shop open"), "btn_faction1Info");
  nlohmann::json players = client.next("players", "RED opened no player list");
  EXPECT_NE(players.dump().find("Kit"), std::string::npos);
  client.click(players, "btn_return");
  client.click(client.next("mapLast", "BACK left the player list open"), "btn_return");
  nlohmann::json back = client.next("lobbyAgain", "BACK did not leave the map");
  EXPECT_TRUE(WindowedClient::boundsOf(back, "MainView"));
}

// The faction battle once it is over: the lobby's row opens the over panel,
// SHOP the mystery shop with an exchange asked and made, RANK the camp
// ranking on the arena's list screen, and BACK leads to the lobby again.
TEST(FactionWindow, ClicksGoFromTheOverPanelThroughTheMysteryShopAndTheRanksBackToTheLobby) {
  testsupport::World world({WindowedClient::scenario("default"), WindowedClient::scenario("faction"),
                            WindowedClient::scenario("factionover")});
  WindowedClient client;
  const std::string script =
      client.scriptToLobby() + client.stepLines("mc_OverPanel", "over", 60000) +
      client.stepLines("mc_MysteryShop", "shop", 60000) + client.stepLines("InfoView", "ask", 60000, 500) +
      "waitgone 60000 InfoView\nwaitfor 60000 TipView\nwaitfortext 60000 txt_stoneNum 4\nwait 800\n" +
      client.dumpLine("exchanged") + "waitgone 60000 TipView\nwait 800\n" + client.dumpLine("shopAgain") +
      "waitgone 60000 mc_MysteryShop\nwait 800\n" + client.dumpLine("overAgain") +
      client.stepLines("ArenaUI", "ranks", 60000) + "waitgone 60000 ArenaUI\nwait 800\n" + client.dumpLine("overLast") +
      "waitgone 60000 FactionBattleView\nwait 1200\n" + client.dumpLine("lobbyAgain");
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, {1280, 800});

  client.click(lobby, "mc_Action_FACTION_BATTLE");
  client.click(client.next("over", "the faction row opened no over panel"), "btn_shop");
  nlohmann::json shop = client.next("shop", "SHOP opened no mystery shop");
  // The first item of the chain is the open one.
  const nlohmann::json* first = firstNode(shop, "ExchangeItemBanner");
  ASSERT_NE(first, nullptr) << "the mystery shop shows no items";
  client.click(*first, "btn_exchange");
  client.click(client.next("ask", "EXCHANGE asked nothing"), "OK");
  nlohmann::json exchanged = client.next("exchanged", "the exchange left the stones as they were");
  ASSERT_TRUE(factionSent(world, "Exchange", 1));
  EXPECT_EQ(world.gameRequests("forceBattle", "Exchange")[0].params.at("ExchangeId"), "1");
  // The exchange's tip goes with a tap.
  client.click(exchanged, "TipView");
  client.click(client.next("shopAgain", "the exchange's tip stayed"), "btn_return");
  client.click(client.next("overAgain", "BACK left the mystery shop open"), "btn_rank");
  nlohmann::json ranks = client.next("ranks", "RANK showed no ranking");
  EXPECT_NE(ranks.dump().find("Bo"), std::string::npos);
  client.click(ranks, "btn_return");
  client.click(client.next("overLast", "BACK left the ranking open"), "btn_return");
  nlohmann::json back = client.next("lobbyAgain", "BACK did not leave the over panel");
  EXPECT_TRUE(WindowedClient::boundsOf(back, "MainView"));
}

}  // namespace
