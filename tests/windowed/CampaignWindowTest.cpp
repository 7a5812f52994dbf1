/*
 * Plays one stage from the lobby to its result and back in a client window, once per screen size.
 * A script built beforehand dumps the screen at each stop, and the test clicks by those dumps; the
 * two stories are instead clicked through at a fixed point until the dump that marks their end
 * appears. The small helpers above the test search a dump's tree of nested nodes, so that the last
 * dump can be checked for the stage's star and the energy left.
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

// Name, width, height and alignment; the name also becomes the suffix of the test's name, so it
// must be unique here.
const Screen kScreens[] = {
    {"Wide16x10", 1280, 800, "T"},
    {"Wide3x2", 1200, 800, "T"},
};

// Returns a reference, so the empty case needs an array that outlives the call, hence the static
// one. A node without children, or with something other than an array there, is treated as having
// none.
const nlohmann::json& childrenOf(const nlohmann::json& n) {
  static const nlohmann::json none = nlohmann::json::array();
  auto it = n.find("children");
  return it != n.end() && it->is_array() ? *it : none;
}

// Counts direct children only, not deeper ones; a child without a "visible" field counts as
// hidden.
int visibleChildren(const nlohmann::json& n, const std::string& name) {
  int count = 0;
  for (const auto& c : childrenOf(n))
    if (c.value("name", "") == name && c.value("visible", false)) ++count;
  return count;
}

// Searches depth first, the node itself before its children, and takes the first match whether
// visible or not. The result points into the given tree, so that tree must outlive it; nullptr
// means no match.
const nlohmann::json* find(const nlohmann::json& n, const std::string& name) {
  if (!n.is_object()) return nullptr;
  if (n.value("name", "") == name) return &n;
  for (const auto& c : childrenOf(n))
    if (const nlohmann::json* f = find(c, name)) return f;
  return nullptr;
}

class CampaignWindow : public ::testing::TestWithParam<Screen> {};

// A player's stage in a window against the local world: the lobby's map
// entrance, a new stage with its story, the stage panel's fight button,
// the battle screen played through to its result, the story after the
// first clear and the map again with the stage's star.
TEST_P(CampaignWindow, ClicksGoFromTheLobbyThroughAStageBattleBackToTheMap) {
  const Screen& screen = GetParam();
  testsupport::World world({WindowedClient::scenario("default")});
  WindowedClient client;

  // The stage panel is dumped twice: "panelShown" ends the clicking through the story, and
  // "panel", 500 ms later, gives the positions for the fight button. "storyDone" waits for
  // DialogPanel to go, since the second story ends without opening a panel.
  const std::string script =
      client.scriptToLobby() + "waitfor 60000 StageView\nwait 1000\n" + client.dumpLine("map") +
      "waitfor 60000 DialogPanel\n" + client.dumpLine("story") + "waitfor 90000 SelectStageView\n" +
      client.dumpLine("panelShown") + "wait 500\n" + client.dumpLine("panel") + "waitfor 60000 mc_FightMainUI\n" +
      client.dumpLine("battle") + "waitfor 120000 txt_click\nwait 500\n" + client.dumpLine("result") +
      "waitfor 90000 DialogPanel\nwait 500\n" + client.dumpLine("after") + "waitgone 90000 DialogPanel\n" +
      client.dumpLine("storyDone") + "waitfor 90000 StageView\nwait 6000\n" + client.dumpLine("back");
  std::string error;
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script,
                      WindowedClient::LobbyStart(screen.width, screen.height).alignedTo(screen.align));

  client.click(lobby, "btn_map");
  nlohmann::json map = client.waitForDump("map");
  ASSERT_FALSE(map.is_null()) << "the map entrance opened no map" << client.log();
  client.click(map, "mc_StagePoint3");
  nlohmann::json story = client.waitForDump("story");
  ASSERT_FALSE(story.is_null()) << "the new stage played no story" << client.log();
  // Each click completes the page or turns it, until the story has ended
  // and the stage panel shows; a click that comes late lands on the map's
  // open ground.
  ASSERT_FALSE(client.clickUntilDump(700, 500, "panelShown", error, screen.align).is_null())
      << "the story did not open the stage panel: " << error << client.log();
  nlohmann::json panel = client.waitForDump("panel");
  ASSERT_FALSE(panel.is_null()) << client.log();
  client.click(panel, "btn_fight");
  ASSERT_FALSE(client.waitForDump("battle").is_null()) << "no battle screen" << client.log();
  // The script itself allows the battle 120000 ms to reach txt_click, so the wait here is longer,
  // at 150000.
  nlohmann::json result = client.waitForDump("result", 150000);
  ASSERT_FALSE(result.is_null()) << "the battle showed no result" << client.log();
  client.click(result, "txt_click");
  ASSERT_FALSE(client.waitForDump("after").is_null()) << "no story after the first clear" << client.log();
  ASSERT_FALSE(client.clickUntilDump(700, 500, "storyDone", error, screen.align).is_null())
      << "the story after the first clear did not end: " << error << client.log();
  nlohmann::json back = client.waitForDump("back");
  ASSERT_FALSE(back.is_null()) << client.log();
  const nlohmann::json* point = find(back, "mc_StagePoint3");
  ASSERT_NE(point, nullptr);
  // Only visible stars directly under the point count, so stars present but hidden do not add to
  // the 1 expected.
  EXPECT_EQ(visibleChildren(*point, "mc_StageStar"), 1) << "the stage's new star";
  const nlohmann::json* energy = find(back, "txt_moveAbility");
  ASSERT_NE(energy, nullptr);
  EXPECT_EQ(energy->value("text", ""), "40/50") << "the energy spent";
  // One cleared stage must be reported to the server once; a repeated save would make this 2.
  EXPECT_EQ(world.gameRequests("mapstage", "EditUserMapStages").size(), 1u);
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

INSTANTIATE_TEST_SUITE_P(Screens, CampaignWindow, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
