#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

// Waits, bounded, until the world has had that many requests of the kind.
bool waitForRequests(const testsupport::World& world, const std::string& doValue, size_t n, int timeoutMs = 20000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < end) {
    if (world.gameRequests("worldboss", doValue).size() >= n) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return world.gameRequests("worldboss", doValue).size() >= n;
}

// The player of the boss variant in a window: from the lobby's WORLD BOSS
// button to the boss's screen, a line-up that the server ends (status 3),
// the automatic attack's panel with its mode choice, the honour ranking,
// its own place and the awards, and back step by step to the lobby.
TEST(BossWindow, ClicksGoFromTheLobbyThroughTheWorldBossScreensAndBack) {
  WindowedClient client;
  const std::string variant = client.path("variant");
  std::filesystem::create_directories(variant + "/game");
  std::ofstream(variant + "/game/worldboss.GetStatus.json") << R"({"status":1,"data":{"Status":3}})";
  testsupport::World world({WindowedClient::scenario("default"), WindowedClient::scenario("boss"), variant});
  auto step = [&client](const char* waitName, const char* dumpName) {
    return std::string("waitfor 30000 ") + waitName + "\nidle 10000\nwait 800\n" + client.dumpLine(dumpName);
  };
  const std::string script = client.scriptToLobby() + step("WorldBossView", "screen") +
                             step("AutoWorldBossView", "panel") + step("btn_3times", "choice") +
                             step("MeritoriousItem", "ranking") + step("WorldBossRewardItem", "awards") +
                             "wait 6000\n" + client.dumpLine("lobby");
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, {1280, 800});

  ASSERT_TRUE(WindowedClient::boundsOf(lobby, "btn_worldBoss")) << "the profile names a boss";
  nlohmann::json screen = client.clickNext(lobby, "btn_worldBoss", "screen", "WORLD BOSS opened no screen");
  ASSERT_FALSE(screen.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(screen, "UI_WorldBoss_FightBtn"));

  // The line-up: queued under the overlay until the poll, 5 s later, says
  // the player has left the line-up.
  client.click(screen, "UI_WorldBoss_FightBtn");
  ASSERT_TRUE(waitForRequests(world, "LineUp", 1)) << client.log();
  ASSERT_TRUE(waitForRequests(world, "GetStatus", 1)) << client.log();

  // The overlay comes down a frame after that answer; until then a tap is
  // the overlay's, so the button is pressed again until the panel shows.
  nlohmann::json panel;
  for (int i = 0; i < 5 && panel.is_null(); ++i) {
    client.click(screen, "Btn_AutoWorldBoss");
    panel = client.waitForDump("panel", 4000);
  }
  ASSERT_FALSE(panel.is_null()) << "AUTO ATTACK showed no panel" << client.log();
  EXPECT_EQ(world.gameRequests("worldboss", "Fight").size(), 0u) << "status 3: no battle";
  nlohmann::json choice = client.clickNext(panel, "btn_attack", "choice", "ATTACK showed no choice");
  ASSERT_FALSE(choice.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(choice, "btn_5times"));
  // The choice's BACK (the topmost "btn_return"), then the panel's RETURN,
  // which shows the screen again with its data asked anew.
  client.click(choice, "btn_return");
  client.click(panel, "btn_return");
  ASSERT_TRUE(waitForRequests(world, "GetBoss", 3)) << client.log();
  EXPECT_EQ(world.gameRequests("worldboss", "AutoClearCD").size(), 0u) << "nothing was bought";

  nlohmann::json ranking =
      client.clickNext(screen, "UI_WorldBoss_Rank_Btn", "ranking", "HONOUR RANKING showed no ranking");
  ASSERT_FALSE(ranking.is_null());
  client.click(ranking, "UI_WorldBoss_MyRankBtn");
  ASSERT_TRUE(waitForRequests(world, "GetRanks", 2)) << client.log();
  EXPECT_EQ(world.gameRequests("worldboss", "GetRanks")[1].params["StartRank"], "57");
  nlohmann::json awards = client.clickNext(ranking, "UI_WorldBoss_RewardBtn", "awards", "REWARDS showed no awards");
  ASSERT_FALSE(awards.is_null());
  // Each RETURN closes the screen on top: the awards, the ranking, the
  // world boss screen.
  for (int i = 0; i < 3; ++i) client.click(awards, "btn_returnBtn");
  nlohmann::json back = client.next("lobby", "no dump after the last RETURN");
  ASSERT_FALSE(back.is_null());
  for (const char* gone : {"WorldBossRewardView", "MeritoriousView", "WorldBossView"})
    EXPECT_FALSE(WindowedClient::boundsOf(back, gone)) << gone;
  EXPECT_TRUE(WindowedClient::boundsOf(back, "btn_worldBoss"));
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
