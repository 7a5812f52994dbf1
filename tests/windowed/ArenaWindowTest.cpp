#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

// The player of the default world in a window: from the lobby's ARENA
// button to the hub, its free-fight rivals and back, the ranked rivals,
// the ranking and its rank rewards, and back step by step to the lobby.
TEST(ArenaWindow, ClicksGoFromTheLobbyThroughTheArenasListsAndBack) {
  testsupport::World world({WindowedClient::scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  WindowedClient client;
  CARD_START_DISPLAY(client, 1280, 800);
  auto step = [&client](const char* waitName, const char* dumpName) {
    return client.stepLines(waitName, dumpName, 60000);
  };
  const std::string script = client.scriptToLobby() + step("btn_freeFight", "hub") + step("PlayerInfoBar", "free") +
                             step("btn_rankFight", "hubAgain") + step("mc_rank", "ranked") +
                             step("btn_myRank", "ranking") + step("RankRewardInfoBar", "rewards") +
                             step("btn_myRank", "rankingAgain") + step("mc_rank", "rankedAgain") +
                             step("btn_melee", "hubLast") + "wait 1500\n" + client.dumpLine("lobby");
  std::string error;
  ASSERT_TRUE(client.start(WindowedClient::setArgs(world.clientSettings()), script, error)) << error << client.log();
  nlohmann::json lobby = client.clickToLobby({0, 0, 1280, 800}, error);
  ASSERT_FALSE(lobby.is_null()) << error << client.log();

  client.click(lobby, "btn_arena");
  nlohmann::json hub = client.next("hub", "ARENA opened no hub");
  ASSERT_FALSE(hub.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(hub, "btn_rankFight"));
  client.click(hub, "btn_freeFight");
  nlohmann::json free = client.next("free", "FREE FIGHT showed no rivals");
  ASSERT_FALSE(free.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(free, "btn_fight"));
  EXPECT_EQ(world.gameRequests("arena", "GetCompetitors").size(), 1u);
  client.click(free, "btn_return");
  nlohmann::json hubAgain = client.next("hubAgain", "RETURN did not lead to the hub");
  ASSERT_FALSE(hubAgain.is_null());
  client.click(hubAgain, "btn_rankFight");
  nlohmann::json ranked = client.next("ranked", "RANKED showed no rivals");
  ASSERT_FALSE(ranked.is_null());
  client.click(ranked, "btn_rank");
  nlohmann::json ranking = client.next("ranking", "RANKING showed no ranking");
  ASSERT_FALSE(ranking.is_null());
  EXPECT_EQ(world.gameRequests("arena", "GetMyRank").size(), 1u);
  client.click(ranking, "btn_rankReward");
  nlohmann::json rewards = client.next("rewards", "REWARDS showed no rank rewards");
  ASSERT_FALSE(rewards.is_null());
  EXPECT_EQ(world.gameRequests("arena", "GetRankReward").size(), 1u);
  client.click(rewards, "btn_return");
  nlohmann::json rankingAgain = client.next("rankingAgain", "the rewards' RETURN did not lead to the ranking");
  ASSERT_FALSE(rankingAgain.is_null());
  client.click(rankingAgain, "btn_return");
  nlohmann::json rankedAgain = client.next("rankedAgain", "the ranking's RETURN did not lead to the rivals");
  ASSERT_FALSE(rankedAgain.is_null());
  client.click(rankedAgain, "btn_return");
  nlohmann::json hubLast = client.next("hubLast", "the rivals' RETURN did not lead to the hub");
  ASSERT_FALSE(hubLast.is_null());
  client.click(hubLast, "btn_return");
  nlohmann::json back = client.next("lobby", "no dump after the last RETURN");
  ASSERT_FALSE(back.is_null());
  EXPECT_FALSE(WindowedClient::boundsOf(back, "ArenaView")) << "the arena is closed";
  EXPECT_TRUE(WindowedClient::boundsOf(back, "btn_arena"));
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
