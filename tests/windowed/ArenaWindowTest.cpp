/*
 * Drives a client window against a local test world with a script that is complete before the
 * client starts. The script waits for a named element and then dumps the screen under a name of
 * its own; the test waits for that dump, clicks a button found in it and goes on to the next.
 * Clicks and script steps must therefore keep the same order. The world's record of requests shows
 * what the client asked the server for on the way.
 */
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
  WindowedClient client;
  auto step = [&client](const char* waitName, const char* dumpName) {
    return client.stepLines(waitName, dumpName, 60000);
  };
  // A screen visited twice gets a second dump name, so a return is not mistaken for the first
  // visit: btn_freeFight marks the hub for both "hub" and "hubAgain". The last step waits for no
  // name, only 1500 ms after "hubLast", so the final RETURN must be clicked and the arena closed
  // within that time.
  const std::string script = client.scriptToLobby() + step("btn_freeFight", "hub") + step("PlayerInfoBar", "free") +
                             step("btn_rankFight", "hubAgain") + step("mc_rank", "ranked") +
                             step("btn_myRank", "ranking") + step("RankRewardInfoBar", "rewards") +
                             step("btn_myRank", "rankingAgain") + step("mc_rank", "rankedAgain") +
                             step("btn_melee", "hubLast") + "wait 1500\n" + client.dumpLine("lobby");
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, {1280, 800});

  nlohmann::json hub = client.clickNext(lobby, "btn_arena", "hub", "ARENA opened no hub");
  ASSERT_FALSE(hub.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(hub, "btn_rankFight"));
  nlohmann::json free = client.clickNext(hub, "btn_freeFight", "free", "FREE FIGHT showed no rivals");
  ASSERT_FALSE(free.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(free, "btn_fight"));
  EXPECT_EQ(world.gameRequests("arena", "GetCompetitors").size(), 1u);
  nlohmann::json hubAgain = client.clickNext(free, "btn_return", "hubAgain", "RETURN did not lead to the hub");
  ASSERT_FALSE(hubAgain.is_null());
  nlohmann::json ranked = client.clickNext(hubAgain, "btn_rankFight", "ranked", "RANKED showed no rivals");
  ASSERT_FALSE(ranked.is_null());
  nlohmann::json ranking = client.clickNext(ranked, "btn_rank", "ranking", "RANKING showed no ranking");
  ASSERT_FALSE(ranking.is_null());
  // Counted before the rewards are opened, so this covers the first showing of the ranking and not
  // the return to it.
  EXPECT_EQ(world.gameRequests("arena", "GetMyRank").size(), 1u);
  nlohmann::json rewards = client.clickNext(ranking, "btn_rankReward", "rewards", "REWARDS showed no rank rewards");
  ASSERT_FALSE(rewards.is_null());
  EXPECT_EQ(world.gameRequests("arena", "GetRankReward").size(), 1u);
  nlohmann::json rankingAgain =
      client.clickNext(rewards, "btn_return", "rankingAgain", "the rewards' RETURN did not lead to the ranking");
  ASSERT_FALSE(rankingAgain.is_null());
  nlohmann::json rankedAgain =
      client.clickNext(rankingAgain, "btn_return", "rankedAgain", "the ranking's RETURN did not lead to the rivals");
  ASSERT_FALSE(rankedAgain.is_null());
  nlohmann::json hubLast =
      client.clickNext(rankedAgain, "btn_return", "hubLast", "the rivals' RETURN did not lead to the hub");
  ASSERT_FALSE(hubLast.is_null());
  nlohmann::json back = client.clickNext(hubLast, "btn_return", "lobby", "no dump after the last RETURN");
  ASSERT_FALSE(back.is_null());
  // The two checks belong together: the arena must be gone and the lobby's own button must be
  // there.
  EXPECT_FALSE(WindowedClient::boundsOf(back, "ArenaView")) << "the arena is closed";
  EXPECT_TRUE(WindowedClient::boundsOf(back, "btn_arena"));
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
