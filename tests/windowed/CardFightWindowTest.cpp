/*
 * Walks through the card tournament's screens in a client window, from applying for a race to
 * reading another race's schedule, and closes them one by one. A script prepared in advance dumps
 * each screen by name, and the test clicks on what the latest dump shows. Opening steps wait for a
 * new element to appear, while most closing steps wait for the closed view to vanish. The order of
 * clicks must match the order of the script's waits.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

// The data directory is a macro set at build time; scenarios given later in the world's list are
// meant to go on top of "default".
std::string scenario(const std::string& name) { return std::string(CARD_TEST_DATA_DIR) + "/world/" + name; }

// The card tournament in a window against the local world's tournament
// variant, with real clicks: ARENA, the melee button, the coin race's
// application, the dealt pack's reveal, the deploy screen's random fill and
// join, the own card group, the cash race's schedule, and back to the lobby.
TEST(CardFightWindow, ClicksGoFromTheArenaThroughAnApplicationAndTheScheduleBackToTheLobby) {
  testsupport::World world({scenario("default"), scenario("cardfight")});
  WindowedClient client;
  // On the way back the script uses waitgone: it waits for the closed view to disappear instead of
  // for the one beneath it. The deploy screen is dumped twice, as "deploy" before the random fill
  // and as "filled" once mc_cardFightFinalRewards shows.
  std::string script =
      client.scriptToLobby() + "waitfor 60000 ArenaUI\nwait 800\n" + client.dumpLine("arena") +
      "waitfor 60000 CardFightApplyView\nwait 800\n" + client.dumpLine("races") + "waitfor 60000 InfoView\nwait 500\n" +
      client.dumpLine("confirm") + "waitfor 60000 ItemSkillView\nwait 500\n" + client.dumpLine("reveal") +
      "waitfor 120000 ShopResultView\nwait 800\n" + client.dumpLine("pack") +
      "waitfor 60000 CardFightDeployView\nwait 800\n" + client.dumpLine("deploy") +
      "waitfor 60000 mc_cardFightFinalRewards\nwait 800\n" + client.dumpLine("filled") +
      "waitfor 60000 CardFightCardGroupView\nwait 800\n" + client.dumpLine("group") +
      "waitgone 60000 CardFightCardGroupView\nwait 1200\n" + client.dumpLine("racesAgain") +
      "waitfor 60000 CardFightDailyView\nwait 800\n" + client.dumpLine("schedule") +
      "waitfor 60000 CardFightFriendRaceView\nwait 800\n" + client.dumpLine("lastFour") +
      "waitfor 60000 CardFightMatchDetailView\nwait 800\n" + client.dumpLine("matches") +
      "waitgone 60000 CardFightMatchDetailView\nwait 800\n" + client.dumpLine("lastFourAgain") +
      "waitgone 60000 CardFightFriendRaceView\nwait 800\n" + client.dumpLine("scheduleAgain") +
      "waitgone 60000 CardFightDailyView\nwait 800\n" + client.dumpLine("racesLast") +
      "waitgone 60000 CardFightApplyView\nwait 800\n" + client.dumpLine("hubAgain");
  // Twelve more dumps, "back0" to "back11", each after a pause of 1500 ms, cover about 18 seconds
  // for the return to the lobby. The loop at the end of the test reads them by the same names, so
  // both counts must agree.
  for (int i = 0; i < 12; ++i) script += "wait 1500\n" + client.dumpLine("back" + std::to_string(i));
  std::string error;
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, {1280, 800});
  // An ASSERT inside a lambda leaves only the lambda, not the test. After a failed click the test
  // goes on to its next wait for a dump, and the ASSERT there is what stops it.
  auto click = [&](const nlohmann::json& tree, const char* name) {
    ASSERT_TRUE(client.clickName(tree, name, error)) << name << ": " << error;
  };

  click(lobby, "btn_arena");
  nlohmann::json arena = client.waitForDump("arena");
  ASSERT_FALSE(arena.is_null()) << client.log();
  click(arena, "btn_melee");
  nlohmann::json races = client.waitForDump("races");
  ASSERT_FALSE(races.is_null()) << "the melee button opened nothing" << client.log();
  click(races, "btn_apply");
  nlohmann::json confirm = client.waitForDump("confirm");
  ASSERT_FALSE(confirm.is_null()) << client.log();
  click(confirm, "OK");
  nlohmann::json reveal = client.waitForDump("reveal");
  ASSERT_FALSE(reveal.is_null()) << "the application revealed nothing" << client.log();
  EXPECT_FALSE(WindowedClient::boundsOf(reveal, "btn_skip")) << "the tournament's reveal has no skip";
  // The reveal is clicked through at a fixed point, as no skip button is there to end it. The
  // 120000 matches the script's own wait for ShopResultView.
  nlohmann::json pack = client.clickUntilDump(200, 320, "pack", error, "", 1500, 120000);
  ASSERT_FALSE(pack.is_null()) << "the clicks did not end the reveal: " << error << client.log();
  EXPECT_TRUE(WindowedClient::boundsOf(pack, "btn_changePackage"));
  click(pack, "btn_returnBtn");
  nlohmann::json deploy = client.waitForDump("deploy");
  ASSERT_FALSE(deploy.is_null()) << "the pack list led to no deploy screen" << client.log();
  click(deploy, "btn_rand");
  nlohmann::json filled = client.waitForDump("filled");
  ASSERT_FALSE(filled.is_null()) << "the random fill marked no prize" << client.log();
  click(filled, "btn_joinRace");
  nlohmann::json group = client.waitForDump("group");
  ASSERT_FALSE(group.is_null()) << "joining opened no card group" << client.log();
  // Joining must send the line-up once. This is an ASSERT because the remaining steps start from a
  // race that has been joined.
  ASSERT_EQ(world.gameRequests("cardfight", "DeployCard").size(), 1u);
  // The tip is clicked only if the dump shows it, as it may lie over the group. No dump is taken
  // after that click, so the return button is still looked up in the same "group" dump.
  if (WindowedClient::boundsOf(group, "TipView")) click(group, "TipView");
  click(group, "btn_returnBtn");
  nlohmann::json again = client.waitForDump("racesAgain");
  ASSERT_FALSE(again.is_null()) << "the card group stayed" << client.log();
  click(again, "btn_raceDetail");
  nlohmann::json schedule = client.waitForDump("schedule");
  ASSERT_FALSE(schedule.is_null()) << "the race detail opened no schedule" << client.log();
  EXPECT_TRUE(WindowedClient::boundsOf(schedule, "mc_cardFightRaceThreeDay"));
  // Day three's last four, and a player's matches: the winner in the
  // winners' group beat a loser from the losers' group, who is out.
  click(schedule, "mc_round3");
  // Both clicks use the one "schedule" dump, as the script takes none between them. The day is
  // chosen first, so that the detail button opens day three's list.
  click(schedule, "btn_dailyRaceDetail");
  nlohmann::json lastFour = client.waitForDump("lastFour");
  ASSERT_FALSE(lastFour.is_null()) << "day three's detail opened no list" << client.log();
  click(lastFour, "btn_seeRace");
  nlohmann::json matches = client.waitForDump("matches");
  ASSERT_FALSE(matches.is_null()) << "the player's matches did not open" << client.log();
  // Presence and absence are checked in pairs: side 1 has the winner's mark and not the loser's,
  // side 2 the reverse. Without the absence checks, a screen showing all the marks at once would
  // pass.
  EXPECT_TRUE(WindowedClient::boundsOf(matches, "mc_winer1"));
  EXPECT_FALSE(WindowedClient::boundsOf(matches, "mc_loser1"));
  EXPECT_TRUE(WindowedClient::boundsOf(matches, "mc_loser2"));
  EXPECT_TRUE(WindowedClient::boundsOf(matches, "mc_outPanel")) << "the loss knocked that player out";
  EXPECT_FALSE(WindowedClient::boundsOf(matches, "mc_lostPanel"));
  EXPECT_FALSE(WindowedClient::boundsOf(matches, "mc_winer2"));
  click(matches, "btn_returnBtn");
  nlohmann::json lastFourAgain = client.waitForDump("lastFourAgain");
  ASSERT_FALSE(lastFourAgain.is_null()) << client.log();
  click(lastFourAgain, "btn_returnBtn");
  // The variable is filled anew, so the next click goes by the schedule as it looks after the
  // return.
  schedule = client.waitForDump("scheduleAgain");
  ASSERT_FALSE(schedule.is_null()) << client.log();
  click(schedule, "btn_returnBtn");
  nlohmann::json last = client.waitForDump("racesLast");
  ASSERT_FALSE(last.is_null()) << client.log();
  click(last, "btn_returnBtn");
  nlohmann::json hub = client.waitForDump("hubAgain");
  ASSERT_FALSE(hub.is_null()) << client.log();
  click(hub, "btn_return");
  // Looks at the timed dumps in turn and stops at the first that shows the lobby without the
  // arena. If "back0" still has ArenaUI and "back1" does not but has btn_arena, the loop ends
  // after two dumps. If none of the twelve fits, the flag stays false and the check below fails.
  bool backInLobby = false;
  for (int i = 0; i < 12 && !backInLobby; ++i) {
    nlohmann::json back = client.waitForDump("back" + std::to_string(i));
    ASSERT_FALSE(back.is_null()) << client.log();
    backInLobby = !WindowedClient::boundsOf(back, "ArenaUI") && WindowedClient::boundsOf(back, "btn_arena");
  }
  EXPECT_TRUE(backInLobby) << "the arena's return did not lead back to the lobby";
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
