#include <gtest/gtest.h>

#include <string>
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

class LobbyWindow : public ::testing::TestWithParam<Screen> {};

// A player's run in a window against the local world: clicks from the logo
// through the terms and the quick login to the lobby; there the energy
// button asks the price (CANCEL keeps everything), the bar's menu button
// opens the menu, and its logout, once confirmed, ends on the login screen.
TEST_P(LobbyWindow, ClicksGoFromTheLogoToTheLobbyItsEnergyQuestionTheMenuAndBackToTheLogin) {
  const Screen& screen = GetParam();
  testsupport::World world({WindowedClient::scenario("default")});
  WindowedClient client;

  const std::string script =
      client.scriptToLobby() + "waitfor 60000 InfoView\n" + client.dumpLine("energy") + "waitfor 60000 MenuView\n" +
      client.dumpLine("menu") + "waitfor 60000 InfoView\n" + client.dumpLine("logout") +
      "waitfor 60000 mc_northEnLoginPanel\n" + client.dumpLine("again");
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script,
                      WindowedClient::LobbyStart(screen.width, screen.height).alignedTo(screen.align));
  EXPECT_TRUE(WindowedClient::boundsOf(lobby, "mc_Action_PVP")) << "the profile's war-zone entrance";
  client.click(lobby, "btn_addNum");
  nlohmann::json energy = client.waitForDump("energy");
  ASSERT_FALSE(energy.is_null()) << "the energy button asked nothing" << client.log();
  client.click(energy, "CANCEL");
  client.click(lobby, "btn_menu");
  nlohmann::json menu = client.waitForDump("menu");
  ASSERT_FALSE(menu.is_null()) << "the menu button opened no menu" << client.log();
  client.click(menu, "btn_out");
  nlohmann::json logout = client.waitForDump("logout");
  ASSERT_FALSE(logout.is_null()) << "logout asked nothing" << client.log();
  client.click(logout, "OK");
  nlohmann::json again = client.waitForDump("again");
  ASSERT_FALSE(again.is_null()) << "logout did not return to the login screen" << client.log();
  EXPECT_FALSE(WindowedClient::boundsOf(again, "MenuView"));
  EXPECT_TRUE(world.gameRequests("user", "AddActionPower").empty()) << "CANCEL buys nothing";
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

INSTANTIATE_TEST_SUITE_P(Screens, LobbyWindow, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
