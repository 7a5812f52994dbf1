#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <chrono>
#include <vector>

#include "support/ClientRun.h"
#include "support/Process.h"
#include "support/WorldRun.h"
#include "support/world/PeakWarServers.h"

namespace {

using nlohmann::json;

// Three real programs, headless, in one local world with the peak war's
// match and fight servers. Rowan and Isolde each take the arena's MATCH:
// the match server pairs them (4008) and the fight server starts their
// battle (a zlib 5006). Rowan's fight connection is cut at its first
// playback report; it comes back by itself, enters again with reconnect 1
// and gets the running battle (5015). The fight server holds the first
// turn until a third player, from the watch list, watches the battle
// (type 97) and sees its comments; then both sides hear that both played
// (5007, 5008), Rowan, the attacker, who deals first, ends his turn after
// the re-entry (5009) and the rounds (5010) decide the battle. Each side
// goes from the result back to the same prepare screen.
class PeakWarDuoWorld : public testsupport::WorldRun {
 protected:
  PeakWarDuoWorld() : WorldRun("peakwar-duo") {}

  // A client with the peak war's entrance on, holding one of the places
  // its test took for all three at once.
  std::future<testsupport::ProcessResult> start(const std::string& who, std::vector<std::string> settings,
                                               const std::string& script) {
    settings.push_back("peakwar_entrance=on");
    return testsupport::startClient(dir_, who, settings, script, 600000, places_);
  }
  const std::shared_ptr<testsupport::ClientSlot> places_ =
      std::make_shared<testsupport::ClientSlot>(testsupport::ClientSlot::Places{3});
  std::string dumpAs(const std::string& who, const std::string& name) const { return dump(who + "-" + name); }
  json treeOf(const std::string& who, const std::string& name) const { return tree(who + "-" + name); }
  static bool shown(const json& t, const std::string& name) { return node(t, name) != nullptr; }
  // A side's script: the arena's MATCH, the turn ended when it is that
  // side's (the attacker deals first), the result, back.
  std::string player(const std::string& who, bool deals) const;
};

// Waits for the other programs are bounded by the run's own limit: their
// packets come in real time, while a headless client's clock runs ahead.
const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 8000\nwait 300\nidle 15000\nwait 1500\nidle 8000\n"
    "waitfor 120000 ActionView\ntapname btn_close\nwaitgone 30000 ActionView\nwait 2000\n"
    "expect MainView\n";
const char* kToPrepare =
    "tapname mc_Action_PEAK_WAR\nwaitfor 60000 PeakednessEntranceView\nidle 8000\nwait 300\n"
    "tapname btn_arena\nwaitfor 60000 PeakednessPrepareView\nidle 8000\nwait 500\n";

std::string PeakWarDuoWorld::player(const std::string& who, bool deals) const {
  const std::string turn = deals ? "waitfor 86400000 mc_timeBar\nwait 500\n" + dumpAs(who, "turn") +
                                       "tapname btn_end\nidle 8000\n"
                                 : std::string();
  return std::string(kToLobby) + kToPrepare + "tapname btn_match\n" + turn +
         "waitfor 86400000 mc_FightResult\nwait 500\n" + dumpAs(who, "result") +
         "tapname mc_FightResult\nidle 8000\nwaitfor 60000 PeakednessPrepareView\nwait 500\n" + dumpAs(who, "back") +
         "quit\n";
}

TEST_F(PeakWarDuoWorld, TwoPlayersMatchFightThroughACutAndAWatcherToTheResult) {
  testsupport::World world({scenario("default"), scenario("peakwar"), scenario("peakwarduo")});
  ASSERT_TRUE(world.ok()) << world.error();
  testsupport::PeakWarServers* servers = testsupport::PeakWarServers::of(world);
  ASSERT_NE(servers, nullptr);
  ASSERT_TRUE(servers->ok());

  auto rowan = start("rowan", world.clientSettings(), player("rowan", true));
  auto isolde = start("isolde", world.secondPlayerSettings(), player("isolde", false));
  // The watcher: the watch list's first row, the battle as it runs.
  const std::string watcherScript = std::string(kToLobby) +
                                    "tapname mc_Action_PEAK_WAR\nwaitfor 60000 PeakednessEntranceView\nidle 8000\n"
                                    "tapname btn_onlookers\nwaitfor 60000 PeakednessOnlookerView\nidle 8000\nwait 500\n"
                                    "tapname btn_onlooker\nwaitfor 86400000 mc_commentPanel\nwait 3000\n" +
                                    dumpAs("watcher", "watching") + "quit\n";
  // The watcher comes once the battle runs (its waiting dialog gives up
  // after half a minute of its own clock, which runs ahead of the others).
  bool running = false;
  for (int i = 0; i < 6000 && !running; ++i) {
    running = servers->started("W1");
    if (!running) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(running) << "the two players' battle never started";
  auto watcher = start("watcher", world.clientSettings(), watcherScript);

  const testsupport::ProcessResult r = rowan.get(), i = isolde.get(), w = watcher.get();
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(i.exitCode, 0) << i.output;
  EXPECT_EQ(w.exitCode, 0) << w.output;
  if (r.exitCode != 0 || i.exitCode != 0 || w.exitCode != 0) {
    ADD_FAILURE() << "the servers' packets:\n" << servers->journal();
    return;
  }

  // Both logged in to the match server, asked for the arena and were paired.
  EXPECT_EQ(servers->received(4000), 2);
  EXPECT_EQ(servers->received(4005), 2);
  // Three fight logins and a fourth after the cut; Rowan's last entry was a
  // re-entry, Isolde's her first.
  EXPECT_GE(servers->received(5000), 4);
  EXPECT_EQ(servers->reconnectOf("127.0.0.1500123"), 1);
  EXPECT_EQ(servers->reconnectOf("127.0.0.1500777"), 0);
  EXPECT_GE(servers->received(5007), 2);
  EXPECT_EQ(servers->received(5009), 1) << "the attacker's turn";
  EXPECT_TRUE(shown(treeOf("rowan", "turn"), "btn_end"));

  for (const char* who : {"rowan", "isolde"}) {
    SCOPED_TRACE(who);
    const json result = treeOf(who, "result");
    EXPECT_TRUE(shown(result, "mc_FightResult"));
    const json back = treeOf(who, "back");
    EXPECT_TRUE(shown(back, "PeakednessPrepareView")) << "the same prepare screen after the battle";
    EXPECT_FALSE(shown(back, "mc_FightResult"));
  }
  const json watching = treeOf("watcher", "watching");
  EXPECT_TRUE(shown(watching, "Btn_Exit")) << "the watcher's own buttons";
  EXPECT_NE(watching.dump().find("What a start!"), std::string::npos) << "the battle's comments";
}

}  // namespace
