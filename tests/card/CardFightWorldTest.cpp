/*
 * Plays one long tournament session in a single run and checks it afterwards. The script dumps the
 * display tree under a name at each screen of interest; when the program has ended, the test reads
 * these dumps back by name and compares them with the requests the world received. The steps
 * depend on each other: the application deals the pack, the deploy uses it, and the way back has
 * to leave the screens in reverse order.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "support/WorldRun.h"

namespace {

using nlohmann::json;

// The real program, headless, against the local world's tournament
// variant: from the arena hub's melee button through an application, the
// dealt pack's reveal, a random deploy and the own card group; then the
// cash race's schedule, its last four and a day-3 replay, back to the lobby.
class CardFightWorld : public testsupport::WorldRun {
 protected:
  CardFightWorld() : WorldRun("cardfight-world") {}
  // Parses a dump on first use and keeps it. The pointers that node returns point into the kept
  // tree, and a std::map does not move its entries when others are added, so they stay valid
  // through the test. Call it only after the run, with a name the script has dumped.
  const json& at(const std::string& name) {
    if (!trees_.count(name)) trees_[name] = tree(name);
    return trees_[name];
  }
  std::map<std::string, json> trees_;
};

const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n"
    "expect MainView\n";
// Sees a battle through to its result: waits for txt_click, which appears at the end, and taps to
// leave the result screen.
const char* kBattle =
    "idle 60000\nwait 1000\nexpect mc_FightMainUI\nwaitfor 120000 txt_click\nwait 500\ntap 480 560\nidle 60000\nwait "
    "1500\n";
// The return button at the top right of the screen on top.
const char* kBack = "tap 892 33\nidle 60000\nwait 400\n";

TEST_F(CardFightWorld, ApplyDeployAndWatchADayThreeReplay) {
  testsupport::World world({scenario("default"), scenario("cardfight")});
  ASSERT_TRUE(world.ok()) << world.error();
  std::string script = std::string(kToLobby) + "tapname btn_arena\nwait 500\nexpect ArenaUI\n" +
                       "tapname btn_melee\nidle 60000\nwait 500\nexpect CardFightApplyView\n" + dump("races") +
                       "tapname btn_apply\nwait 300\nexpect InfoView\ntapname OK\nidle 60000\nwait 300\n" +
                       "expect ItemSkillView\n" + dump("reveal");
  for (int i = 0; i < 12; ++i) script += "tap 200 320\nwait 800\n";
  // The taps before this are a fixed number with pauses; the waitfor then absorbs any remaining
  // delay before the result view. On the way back, three returns lead from the match list over the
  // last four and the daily view to the apply view, and a fourth leaves the tournament.
  script += "waitfor 10000 ShopResultView\nwait 300\n" + dump("pack") +
            "tapname btn_returnBtn\nwait 500\nexpect CardFightDeployView\ntapname btn_rand\nwait 500\n" +
            dump("deploy") + "tapname btn_joinRace\nidle 60000\nwait 500\nexpect CardFightCardGroupView\n" +
            dump("group") + "tap 480 320\nwait 300\n" + kBack + "expect CardFightApplyView\n" +
            "tapname btn_raceDetail\nidle 60000\nwait 500\nexpect CardFightDailyView\n" + dump("schedule") +
            "tapname btn_dailyRaceDetail\nwait 500\nexpect CardFightFriendRaceView\n" + dump("last4") +
            "tapname btn_seeRace\nwait 500\nexpect CardFightMatchDetailView\n" + dump("matches") +
            "tapname btn_replay\n" + kBattle + "expect CardFightMatchDetailView\n" + dump("back") + kBack + kBack +
            kBack + "expect CardFightApplyView\n" + kBack +
            // The replay's battle took the arena hub down: leaving the
            // tournament shows the lobby.
            "waitgone 5000 CardFightApplyView\nexpect MainView\n" + dump("lobby") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  const json* races = node(at("races"), "CardFightApplyView");
  ASSERT_NE(races, nullptr);
  EXPECT_EQ(text(*races, "txt_winner"), "Brannoc");
  ASSERT_EQ(world.gameRequests("cardfight", "GetInfo").size(), 2u) << "once on entry, once after the group";

  // This has to be an ASSERT: the next line reads element 0, which does not exist in an empty
  // list.
  ASSERT_EQ(world.gameRequests("cardfight", "Apply").size(), 1u);
  EXPECT_EQ(world.gameRequests("cardfight", "Apply")[0].params["type"], "1");
  EXPECT_NE(node(at("reveal"), "ItemSkillView"), nullptr);
  EXPECT_EQ(node(at("reveal"), "btn_skip"), nullptr) << "the tournament's reveal has no skip";
  EXPECT_NE(node(at("pack"), "btn_changePackage"), nullptr);

  const json* deploy = node(at("deploy"), "CardFightDeployView");
  ASSERT_NE(deploy, nullptr);
  EXPECT_NE(node(*deploy, "mc_cardFightFinalRewards"), nullptr) << "the random fill marks a prize";

  ASSERT_EQ(world.gameRequests("cardfight", "DeployCard").size(), 1u);
  const auto deployed = world.gameRequests("cardfight", "DeployCard")[0].params;
  EXPECT_FALSE(deployed.at("PrizeCardId").empty());
  // The ids are joined by underscores, so their number is the separators plus one: five
  // underscores mean six ids. Counting starts at 1 for that reason.
  int ids = 1;
  for (char ch : deployed.at("OtherCardId")) ids += ch == '_';
  EXPECT_EQ(ids, 6) << deployed.at("OtherCardId");
  const json* group = node(at("group"), "CardFightCardGroupView");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(text(*group, "txt_playerName"), "Rowan");
  // The tip is searched for in the text of the whole dump, since it may stand outside the card
  // group view.
  EXPECT_NE(at("group").dump().find("You are in the tournament"), std::string::npos) << "the application's tip";

  ASSERT_EQ(world.gameRequests("cardfight", "GetRecord").size(), 1u);
  EXPECT_EQ(world.gameRequests("cardfight", "GetRecord")[0].params["type"], "2");
  const json* schedule = node(at("schedule"), "CardFightDailyView");
  ASSERT_NE(schedule, nullptr);
  EXPECT_EQ(text(*schedule, "txt_rewardsNum"), "120000");
  EXPECT_NE(node(at("last4"), "mc_detailTitle"), nullptr);
  EXPECT_NE(node(at("matches"), "btn_replay"), nullptr);
  ASSERT_EQ(world.gameRequests("cardfight", "Video").size(), 1u) << "the replay was fetched";
  EXPECT_NE(node(at("back"), "CardFightMatchDetailView"), nullptr) << "the match list is on top again";
  EXPECT_EQ(node(at("lobby"), "CardFightApplyView"), nullptr);
  // The hub was open when the tournament was entered, so its absence here shows that the replay's
  // battle removed it.
  EXPECT_EQ(node(at("lobby"), "ArenaUI"), nullptr);
}

}  // namespace
