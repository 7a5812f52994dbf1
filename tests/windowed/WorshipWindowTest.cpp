/*
 * Drives a windowed client against a test world through one worship and back. The client's script
 * is fixed up front and alternates waits with named dumps, while the test reads each dump, clicks
 * a button found in it and waits for the next, so script and clicks must keep the same order.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

std::string scenario(const std::string& name) { return std::string(CARD_TEST_DATA_DIR) + "/world/" + name; }

// In a window: the lobby's WORSHIP, a worship of the second player (its
// button gives way to the cooldown), and RETURN back to the lobby.
TEST(WorshipWindow, ClicksWorshipAPlayerAndComeBackToTheLobby) {
  testsupport::World world({scenario("default")});
  WindowedClient client;
  // The last step has no waitfor, only a fixed wait, so the click on btn_close must take effect
  // within it.
  const std::string script = client.scriptToLobby() + "waitfor 20000 WorshipView\nwait 800\n" +
                             client.dumpLine("worship") + "waitfor 20000 mc_time2\nwait 800\n" +
                             client.dumpLine("worshipped") + "wait 4000\n" + client.dumpLine("lobby");
  std::string error;
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, {1280, 800});
  // A failed ASSERT here leaves only the lambda, so the test runs on to the next dump.
  auto click = [&](const nlohmann::json& tree, const char* name) {
    ASSERT_TRUE(client.clickName(tree, name, error, "T")) << name << ": " << error;
  };
  // Returning a value rules out ASSERT, hence the null check after each call.
  auto next = [&](const char* name, const char* what) {
    nlohmann::json t = client.waitForDump(name);
    EXPECT_FALSE(t.is_null()) << what << client.log();
    return t;
  };

  click(lobby, "btn_worship");
  nlohmann::json worship = next("worship", "WORSHIP opened no worship screen");
  ASSERT_FALSE(worship.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(worship, "btn_worship2"));
  click(worship, "btn_worship2");
  nlohmann::json worshipped = next("worshipped", "the worship showed no cooldown");
  ASSERT_FALSE(worshipped.is_null());
  // Must stop the test unless exactly one request arrived, since the next line indexes element 0.
  ASSERT_EQ(world.gameRequests("worship", "Worship").size(), 1u);
  EXPECT_EQ(world.gameRequests("worship", "Worship")[0].params["Type"], "2");
  EXPECT_FALSE(WindowedClient::boundsOf(worshipped, "btn_worship2")) << "the cooldown takes the button's place";
  click(worshipped, "btn_close");
  nlohmann::json back = next("lobby", "no dump after RETURN");
  ASSERT_FALSE(back.is_null());
  EXPECT_FALSE(WindowedClient::boundsOf(back, "WorshipView")) << "the worship screen is closed";
  EXPECT_TRUE(WindowedClient::boundsOf(back, "btn_worship"));
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
