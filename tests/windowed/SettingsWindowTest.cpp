/*
 * Drives the client through its menu, settings, avatar grid and tickets with clicks in a window,
 * once per screen size. Two sequences run in step: a script given to the client waits for a view
 * to appear or go and then writes a labelled dump, while the test waits for that label and takes
 * its next click's position from the dump. The order of labels in the script must therefore match
 * the order of waits and clicks in the test.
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

using Screen = testsupport::WindowScreen;

// At 1280x800 the 960x640 stage scales by 800/640 = 1.25 to 1200 pixels wide, leaving 80 over;
// 1200x800 fits it exactly.
const Screen kScreens[] = {
    {"Wide16x10", 1280, 800, "T"},
    {"Square3x2", 1200, 800, "T"},
};

class SettingsWindow : public ::testing::TestWithParam<Screen> {};

// Clicks in a window against the local world: from the lobby the menu, its
// settings screen, a switch, the avatar grid and back, then the tickets.
TEST_P(SettingsWindow, ClicksOpenTheSettingsToggleASwitchShowTheAvatarGridAndThenTheTickets) {
  const Screen& screen = GetParam();
  // Declared before the client, so the world is destroyed after it.
  testsupport::World world({WindowedClient::scenario("default")});
  WindowedClient client;

  const std::string script =
      client.scriptToLobby() + "waitfor 60000 MenuView\n" + client.dumpLine("menu") +
      "waitfor 60000 SettingsView\nwait 300\n" + client.dumpLine("settings") +
      "waitfor 60000 headIconGrid\nwait 500\n" + client.dumpLine("grid") + "waitgone 60000 headIconGrid\nwait 500\n" +
      client.dumpLine("settings2") + "waitgone 60000 SettingsView\nwait 500\n" + client.dumpLine("menu2") +
      "waitfor 90000 MailListView\nwait 500\n" + client.dumpLine("tickets");
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script,
                      WindowedClient::LobbyStart(screen.width, screen.height).alignedTo(screen.align));
  client.click(lobby, "btn_menu");
  nlohmann::json menu = client.waitForDump("menu");
  ASSERT_FALSE(menu.is_null()) << "the menu button opened no menu" << client.log();
  client.click(menu, "btn_setting");
  nlohmann::json settings = client.waitForDump("settings");
  ASSERT_FALSE(settings.is_null()) << "the settings entry opened nothing" << client.log();
  EXPECT_TRUE(WindowedClient::boundsOf(settings, "mc_musicOpen"));
  // Both clicks use positions from the one settings dump, so toggling the switch must not move
  // btn_editHeadIcon.
  client.click(settings, "mc_autoFightOpen");
  client.click(settings, "btn_editHeadIcon");
  nlohmann::json grid = client.waitForDump("grid");
  ASSERT_FALSE(grid.is_null()) << "the avatar grid did not open" << client.log();
  EXPECT_TRUE(WindowedClient::boundsOf(grid, "HeadIconBar")) << "the grid has its rows";
  client.click(grid, "btn_Return");
  nlohmann::json settings2 = client.waitForDump("settings2");
  ASSERT_FALSE(settings2.is_null()) << "the grid's return did not close it" << client.log();
  // No avatar is picked in the grid; the return alone sends the request. It is polled for because
  // the dump can be ready before the world has recorded it.
  EXPECT_TRUE(testsupport::eventually([&] { return world.gameRequests("user", "EditAvatar").size() == 1; }))
      << "back from the grid sends the avatar";
  client.click(settings2, "btn_Return");
  nlohmann::json menu2 = client.waitForDump("menu2");
  ASSERT_FALSE(menu2.is_null()) << "the settings' return did not close them" << client.log();
  client.click(menu2, "btn_appeal");
  nlohmann::json tickets = client.waitForDump("tickets");
  ASSERT_FALSE(tickets.is_null()) << "the tickets entry opened nothing" << client.log();
  EXPECT_TRUE(WindowedClient::boundsOf(tickets, "appeal_mailItemUI")) << "the world's tickets are listed";
  EXPECT_FALSE(WindowedClient::boundsOf(tickets, "SettingsView")) << "the settings screen closed";
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

// The screen's name becomes the test's suffix, as in Screens/SettingsWindow.<test>/Square3x2, so
// names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, SettingsWindow, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
