/*
 * Drives one windowed client through a card sale, a meditation and a rune exchange, and checks at
 * the local world which requests each of them sent. A script fixed before the client starts names
 * the screen dumps in order, and the test clicks on what each dump shows and then waits for the
 * next one. The clicks must therefore follow the script's order, since a skipped or extra step
 * leaves the two waiting for different screens. Dumped trees prove what is on screen, while
 * request counts and parameters prove what the client asked for.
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

// Waits, at most timeoutMs of real time, until the world has had count
// requests of that script and "do".
bool waitForRequests(const testsupport::World& world, const char* script, const char* what, size_t count,
                     int timeoutMs = 20000) {
  // The steady clock keeps the limit right if the system time is changed. The count covers the
  // world's whole run, not just the time since this call, and a higher count also passes, so
  // callers that need an exact number check it afterwards.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < end) {
    if (world.gameRequests(script, what).size() >= count) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// The temple variant's player in a window: from the lobby's ENHANCE to the
// hub, its Sell button, the picker with a card marked and confirmed, the
// sale; back to the lobby, the TEMPLE, a meditation, the exchange with a
// rune exchanged, and back step by step to the lobby.
TEST(TempleWindow, ClicksSellACardFromTheHubThenMeditateAndExchangeAtTheTempleAndComeBack) {
  testsupport::World world(
      {WindowedClient::scenario("default"), WindowedClient::scenario("veteran"), WindowedClient::scenario("temple")});
  WindowedClient client;
  auto step = [&client](const char* waitName, const char* dumpName) {
    return client.stepLines(waitName, dumpName, 20000);
  };
  // A dump behind a step needs its object to appear, but the three behind a plain wait are taken
  // whatever is on screen. For those, the checks on closed screens further down show that the
  // click worked.
  const std::string script =
      client.scriptToLobby() + step("NewUpgradeMainView", "hub") + step("SellView", "sell") +
      step("SellSelectView", "picker") + step("img_selected", "marked") + step("StrengItem", "chosen") +
      step("NewUpgradeMainView", "hubAgain") + "wait 3000\n" + client.dumpLine("lobbyAgain") +
      step("MuseView", "temple") + step("photo_npc3", "meditated") + step("ExchangeView", "exchange") +
      step("img_selected", "selected") + step("TipView", "tip") + "wait 4000\n" + client.dumpLine("board") +
      "wait 4000\n" + client.dumpLine("lobby");
  std::string error;
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, {1280, 800});

  nlohmann::json hub = client.clickNext(lobby, "btn_enhance", "hub", "ENHANCE opened no hub");
  ASSERT_FALSE(hub.is_null());
  nlohmann::json sell = client.clickNext(hub, "btn_sell", "sell", "Sell opened no sell screen");
  ASSERT_FALSE(sell.is_null());
  EXPECT_FALSE(WindowedClient::boundsOf(sell, "NewUpgradeMainView")) << "the sell screen takes the hub's place";
  nlohmann::json picker = client.clickNext(sell, "btn_slectedCard", "picker", "the card button opened no picker");
  ASSERT_FALSE(picker.is_null());
  // The carousel's front card.
  ASSERT_TRUE(client.clickStage(120, 420, error, "T")) << error;
  nlohmann::json marked = client.next("marked", "the tap marked no card");
  ASSERT_FALSE(marked.is_null());
  nlohmann::json chosen =
      client.clickNext(marked, "btn_confirmButton", "chosen", "the confirmed card is not in the sale list");
  ASSERT_FALSE(chosen.is_null());
  ASSERT_TRUE(waitForRequests(world, "card", "GetSaleCoins", 1)) << "no price asked";
  // The sell button waits for the price of the choice; a player taps again.
  bool sold = false;
  // Up to four taps with 5 seconds each, so 20 seconds at most. The loop ends at the first sale
  // seen, so no tap follows a sale that has arrived.
  for (int attempt = 0; attempt < 4 && !sold; ++attempt) {
    client.click(chosen, "btn_sellButton");
    sold = waitForRequests(world, "card", "SellItems", 1, 5000);
  }
  ASSERT_TRUE(sold) << "no sale" << client.log();
  // The wait above returns on the first sale, so this pause lets a second one from an earlier tap
  // arrive before the exact count.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(world.gameRequests("card", "SellItems").size(), 1u) << "one sale";
  // Indexing is within bounds because sold is true only after at least one such request.
  EXPECT_EQ(world.gameRequests("card", "SellItems")[0].params["Cards"], "119");
  nlohmann::json hubAgain =
      client.clickNext(chosen, "btn_returnBtn", "hubAgain", "the sell screen's RETURN did not lead to the hub");
  ASSERT_FALSE(hubAgain.is_null());
  nlohmann::json lobbyAgain =
      client.clickNext(hubAgain, "btn_returnBtn", "lobbyAgain", "no dump after the hub's RETURN");
  ASSERT_FALSE(lobbyAgain.is_null());
  EXPECT_FALSE(WindowedClient::boundsOf(lobbyAgain, "NewUpgradeMainView")) << "the hub is closed";

  nlohmann::json temple = client.clickNext(lobbyAgain, "btn_temple", "temple", "TEMPLE opened no board");
  ASSERT_FALSE(temple.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(temple, "photo_npc2"));
  nlohmann::json meditated =
      client.clickNext(temple, "btn_muse", "meditated", "the meditation opened no further master");
  ASSERT_FALSE(meditated.is_null());
  ASSERT_EQ(world.gameRequests("muse", "Muse").size(), 1u);
  // The board showed photo_npc2 before the click, the request names master 2, and the script then
  // waited for photo_npc3.
  EXPECT_EQ(world.gameRequests("muse", "Muse")[0].params["NpcId"], "2");
  nlohmann::json exchange = client.clickNext(meditated, "btn_exchange", "exchange", "EXCHANGE opened no exchange");
  ASSERT_FALSE(exchange.is_null());
  // The first entry, beside its picture.
  ASSERT_TRUE(client.clickStage(400, 120, error, "T")) << error;
  nlohmann::json selected = client.next("selected", "the tap selected no entry");
  ASSERT_FALSE(selected.is_null());
  nlohmann::json tip = client.clickNext(selected, "btn_exchange", "tip", "the exchange showed no tip");
  ASSERT_FALSE(tip.is_null());
  ASSERT_EQ(world.gameRequests("muse", "Exchange").size(), 1u);
  EXPECT_EQ(world.gameRequests("muse", "Exchange")[0].params["RuneId"], "12");
  client.click(tip, "TipView");
  // The button's place comes from the tree dumped before the tip. The board is dumped 4 seconds
  // after the tip's dump, so closing the tip and this click must both take effect within that
  // time.
  nlohmann::json board = client.clickNext(selected, "btn_returnBtn", "board", "no dump after the exchange's RETURN");
  ASSERT_FALSE(board.is_null());
  EXPECT_FALSE(WindowedClient::boundsOf(board, "ExchangeView")) << "the exchange is closed";
  EXPECT_TRUE(WindowedClient::boundsOf(board, "MuseView"));
  nlohmann::json back = client.clickNext(board, "btn_returnBtn", "lobby", "no dump after the board's RETURN");
  ASSERT_FALSE(back.is_null());
  EXPECT_FALSE(WindowedClient::boundsOf(back, "MuseView")) << "the temple is closed";
  EXPECT_TRUE(WindowedClient::boundsOf(back, "btn_temple"));
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
