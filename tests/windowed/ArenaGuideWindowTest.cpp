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

class ArenaGuideWindow : public ::testing::TestWithParam<Screen> {};

// The level-11 player of the arena tutorial's world in a window: the lines
// clicked through, real clicks on the lobby's arena button and on the
// ranked-fight button the tutorial points at, into the ranked rivals and
// the tutorial's last lines. A click on another control of the lobby (the
// map's entrance) while the pointer stands on the arena does nothing.
TEST_P(ArenaGuideWindow, ClicksFollowTheArenaTutorialIntoTheRankedFightList) {
  const Screen& screen = GetParam();
  testsupport::World world({WindowedClient::scenario("default"), WindowedClient::scenario("arenaguide")});
  WindowedClient client;
  const std::string script =
      client.scriptToLobby(false) + "waitfor 20000 fingerDown\nwait 800\n" + client.dumpLine("arenaPointer") +
      "waitfor 20000 ArenaUI\nwait 1500\n" + client.dumpLine("hub") + "waitfor 30000 fingerDown\nwait 800\n" +
      client.dumpLine("rankPointer") + "waitfor 20000 PlayerInfoBar\nwait 1500\n" + client.dumpLine("ranked") +
      "wait 9000\n" + client.dumpLine("end");
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script,
                      WindowedClient::LobbyStart(screen.width, screen.height).withoutActivities());
  client.setAlign(screen.align);
  auto pause = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
  // A line is typed, then a click moves it on.
  auto readLines = [&](int n) {
    for (int i = 0; i < n; ++i) {
      pause(2000);
      client.clickAt(20, 320);
    }
  };
  EXPECT_TRUE(WindowedClient::boundsOf(lobby, "GuideSprite")) << "the tutorial opens over the lobby";

  readLines(3);
  nlohmann::json arenaPointer = client.waitForDump("arenaPointer");
  ASSERT_FALSE(arenaPointer.is_null()) << "no pointer after the first lines" << client.log();
  EXPECT_TRUE(WindowedClient::boundsOf(arenaPointer, "mc_GuildInfo"));
  client.click(arenaPointer, "btn_map");
  pause(1500);
  client.click(arenaPointer, "btn_arena");
  nlohmann::json hub = client.waitForDump("hub");
  ASSERT_FALSE(hub.is_null()) << "the arena button opened no hub" << client.log();
  EXPECT_FALSE(WindowedClient::boundsOf(hub, "StageView")) << "the click on the map's entrance did nothing";
  EXPECT_TRUE(WindowedClient::boundsOf(hub, "GuideSprite")) << "the tutorial goes on over the hub";

  readLines(2);
  nlohmann::json rankPointer = client.waitForDump("rankPointer");
  ASSERT_FALSE(rankPointer.is_null()) << "no pointer at the ranked fights" << client.log();
  client.click(rankPointer, "btn_freeFight");
  pause(1500);
  EXPECT_TRUE(world.gameRequests("arena", "GetCompetitors").empty()) << "the free-fight button did nothing";
  client.click(rankPointer, "btn_rankFight");
  nlohmann::json ranked = client.waitForDump("ranked");
  ASSERT_FALSE(ranked.is_null()) << "the pointed button showed no ranked rivals" << client.log();
  EXPECT_EQ(world.gameRequests("arena", "GetRankCompetitors").size(), 1u);

  readLines(2);
  nlohmann::json end = client.waitForDump("end");
  ASSERT_FALSE(end.is_null()) << client.log();
  EXPECT_FALSE(WindowedClient::boundsOf(end, "GuideSprite")) << "the tutorial has ended";
  auto saves = world.gameRequests("user", "EditFreshStep");
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0].params.at("FreshStep"), "9_9");
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

INSTANTIATE_TEST_SUITE_P(Screens, ArenaGuideWindow, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
