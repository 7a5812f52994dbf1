#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/VirtualDisplay.h"
#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

// The corps battle in a window: from the lobby's ARENA to the hub's
// CORPS BATTLE button, the territory map, a territory open for sign-up
// with its list and a typed bid, the video mode with a territory's
// recorded battles and a drag over their list, and back to the lobby.
TEST(CorpsWindow, ClicksGoFromTheArenaHubToTheMapASignUpTheVideosAndBack) {
  testsupport::World world({WindowedClient::scenario("default"), WindowedClient::scenario("corps")});
  WindowedClient client;
  auto step = [&client](const char* waitName, const char* dumpName) {
    return client.stepLines(waitName, dumpName, 60000);
  };
  const std::string script = client.scriptToLobby() + step("ArenaUI", "hub") + step("corpsBattleMap", "map") +
                             step("popupBox_Sign", "signup") + step("popupBox_Price", "bid") + "wait 2500\n" +
                             client.dumpLine("signed") + step("mc_CorpsBattleVideo", "videos") +
                             step("corpsBattleMap", "mapAgain") + step("ArenaUI", "hubAgain") + "wait 1500\n" +
                             client.dumpLine("lobby");
  std::string error;
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, {1280, 720});

  nlohmann::json hub = client.clickNext(lobby, "btn_arena", "hub", "ARENA opened no hub");
  ASSERT_FALSE(hub.is_null());
  ASSERT_TRUE(WindowedClient::boundsOf(hub, "btn_legion")) << "legionfight shows the corps battle's button";
  nlohmann::json map = client.clickNext(hub, "btn_legion", "map", "CORPS BATTLE opened no map");
  ASSERT_FALSE(map.is_null());
  // Territory 1, at zoom 0.5 from the origin.
  client.clickAt(135, 190);
  nlohmann::json signup = client.next("signup", "territory 1 opened no sign-up list");
  ASSERT_FALSE(signup.is_null());
  EXPECT_EQ(world.gameRequests("legionfight", "GetSignList").size(), 1u);
  nlohmann::json bid = client.clickNext(signup, "btn_sign", "bid", "SIGN UP opened no bid");
  ASSERT_FALSE(bid.is_null());
  client.click(bid, "txt_input");
  ASSERT_TRUE(testsupport::typeText(client.display(), "15000", error)) << error;
  // The bid popup's own sign button (the list's is hidden now).
  nlohmann::json signedUp = client.clickNext(bid, "btn_sign", "signed", "no dump after the bid");
  ASSERT_FALSE(signedUp.is_null());
  for (int i = 0; i < 300 && world.gameRequests("legionfight", "Sign").empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_EQ(world.gameRequests("legionfight", "Sign").size(), 1u);
  EXPECT_EQ(world.gameRequests("legionfight", "Sign")[0].params.at("Coins"), "15000");
  client.clickAt(480, 320);  // closes the success message
  client.click(signedUp, "btn_Video");
  client.clickAt(272, 483);  // territory 3's watch button
  nlohmann::json videos = client.next("videos", "the watch button listed no battles");
  ASSERT_FALSE(videos.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(videos, "btn_play"));
  // A real drag that starts on the fourth row's PLAY scrolls the list and
  // replays nothing.
  ASSERT_TRUE(client.dragStage(795, 415, 795, 115, error)) << error;
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_TRUE(world.gameRequests("replay", "Duel").empty());
  EXPECT_TRUE(world.gameRequests("pvp", "Replay").empty());
  nlohmann::json mapAgain =
      client.clickNext(videos, "btn_return", "mapAgain", "the list's RETURN did not lead to the map");
  ASSERT_FALSE(mapAgain.is_null());
  client.click(mapAgain, "btn_ExitCorpsMap");  // leaves the video mode
  client.click(mapAgain, "btn_ExitCorpsMap");  // leaves the map
  nlohmann::json hubAgain = client.next("hubAgain", "the map's RETURN did not lead to the hub");
  ASSERT_FALSE(hubAgain.is_null());
  nlohmann::json back = client.clickNext(hubAgain, "btn_return", "lobby", "no dump after the hub's RETURN");
  ASSERT_FALSE(back.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(back, "btn_arena"));
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
