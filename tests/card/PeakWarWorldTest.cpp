/*
 * Drives the client as a separate process through the peak war's screens and checks it from two
 * sides: the screen trees the client dumps on its way, and the requests and packets recorded in
 * the local world. A test builds one script, runs it to its end with runOn, and only then reads
 * the dumps and the counts. The names given to dump in a script must therefore match those given
 * to tree afterwards. The first test walks the screens without a battle, the second plays one
 * match.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/WorldRun.h"
#include "support/world/PeakWarServers.h"

namespace {

using nlohmann::json;

// The real program, headless, against the local world with the peak war's
// test entrance on: from the lobby's event row to the entrance, the
// arena's prepare screen with its standing, the rank list from master
// server 1, back down the stack, the watch list from the master server,
// and back to the lobby.
class PeakWarWorld : public testsupport::WorldRun {
 protected:
  PeakWarWorld() : WorldRun("peakwar-world") {}
  // GoogleTest builds a new fixture for each test, so each test has its own world and can check
  // exact request counts. Its constructor cannot report a failure here, so the tests check ok()
  // first.
  testsupport::World world{{scenario("default"), scenario("peakwar")}};
  static bool shown(const json& t, const std::string& name) { return node(t, name) != nullptr; }
  testsupport::ProcessResult runOn(const std::string& script) {
    const std::string path = dir_ + "/run.script";
    // The unnamed stream closes at the end of this statement, so the script is fully written
    // before the client starts.
    std::ofstream(path) << script;
    std::vector<std::string> argv{CARD_CLIENT_PATH, "--headless", "--storage", dir_ + "/storage", "--script", path,
                                  "--set",          "peakwar_entrance=on"};
    // Each setting needs a --set of its own in front of it.
    for (const std::string& s : world.clientSettings()) {
      argv.push_back("--set");
      argv.push_back(s);
    }
    // Named so that it lives until runProcess has returned; an unnamed temporary would be gone
    // before the client started.
    testsupport::ClientSlot place;
    return testsupport::runProcess(argv, 300000);
  }
};

// Each command ends in a line break, the last one too, so a test can append its own steps
// directly.
const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 8000\nwait 300\nidle 15000\nwait 1500\nidle 8000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n"
    "expect MainView\n";

TEST_F(PeakWarWorld, TheEventRowOpensTheEntrancePrepareRankingAndWatchListAndLeadsBack) {
  ASSERT_TRUE(world.ok()) << world.error();
  // Several screens have a btn_returnBtn, so each waitgone lets the closed screen leave before the
  // same name is tapped again.
  const std::string script =
      std::string(kToLobby) + "expect mc_Action_PEAK_WAR\ntapname mc_Action_PEAK_WAR\n" +
      "waitfor 20000 PeakednessEntranceView\nidle 8000\nwait 300\n" + dump("entrance") +
      "tapname btn_arena\nwaitfor 20000 PeakednessPrepareView\nidle 8000\nwait 300\n" + dump("prepare") +
      "tapname btn_rank\nwaitfor 20000 OrderListView\nidle 8000\nwait 500\n" + dump("ranking") +
      "tapname btn_returnBtn\nwaitgone 5000 OrderListView\nwait 300\n" + dump("prepare-again") +
      "tapname btn_returnBtn\nwaitgone 5000 PeakednessPrepareView\nwait 300\n" +
      "tapname btn_onlookers\nwaitfor 20000 PeakednessOnlookerView\nidle 8000\nwait 500\n" + dump("watch") +
      "tapname btn_returnBtn\nwaitgone 5000 PeakednessOnlookerView\nwait 300\n" +
      "tapname btn_returnBtn\nwaitgone 5000 PeakednessEntranceView\nwait 500\nexpect MainView\n" + dump("lobby") +
      "quit\n";
  auto r = runOn(script);
  // Stops here on a failed run, as later dumps may not have been written.
  ASSERT_EQ(r.exitCode, 0) << r.output;

  json entrance = tree("entrance");
  // Only the first eight characters are compared because the clock runs: 1d:02h:09 passes,
  // 1d:02h:10 does not.
  EXPECT_EQ(text(entrance, "txt_residuceTime").substr(0, 8), "1d:02h:0") << "the season's end, counting down";
  EXPECT_FALSE(shown(entrance, "mc_areanGray"));

  json prepare = tree("prepare");
  EXPECT_EQ(text(prepare, "txt_lv"), "3") << "7 stars: level 3 with one lit";
  EXPECT_EQ(text(prepare, "txt_rank"), "12");
  EXPECT_EQ(text(prepare, "txt_rewardScore"), "Today's battles: 3/5");
  EXPECT_FALSE(shown(prepare, "PeakednessEntranceView")) << "only the stack's top is on the display";
  // The count covers the whole run, so coming back from the rank list must not ask again. It also
  // guards the index below.
  ASSERT_EQ(world.gameRequests("bop", "GetPairInfo").size(), 1u);
  EXPECT_EQ(world.gameRequests("bop", "GetPairInfo")[0].params.at("Type"), "2");

  json ranking = tree("ranking");
  EXPECT_EQ(text(ranking, "txt_name"), "Brannoc");
  // 29 of 30 is 96.67 percent, shown cut down to 96, not rounded to 97.
  EXPECT_EQ(text(ranking, "txt_victory"), "96%") << "29 wins, 1 loss";
  ASSERT_EQ(world.gameRequests("master1peakwarmaster", "GetRanksInfo").size(), 1u);
  EXPECT_EQ(world.gameRequests("master1peakwarmaster", "GetRanksInfo")[0].params.at("StartRank"), "1");
  EXPECT_TRUE(shown(tree("prepare-again"), "PeakednessPrepareView"));

  json watch = tree("watch");
  EXPECT_EQ(text(watch, "txt_name1"), "Brannoc");
  EXPECT_EQ(text(watch, "txt_name2"), "Ysolde");
  ASSERT_EQ(world.gameRequests("master1peakwarmaster", "GetList").size(), 1u);
  EXPECT_EQ(world.gameRequests("master1peakwarmaster", "GetList")[0].params.at("host"), "127.0.0.1");

  json lobby = tree("lobby");
  EXPECT_FALSE(shown(lobby, "PeakednessEntranceView"));
  EXPECT_TRUE(shown(lobby, "mc_Action_PEAK_WAR"));
}

// A match against the world's scripted opponent: MATCH on the prepare
// screen, matched (4008), the battle entered and shown (a zlib 5006), the
// turn ended, the rounds to the result, and from the result back to the
// same prepare screen and down to the lobby.
TEST_F(PeakWarWorld, AMatchAgainstTheScriptedOpponentPlaysToItsResultAndBackToPrepare) {
  ASSERT_TRUE(world.ok()) << world.error();
  testsupport::PeakWarServers* servers = testsupport::PeakWarServers::of(world);
  ASSERT_NE(servers, nullptr) << "the peak war's scenario starts its servers";
  const std::string script =
      std::string(kToLobby) + "tapname mc_Action_PEAK_WAR\nwaitfor 20000 PeakednessEntranceView\nidle 8000\n" +
      "tapname btn_arena\nwaitfor 20000 PeakednessPrepareView\nidle 8000\nwait 300\n" +
      "tapname btn_match\nwaitfor 120000 mc_timeBar\nwait 500\n" + dump("turn") +
      "tapname btn_end\nidle 8000\nwaitfor 120000 mc_FightResult\nwait 500\n" + dump("result") +
      "tapname mc_FightResult\nidle 8000\nwaitfor 30000 PeakednessPrepareView\nwait 500\n" + dump("back") +
      "tapname btn_returnBtn\nwaitgone 5000 PeakednessPrepareView\nwait 300\n" +
      "tapname btn_returnBtn\nwaitgone 5000 PeakednessEntranceView\nwait 500\nexpect MainView\nquit\n";
  // The script taps btn_end only once mc_timeBar shows, and leaves the result by tapping the
  // result itself.
  auto r = runOn(script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  EXPECT_EQ(servers->received(4000), 1);
  EXPECT_EQ(servers->received(4005), 1) << "the arena's matching";
  EXPECT_EQ(servers->received(5000), 1);
  EXPECT_EQ(servers->received(5004), 1);
  // A lower bound, unlike the exact counts around it: further 5007 packets are accepted, a second
  // 5009 is not.
  EXPECT_GE(servers->received(5007), 1);
  EXPECT_EQ(servers->received(5009), 1);
  EXPECT_EQ(servers->reconnectOf("127.0.0.1500123"), 0) << "a first entry";
  EXPECT_TRUE(shown(tree("turn"), "btn_end"));
  EXPECT_TRUE(shown(tree("result"), "mc_FightResult"));
  json back = tree("back");
  EXPECT_TRUE(shown(back, "PeakednessPrepareView"));
  EXPECT_EQ(text(back, "txt_rank"), "12") << "the same prepare screen, with its standing";
  EXPECT_FALSE(shown(back, "mc_FightResult"));
}

}  // namespace
