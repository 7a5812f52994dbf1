#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/Fixtures.h"
#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

// The run command a second time, in a window: each run has a world of its
// own on a new port, and the storage is the same. The second start opens
// on the login screen (the saved login named the first world's server),
// and a click on the quick login reaches the new world's lobby; the first
// world, still running, hears nothing of it.
TEST(SecondStartWindow, AStartAgainstAnotherWorldOpensOnTheLoginScreenAndClicksToThatWorldsLobby) {
  const std::string storage = testsupport::makeTempDir("second-start") + "/storage";
  testsupport::World first({WindowedClient::scenario("default")});
  {
    WindowedClient client;
    nlohmann::json lobby;
    CARD_START_TO_LOBBY(lobby, client, first, client.scriptToLobby() + "quit\n",
                        WindowedClient::LobbyStart().withArgs({"--storage", storage}));
    ASSERT_EQ(first.gameRequests("login", "PassportLogin").size(), 1u);
  }

  testsupport::World second({WindowedClient::scenario("default")});
  ASSERT_TRUE(second.ok()) << second.error();
  const size_t firstSeen = first.requests().size();
  WindowedClient client;
  CARD_START_DISPLAY(client, 1280, 800);
  std::vector<std::string> args = WindowedClient::setArgs(second.clientSettings());
  args.insert(args.end(), {"--storage", storage});
  const std::string script = "waitfor 60000 CardMain\nwaitfor 60000 logoImg_pushTxt\n" + client.dumpLine("logo") +
                             "waitfor 60000 mc_northEnLoginPanel\nidle 30000\nwait 500\n" + client.dumpLine("login") +
                             "waitfor 120000 MainView\n" + client.activitiesLines() + "wait 2000\n" +
                             client.dumpLine("lobby");
  std::string error;
  ASSERT_TRUE(client.start(args, script, error)) << error << client.log();
  ASSERT_FALSE(client.next("logo", "no logo").is_null());
  client.clickAt(480, 320);
  nlohmann::json login = client.next("login", "the second start showed no login screen");
  ASSERT_FALSE(login.is_null());
  EXPECT_TRUE(second.gameRequests("login", "PassportLogin").empty()) << "no game login before the click";
  client.click(login, "btn_udid");
  client.click(client.next("activities", "no lobby after the quick login", 120000), "btn_close");
  ASSERT_FALSE(client.next("lobby", "the activities panel stayed", 120000).is_null());
  EXPECT_EQ(second.gameRequests("login", "PassportLogin").size(), 1u);
  EXPECT_EQ(second.passportCalls("startGameJson").size(), 1u);
  EXPECT_EQ(first.requests().size(), firstSeen) << "the first world heard from the second start";
  testsupport::removeTree(std::filesystem::path(storage).parent_path().string());
}

}  // namespace
