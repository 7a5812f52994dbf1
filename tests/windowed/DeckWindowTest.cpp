/*
 * Runs one click path through deck editing and card enhancement, once for each window size in the
 * table. A script prepared up front waits for a view to come or go and dumps the screen under a
 * name; the test clicks in the latest dump and waits for the next one, so both must keep the same
 * order. The saved deck is checked by the request that reached the local world, the rest by what
 * the dumps show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

using Screen = testsupport::WindowScreen;

// The two sizes differ in shape: 1280 by 720 is 16:9, 1440 by 960 is 3:2. The last field is the
// alignment, used both for the start and for clicks at stage positions, so the two always agree.
const Screen kScreens[] = {
    {"Wide16x9", 1280, 720, "T"},
    {"Exact3x2", 1440, 960, "T"},
};

// A missing parameter reads as "<absent>", which keeps it apart from one sent empty and makes a
// failed comparison readable instead of throwing.
std::string param(const testsupport::World::Request& r, const std::string& name) {
  auto it = r.params.find(name);
  return it == r.params.end() ? "<absent>" : it->second;
}

// Adds nothing to the base; it only ties the test to its Screen parameter.
class DeckWindow : public ::testing::TestWithParam<Screen> {};

// A player's run in a window against the local world: from the lobby's deck
// button to the editor, on to deployment, one card placed and the deck
// saved, back to the lobby; then the improvement hub and its card
// enhancement screen, and back.
TEST_P(DeckWindow, ClicksGoFromTheLobbyThroughTheDeckEditorDeploymentAndSaveToTheEnhancementScreen) {
  const Screen& screen = GetParam();
  testsupport::World world({WindowedClient::scenario("default")});
  WindowedClient client;

  // Steps that open something use waitfor, steps that close something use waitgone. EditMainView
  // appears in both: awaited on opening and after the save, then awaited to go on the way to the
  // lobby.
  const std::string script =
      client.scriptToLobby() + "waitfor 60000 EditMainView\nwait 500\n" + client.dumpLine("editor") +
      "waitfor 60000 DeployView\nwait 1500\n" + client.dumpLine("deploy") + "waitfor 60000 img_equipped\nwait 300\n" +
      client.dumpLine("placed") + "waitfor 60000 EditMainView\nwait 500\n" + client.dumpLine("saved") +
      "waitgone 60000 EditMainView\nwait 500\n" + client.dumpLine("back") +
      "waitfor 60000 NewUpgradeMainView\nwait 500\n" + client.dumpLine("hub") + "waitfor 60000 StrengView\nwait 500\n" +
      client.dumpLine("streng") + "waitgone 60000 StrengView\nwait 500\n" + client.dumpLine("left");
  std::string error;
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script,
                      WindowedClient::LobbyStart(screen.width, screen.height).alignedTo(screen.align));
  client.click(lobby, "btn_cardGroup");
  nlohmann::json editor = client.waitForDump("editor");
  ASSERT_FALSE(editor.is_null()) << "the deck button opened no editor" << client.log();
  client.click(editor, "btn_deployCard");
  nlohmann::json deploy = client.waitForDump("deploy");
  ASSERT_FALSE(deploy.is_null()) << "no deployment screen" << client.log();
  // The carousel's front card, enlarged at the left.
  ASSERT_TRUE(client.clickStage(120, 420, error, screen.align)) << error;
  // Comes only once img_equipped shows, so a tap that misses the card ends in a null dump and
  // stops the test here.
  nlohmann::json placed = client.waitForDump("placed");
  ASSERT_FALSE(placed.is_null()) << "the tap placed no card" << client.log();
  client.click(placed, "btn_saveEditButton");
  nlohmann::json saved = client.waitForDump("saved");
  ASSERT_FALSE(saved.is_null()) << "the save did not bring the editor back" << client.log();
  // Polls, since the editor's dump and the request's arrival at the world are not tied in time. It
  // also guarantees that saves[0] below exists.
  ASSERT_TRUE(testsupport::eventually([&] { return world.gameRequests("card", "SetCardGroup").size() == 1; }));
  auto saves = world.gameRequests("card", "SetCardGroup");
  // The deck travels as a single parameter, its card ids joined by underscores. The expected ids
  // follow from the scenario's deck and from the card at the carousel's front, so changing either
  // changes this string.
  EXPECT_EQ(param(saves[0], "Cards"), "101_102_103_113");
  client.click(saved, "btn_return");
  nlohmann::json back = client.waitForDump("back");
  ASSERT_FALSE(back.is_null()) << client.log();
  EXPECT_FALSE(WindowedClient::boundsOf(back, "EditMainView")) << "the editor left";

  client.click(back, "btn_enhance");
  nlohmann::json hub = client.waitForDump("hub");
  ASSERT_FALSE(hub.is_null()) << "the enhance entrance opened no hub" << client.log();
  client.click(hub, "btn_cardStreng");
  nlohmann::json streng = client.waitForDump("streng");
  ASSERT_FALSE(streng.is_null()) << "no enhancement screen" << client.log();
  EXPECT_TRUE(WindowedClient::boundsOf(streng, "btn_selectedStreng"));
  // Clicked by stage position, so it depends on the layout and on the same alignment as the start.
  ASSERT_TRUE(client.clickStage(68, 33, error, screen.align)) << error;  // the screen's return button
  nlohmann::json left = client.waitForDump("left");
  ASSERT_FALSE(left.is_null()) << client.log();
  EXPECT_FALSE(WindowedClient::boundsOf(left, "StrengView")) << "the return button took the screen away";
  EXPECT_TRUE(WindowedClient::boundsOf(left, "NewUpgradeMainView")) << "the hub shows again";
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

// The name function labels each run by its screen, so the first ends in /Wide16x9. Names in the
// table must stay unique and free of spaces or punctuation, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Screens, DeckWindow, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
