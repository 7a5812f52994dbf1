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

// The login's clicks (WindowedClient::clickToLobby) place the stage as on
// screens wider than it.
const Screen kScreens[] = {
    {"Wide16x10", 1280, 800, "T"},
    {"Wide16x9", 1366, 768, "T"},
};

std::string param(const testsupport::World::Request& r, const std::string& name) {
  auto it = r.params.find(name);
  return it == r.params.end() ? "<absent>" : it->second;
}

class RuneGuideWindow : public ::testing::TestWithParam<Screen> {};

// The level-6 player of the rune tutorial's world in a window: its lines
// and its banner clicked through, then real clicks on each control the
// tutorial points at (the deck entrance, the rune list, the gift rune in
// front of it, the save) to the saved deck holding the gift rune, and on
// the deck's rune to its last line.
TEST_P(RuneGuideWindow, ClicksFollowTheRuneTutorialToASavedDeckHoldingTheGiftRune) {
  const Screen& screen = GetParam();
  testsupport::World world({WindowedClient::scenario("default"), WindowedClient::scenario("runeguide")});
  WindowedClient client;
  const std::string script =
      client.scriptToLobby(false) + "waitfor 30000 mc_runeStep6\nwait 800\n" + client.dumpLine("entrance") +
      "waitfor 20000 mc_runeStep7\nwait 1000\n" + client.dumpLine("editor") +
      "waitfor 20000 mc_runeStep8\nwait 1500\n" + client.dumpLine("runes") +
      "waitfor 20000 mc_runeStep9\nwait 800\n" + client.dumpLine("placed") +
      "waitfor 20000 mc_runeStep12\nwait 800\n" + client.dumpLine("deckRune") +
      "wait 6000\n" + client.dumpLine("end");
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script,
                      WindowedClient::LobbyStart(screen.width, screen.height).withoutActivities());
  EXPECT_TRUE(WindowedClient::boundsOf(lobby, "RuneGuideView")) << "the tutorial opens over the lobby";
  client.setAlign(screen.align);
  auto pause = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
  // Each line is typed, then a click beside every control moves it on.
  auto readLines = [&](int n) {
    for (int i = 0; i < n; ++i) {
      pause(2000);
      client.clickAt(20, 320);
    }
  };

  // Four lines, then the banner with the gift rune, which a click sends on.
  readLines(4);
  pause(2500);
  client.clickAt(20, 320);
  nlohmann::json entrance = client.waitForDump("entrance");
  ASSERT_FALSE(entrance.is_null()) << "no pointer after the lines and the banner" << client.log();
  client.click(entrance, "btn_cardGroup");
  nlohmann::json editor = client.waitForDump("editor");
  ASSERT_FALSE(editor.is_null()) << "the deck entrance opened no deck screen" << client.log();
  client.click(editor, "btn_deployRune");
  nlohmann::json runes = client.waitForDump("runes");
  ASSERT_FALSE(runes.is_null()) << "no rune list" << client.log();
  // The gift rune stands in front of the list, enlarged at the left.
  ASSERT_TRUE(WindowedClient::boundsOf(runes, "mc_runeStep8"));
  auto front = WindowedClient::boundsOf(runes, "mc_ring");
  ASSERT_TRUE(front);
  client.clickAt(front->centreX(), front->centreY());
  nlohmann::json placed = client.waitForDump("placed");
  ASSERT_FALSE(placed.is_null()) << "the click placed no rune" << client.log();
  client.click(placed, "btn_saveEditButton");
  // The deck saved, two lines on the stage.
  readLines(2);
  nlohmann::json deckRune = client.waitForDump("deckRune");
  ASSERT_FALSE(deckRune.is_null()) << "no pointer on the deck's rune" << client.log();
  auto saves = world.gameRequests("card", "SetCardGroup");
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(param(saves[0], "Runes"), "901") << "the gift rune is in the saved deck";
  client.click(deckRune, "magicFigure0");
  readLines(1);
  nlohmann::json end = client.waitForDump("end");
  ASSERT_FALSE(end.is_null()) << client.log();
  EXPECT_FALSE(WindowedClient::boundsOf(end, "RuneGuideView")) << "the tutorial has gone";
  std::vector<std::string> fields;
  for (const auto& r : world.gameRequests("user", "EditFreshStep")) fields.push_back(param(r, "FreshStep"));
  EXPECT_EQ(fields, (std::vector<std::string>{"4_5", "4_10", "4_13"}));
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

INSTANTIATE_TEST_SUITE_P(Screens, RuneGuideWindow, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
