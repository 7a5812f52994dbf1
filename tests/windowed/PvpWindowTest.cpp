#include <gtest/gtest.h>

#include <string>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

// A player with nine cards of the season drafted, in a window against the
// local world: the lobby's war-zone icon, the season's main screen, the last
// pick of the draft, the deployment saved into a deck, the hall and back to
// the lobby, all with real clicks.
TEST(PvpWindow, ClicksGoFromTheLobbyThroughTheDraftAndTheDeploymentToTheHallAndBack) {
  testsupport::World world({WindowedClient::scenario("default"), WindowedClient::scenario("pvpdraft")});
  WindowedClient client;
  std::string script = client.scriptToLobby() + "waitfor 60000 PvpMainView\nwait 500\n" + client.dumpLine("main") +
                       "waitfor 60000 PvpCreateDeck\nwait 2000\n" + client.dumpLine("draft") +
                       // The tenth pick lights the next button.
                       "waitfor 60000 com.velmora.card.res.pvp.pvp_nextEffect\nwait 800\n" +
                       client.dumpLine("drafted") + "waitfor 60000 PvpDeployCard\nwait 1500\n" +
                       client.dumpLine("deploy") + "waitgone 60000 TipView\nwait 300\n" + client.dumpLine("tipGone") +
                       "waitfor 60000 PvpCardGroupView\nwait 1500\n" +
                       client.dumpLine("hall");
  // After the return, a look every second and a half, until the test has
  // seen the lobby alone.
  for (int i = 0; i < 12; ++i) script += "wait 1500\n" + client.dumpLine("back" + std::to_string(i));
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, {1280, 720});

  client.click(lobby, "mc_Action_PVP");
  nlohmann::json main = client.waitForDump("main");
  ASSERT_FALSE(main.is_null()) << "the war-zone icon opened nothing" << client.log();
  EXPECT_TRUE(WindowedClient::boundsOf(main, "txt_time"));
  client.click(main, "btn_create");
  nlohmann::json draft = client.waitForDump("draft");
  ASSERT_FALSE(draft.is_null()) << "create opened no draft" << client.log();
  EXPECT_FALSE(WindowedClient::boundsOf(draft, "PvpGameRuleView")) << "no rules on a later visit";
  client.click(draft, "btn_card0");
  nlohmann::json drafted = client.waitForDump("drafted");
  ASSERT_FALSE(drafted.is_null()) << "the tenth pick did not complete the draft" << client.log();
  ASSERT_EQ(world.gameRequests("pvp", "SelectCard").size(), 1u);
  EXPECT_EQ(world.gameRequests("pvp", "SelectCard")[0].params.at("CardId"), "12");
  client.click(drafted, "btn_next");
  nlohmann::json deploy = client.waitForDump("deploy");
  ASSERT_FALSE(deploy.is_null()) << "next opened no deployment" << client.log();
  // The tip over the deployment goes with a tap; then the deck is saved.
  if (WindowedClient::boundsOf(deploy, "TipView")) client.click(deploy, "TipView");
  nlohmann::json tipGone = client.waitForDump("tipGone");
  ASSERT_FALSE(tipGone.is_null()) << "the tip over the deployment stayed" << client.log();
  client.click(tipGone, "btn_save");
  nlohmann::json hall = client.waitForDump("hall");
  ASSERT_FALSE(hall.is_null()) << "the save opened no hall" << client.log();
  ASSERT_EQ(world.gameRequests("pvp", "SaveCardGroup").size(), 1u);
  EXPECT_EQ(world.gameRequests("pvp", "SaveCardGroup")[0].params.at("UserCardIds"),
            "9001_9002_9003_9004_9005_9006_9007_9008_9009_9010");
  EXPECT_TRUE(WindowedClient::boundsOf(hall, "btn_enterRace"));
  client.click(hall, "btn_return");
  bool backInLobby = false;
  for (int i = 0; i < 12 && !backInLobby; ++i) {
    nlohmann::json back = client.waitForDump("back" + std::to_string(i));
    ASSERT_FALSE(back.is_null()) << client.log();
    backInLobby =
        !WindowedClient::boundsOf(back, "PvpCardGroupView") && WindowedClient::boundsOf(back, "mc_Action_PVP");
  }
  EXPECT_TRUE(backInLobby) << "the hall's return did not lead back to the lobby";
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
