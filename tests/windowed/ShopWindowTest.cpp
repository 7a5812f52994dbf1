#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

using Screen = testsupport::WindowScreen;

const Screen kScreens[] = {
    {"Wide16x9", 1280, 720, "T"},
    {"Square4x3", 1024, 768, "L"},
};

class ShopWindow : public ::testing::TestWithParam<Screen> {};

// A player's shopping in a window against the local world: the lobby's
// shop button, a pack bought, its five cards revealed one click each, the
// result list and back to the shop; then the recharge screen, its MyCard
// tab and card window, and back to a freshly listed shop.
TEST_P(ShopWindow, ClicksBuyAPackRevealItListItAndOpenTheRechargeScreen) {
  const Screen& screen = GetParam();
  testsupport::World world({WindowedClient::scenario("default")});
  WindowedClient client;

  const std::string script =
      client.scriptToLobby() + "waitfor 60000 goods_1\nwait 1000\n" + client.dumpLine("shop") +
      "waitfor 60000 ItemSkillView\nwait 300\n" + client.dumpLine("reveal") + "waitfor 90000 ShopResultView\n" +
      client.dumpLine("result") + "waitgone 60000 ShareView\nwait 300\n" + client.dumpLine("shared") +
      "waitgone 60000 ShopResultView\nwait 300\n" + client.dumpLine("shop2") +
      "waitfor 90000 AndroidPayView\nwait 800\n" + client.dumpLine("recharge") +
      "waitfor 60000 product_mycard_150\nwait 500\n" + client.dumpLine("mycardTab") +
      "waitfor 60000 MyCardPayView\nwait 300\n" + client.dumpLine("mycard") +
      "waitgone 60000 MyCardPayView\nwait 300\n" + client.dumpLine("mycardTab2");
  std::string error;
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script,
                      WindowedClient::LobbyStart(screen.width, screen.height).alignedTo(screen.align));
  auto pause = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
  client.click(lobby, "btn_mall");

  nlohmann::json shop = client.waitForDump("shop");
  ASSERT_FALSE(shop.is_null()) << "the shop button opened no shop" << client.log();
  for (const char* row : {"goods_1", "goods_2", "goods_3", "btn_buy", "btn_recharge"})
    EXPECT_TRUE(WindowedClient::boundsOf(shop, row)) << row;
  client.click(shop, "goods_1");
  pause(300);
  client.click(shop, "btn_buy");

  nlohmann::json reveal = client.waitForDump("reveal");
  ASSERT_FALSE(reveal.is_null()) << "buying revealed nothing" << client.log();
  // A click shows the next card once the last one has faded in; the five
  // cards take five clicks, and the list follows. Clicks go on, one at a
  // time, until it does.
  nlohmann::json result = client.clickUntilDump(200, 320, "result", error, screen.align, 1500, 90000);
  ASSERT_FALSE(result.is_null()) << "the clicks did not end the reveal: " << error << client.log();
  EXPECT_TRUE(WindowedClient::boundsOf(result, "ShopListItem"));
  EXPECT_TRUE(WindowedClient::boundsOf(result, "sbshilianchou")) << "a coin pack offers the ten-draw";
  EXPECT_EQ(world.gameRequests("shop", "Buy").size(), 1u);
  // The pack's cards of four stars or more are offered for sharing first.
  EXPECT_TRUE(WindowedClient::boundsOf(result, "ShareView"));
  client.click(result, "btn_cancel");
  nlohmann::json shared = client.waitForDump("shared");
  ASSERT_FALSE(shared.is_null()) << "the share offer stayed" << client.log();
  client.click(shared, "btn_returnBtn");
  nlohmann::json shop2 = client.waitForDump("shop2");
  ASSERT_FALSE(shop2.is_null()) << "the list's return did not close it" << client.log();
  client.click(shop2, "btn_recharge");

  nlohmann::json recharge = client.waitForDump("recharge");
  ASSERT_FALSE(recharge.is_null()) << "the recharge button opened nothing" << client.log();
  for (const char* tab : {"btn_google", "btn_myCard", "btn_yibao"})
    EXPECT_TRUE(WindowedClient::boundsOf(recharge, tab)) << tab;
  EXPECT_TRUE(WindowedClient::boundsOf(recharge, "product_gem_60")) << "the first channel's products";
  client.click(recharge, "btn_myCard");
  nlohmann::json myCardTab = client.waitForDump("mycardTab");
  ASSERT_FALSE(myCardTab.is_null()) << "the MyCard tab showed no products" << client.log();
  client.click(myCardTab, "product_mycard_150");
  pause(300);
  client.click(myCardTab, "btn_recharge");
  nlohmann::json myCard = client.waitForDump("mycard");
  ASSERT_FALSE(myCard.is_null()) << "buying on MyCard opened no card window" << client.log();
  EXPECT_TRUE(WindowedClient::boundsOf(myCard, "txt_passNum"));
  client.click(myCard, "btn_cancel");
  nlohmann::json myCardTab2 = client.waitForDump("mycardTab2");
  ASSERT_FALSE(myCardTab2.is_null()) << "cancel did not close the card window" << client.log();
  const size_t lists = world.gameRequests("shop", "GetGoods").size();
  client.click(myCardTab2, "btn_returnBtn");
  EXPECT_TRUE(testsupport::eventually([&] { return world.gameRequests("shop", "GetGoods").size() > lists; }))
      << "leaving the recharge screen lists the goods";
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopWindow, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
