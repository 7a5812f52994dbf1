#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/ClientRun.h"
#include "support/Process.h"
#include "support/WorldRun.h"
#include "support/world/TeamMazeHall.h"

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr const char* kRowan = "500123";
constexpr const char* kBo = "700201";
constexpr const char* kCy = "700202";

// Three real programs, headless, in one team of the local world. Rowan
// makes a room in the first tower, Bo and Cy join it from the hall and get
// ready, and Rowan starts the run. On the map Rowan opens a chest (each
// sees the notice of his own share, the mates' profiles are asked again),
// Bo fights the rat as a team-maze battle while Rowan and Cy see the
// countdowns, Cy loses to the bat, falls and revives, then gives the run
// up, which takes his token off the others' maps; Bo beats the bat, the
// last monster, and the end screen comes up for Rowan and Bo.
//
// The test leads the three through the run: once the step before is seen
// in the world, it keeps relaying a cue line as Rowan's map chat until the
// next step's request comes; each script waits for the cue's bubble.
class TeamMazeTrioWorld : public testsupport::WorldRun {
 protected:
  TeamMazeTrioWorld() : WorldRun("teammaze-trio") {}

  std::string dumpAs(const std::string& who, const std::string& name) const { return dump(who + "-" + name); }
  json treeOf(const std::string& who, const std::string& name) const { return tree(who + "-" + name); }

  // Visible nodes of that name in a tree.
  static int countShown(const json& n, const std::string& name) {
    if (!n.is_object() || !n.value("visible", false)) return 0;
    int c = n.value("name", "") == name ? 1 : 0;
    if (auto it = n.find("children"); it != n.end())
      for (const auto& k : *it) c += countShown(k, name);
    return c;
  }
  static bool has(const json& t, const std::string& s) { return t.dump().find(s) != std::string::npos; }
};

const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\n"
    "waitfor 120000 ActionView\ntapname btn_close\nwaitgone 30000 ActionView\nwait 2000\n"
    "expect MainView\n";

const char* kToHall =
    "tapname btn_map\nidle 60000\nwait 500\nexpect StageView\n"
    "tapname mc_StagePoint7\nidle 60000\nwaitfor 60000 TeamMazeMainView\nwait 300\n"
    "tapname mc_Tower0\nidle 60000\nwaitfor 60000 JoinTeamView\nwait 300\n";

// Every wait on another player is bounded by the run's own limit; those
// waits last real time, which a loaded machine stretches.
const char* kLong = "86400000";

// A cue is any bubble: each script's earlier waits keep its steps in order,
// so a bubble of the cue before can only let a step go a little early.
// A notice still floating over the map is let go first, and the requests
// a mate's relay started (while one is out the loading cover takes taps).
std::string waitCue(const std::string&) {
  return std::string("waitfor ") + kLong + " mc_chat\nwaitgone " + kLong + " floatTips\nidle 60000\nwait 300\n";
}

// From the towers, back through the campaign map to the lobby.
const char* kTowersToLobby =
    "tapname btn_return\nwaitgone 30000 TeamMazeMainView\n"
    "tapname btn_back\nidle 60000\nwait 1000\nexpect MainView\nquit\n";

TEST_F(TeamMazeTrioWorld, ThreePlayersShareAChestSeeAFightFallReviveQuitAndReachTheEnd) {
  testsupport::World world({scenario("default"), scenario("teammaze"), scenario("teammazetrio")});
  ASSERT_TRUE(world.ok()) << world.error();
  testsupport::TeamMazeHall* hall = testsupport::TeamMazeHall::of(world);
  ASSERT_NE(hall, nullptr);

  const std::string rowan =
      std::string(kToLobby) + kToHall + "tapname btn_create\nwait 300\ntapname btn_noCnd\nwaitfor 60000 TeamPrepareView\n" +
      // Both mates in and ready.
      "waitfor " + kLong + " mc_player2\nwaitgone " + kLong + " mc_unprepare\nwait 500\n" + dumpAs("rowan", "room") +
      "tapname btnStart\nidle 60000\nwaitfor 120000 TeamMazeMapView\nidle 60000\nwaitfor 60000 btn_refresh\nwait 300\n" + dumpAs("rowan", "map") +
      waitCue("Chest") + "tapname mc_right\nidle 60000\nwaitfor 60000 floatTips\n" + dumpAs("rowan", "chest") +
      // Bo's battle: countdowns on him and on the rat.
      "waitfor " + kLong + " mc_Num\n" + dumpAs("rowan", "count") +
      // Cy gives up: his token leaves the map.
      "waitfortext " + kLong + " txt_num 2/2\n" + dumpAs("rowan", "left") +
      // Bo beats the last monster: the end screen here too.
      "waitfor " + kLong + " TeamMazeEndCount\nidle 60000\nwaitfor 60000 AwardPopUp\nwait 500\n" + dumpAs("rowan", "end") +
      "tap 480 320\nwaitgone 30000 AwardPopUp\ntap 480 320\nidle 60000\nwaitgone 30000 TeamMazeEndCount\n"
      "waitfor 60000 TeamMazeMainView\nwait 500\n" +
      kTowersToLobby;

  const auto join = [&](const std::string& who) {
    return std::string("waitfor ") + kLong + " roomRow\nwait 300\n" + dumpAs(who, "hall") + "tapname roomRow\nwait 300\n" +
           "tapname btn_joinTeam\nidle 60000\nwaitfor 60000 TeamPrepareView\nwait 500\n" + dumpAs(who, "joined") +
           "tapname btn_prepare\nidle 60000\nwait 300\n" + "waitfor " + kLong + " TeamMazeMapView\n" +
           "idle 60000\nwaitfor 60000 btn_refresh\nwait 300\n";
  };
  const std::string bo =
      std::string(kToLobby) + kToHall + join("bo") + dumpAs("bo", "map") +
      // Rowan's chest: the notice of Bo's own share.
      "waitfor " + kLong + " floatTips\n" + dumpAs("bo", "chest") +
      // The rat on the right: a battle of the team maze, back to the map.
      waitCue("Fight") + "tapname mc_right\nidle 60000\nwaitfor 120000 mc_FightResult\nwait 300\n" + dumpAs("bo", "fight") +
      "tapname mc_FightResult\nidle 60000\nwaitfor 60000 TeamMazeMapView\n" +
      "waitfortext " + kLong + " txt_num 2/2\n" + dumpAs("bo", "left") +
      // The bat below, once every countdown is over; it is the last.
      waitCue("Last") + "wait 10000\ntapname mc_down\nidle 60000\nwaitfor 120000 mc_FightResult\n" +
      "tapname mc_FightResult\nidle 60000\nwaitfor 60000 TeamMazeEndCount\nidle 60000\nwaitfor 60000 AwardPopUp\nwait 500\n" +
      dumpAs("bo", "end") +
      "tap 480 320\nwaitgone 30000 AwardPopUp\ntap 480 320\nidle 60000\nwaitgone 30000 TeamMazeEndCount\n"
      "waitfor 60000 TeamMazeMainView\nwait 500\n" +
      kTowersToLobby;

  const std::string cy =
      std::string(kToLobby) + kToHall + join("cy") + "waitfor " + kLong + " floatTips\n" + dumpAs("cy", "chest") +
      "waitfor " + kLong + " mc_Num\n" + dumpAs("cy", "count") +
      // The bat on the right wins; once its countdown is over Cy lies down,
      // and an arrow is a revive offer.
      waitCue("Fall") + "tapname mc_right\nidle 60000\nwaitfor 120000 mc_FightResult\n" +
      "tapname mc_FightResult\nidle 60000\nwaitfor 60000 TeamMazeMapView\nwait 8000\n" +
      "tapname mc_up\nidle 60000\nwaitfor 60000 TeamMazeReviveTipsView\nwait 300\n" + dumpAs("cy", "offer") +
      "tapname btn_Legion\nidle 60000\nwaitgone 60000 TeamMazeReviveTipsView\nwait 500\n" +
      // QUIT, OK: back to the towers and the lobby.
      waitCue("Leave") + "tapname btn_return\nwait 300\ntapname OK\nidle 60000\nwaitgone 60000 TeamMazeMapView\n" +
      "waitfor 60000 TeamMazeMainView\nwait 500\n" + dumpAs("cy", "towers") + kTowersToLobby;

  // The mates come to the hall once Rowan's room stands (a room made
  // later would wait in the hall's list for its next redraw).
  // The three wait on each other: their places are taken together.
  const auto places = std::make_shared<testsupport::ClientSlot>(testsupport::ClientSlot::Places{3});
  auto rowanRun = testsupport::startClient(dir_, "rowan", world.clientSettings(), rowan, 540000, places);
  std::future<testsupport::ProcessResult> boRun, cyRun;

  // Bounded by the clients' own limit; a client that ended (Cy only once he
  // has quit) stops the lead.
  const auto deadline = Clock::now() + std::chrono::milliseconds(540000);
  bool cyMayEnd = false;
  auto anyDone = [&] {
    for (auto* f : {&rowanRun, &boRun, &cyRun})
      if (f->valid() && (f != &cyRun || !cyMayEnd) &&
          f->wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        return true;
    return false;
  };
  auto waitUntil = [&](const std::function<bool()>& done) {
    while (!done()) {
      if (Clock::now() > deadline || anyDone()) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return true;
  };
  // Relays the cue as Rowan's map chat until the step it asks for is seen.
  auto cue = [&](const std::string& line, const std::function<bool()>& done) {
    while (!done()) {
      if (Clock::now() > deadline || anyDone()) return false;
      hall->say(kRowan, line);
      for (int i = 0; i < 10 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return true;
  };
  auto count = [&](const char* doValue, int player) {
    return world.gameRequests("towerdup", doValue, player).size();
  };
  // Every map is drawn: the leader's two entries and one of each mate.
  const bool roomMade = waitUntil([&] { return hall->received(2009) >= 1; });
  if (roomMade) {
    boRun = testsupport::startClient(dir_, "bo", world.secondPlayerSettings(), bo, 540000, places);
    cyRun = testsupport::startClient(dir_, "cy", world.thirdPlayerSettings(), cy, 540000, places);
  }
  const bool led =
      roomMade &&
      waitUntil([&] { return count("InTower", 1) >= 2 && count("InTower", 2) >= 1 && count("InTower", 3) >= 1; }) &&
      // (time for the last answer to be drawn)
      waitUntil([&, until = Clock::now() + std::chrono::seconds(2)] { return Clock::now() > until; }) &&
      cue("Chest", [&] { return count("Move", 1) >= 1; }) && cue("Fight", [&] { return count("Battle", 2) >= 1; }) &&
      cue("Fall", [&] { return count("Battle", 3) >= 1; }) &&
      // Cy's revive first, then his quit.
      waitUntil([&] { return count("Revive", 3) >= 1; }) && cue("Leave", [&] { return cyMayEnd = count("Quit", 3) >= 1; }) &&
      cue("Last", [&] { return count("Battle", 2) >= 2; });

  const testsupport::ProcessResult r = rowanRun.get();
  const testsupport::ProcessResult b = boRun.valid() ? boRun.get() : testsupport::ProcessResult{};
  const testsupport::ProcessResult c = cyRun.valid() ? cyRun.get() : testsupport::ProcessResult{};
  std::string seen;
  for (const auto& q : world.requests())
    if (q.path.find("towerdup") != std::string::npos) seen += q.path + "?" + (q.params.count("do") ? q.params.at("do") : std::string()) + "\n";
  for (int id : {2000, 2009, 2011, 2021, 2023}) seen += std::to_string(id) + ": " + std::to_string(hall->received(id)) + "\n";
  const std::string all = "Rowan:\n" + r.output + "Bo:\n" + b.output + "Cy:\n" + c.output + seen;
  ASSERT_EQ(r.exitCode, 0) << all;
  ASSERT_EQ(b.exitCode, 0) << all;
  ASSERT_EQ(c.exitCode, 0) << all;
  ASSERT_TRUE(led);

  // One room of three, leader first, in every entry.
  const json room = treeOf("rowan", "room");
  std::set<std::string> mates;
  for (const char* slot : {"mc_player1", "mc_player2"})
    if (const json* n = node(room, slot)) mates.insert(text(*n, "txt_name"));
  EXPECT_EQ(mates, (std::set<std::string>{"Bo", "Cy"}));
  EXPECT_EQ(hall->received(2009), 1);
  EXPECT_EQ(hall->received(2011), 2);
  EXPECT_EQ(hall->received(2023), 1);
  // The mates in the order they joined.
  const std::string uids = world.gameRequests("towerdup", "InTower", 1).at(0).params.at("uids");
  EXPECT_TRUE(uids == "500123_700201_700202" || uids == "500123_700202_700201") << uids;
  for (int p = 1; p <= 3; ++p)
    for (const auto& e : world.gameRequests("towerdup", "InTower", p))
      EXPECT_EQ(e.params.at("uids"), uids) << "player " << p;
  EXPECT_EQ(text(treeOf("rowan", "map"), "txt_num"), "3/3");
  EXPECT_EQ(text(treeOf("bo", "map"), "txt_num"), "3/3");

  // The chest: each sees his own share; the mates' profiles are asked
  // again instead of being credited from the relay.
  EXPECT_TRUE(has(treeOf("rowan", "chest"), "You got 50 coins."));
  EXPECT_TRUE(has(treeOf("bo", "chest"), "You got 30 coins."));
  EXPECT_FALSE(has(treeOf("bo", "chest"), "You got 50 coins."));
  EXPECT_TRUE(has(treeOf("cy", "chest"), "You got 20 coins."));
  EXPECT_EQ(hall->relayed(kRowan, 2), 1);
  const auto boReload = world.gameRequests("user", "GetUserinfo", 2);
  const auto cyReload = world.gameRequests("user", "GetUserinfo", 3);
  ASSERT_FALSE(boReload.empty());
  ASSERT_FALSE(cyReload.empty());

  // Bo's battle plays on his own screen only; the others count it down on
  // his token and the rat's.
  EXPECT_NE(node(treeOf("bo", "fight"), "mc_FightResult"), nullptr);
  EXPECT_EQ(count("Battle", 1), 0u);
  EXPECT_EQ(count("Battle", 2), 2u);
  EXPECT_EQ(world.gameRequests("towerdup", "Battle", 2)[0].params.at("siteid"), "21");
  EXPECT_EQ(world.gameRequests("towerdup", "Battle", 2)[1].params.at("siteid"), "31");
  EXPECT_GE(countShown(treeOf("rowan", "count"), "mc_Num"), 2) << "the fighter's and the monster's countdown";
  EXPECT_GE(countShown(treeOf("cy", "count"), "mc_Num"), 2);
  EXPECT_EQ(node(treeOf("rowan", "count"), "mc_FightResult"), nullptr);

  // Cy fell: his arrow asked the revive price, the revive went out and was
  // relayed.
  ASSERT_EQ(count("Battle", 3), 1u);
  EXPECT_EQ(world.gameRequests("towerdup", "Battle", 3)[0].params.at("siteid"), "31");
  EXPECT_EQ(count("Move", 3), 0u);
  EXPECT_EQ(count("GetReviveCash", 3), 1u);
  EXPECT_NE(text(treeOf("cy", "offer"), "tipsTxt").find("20"), std::string::npos);
  ASSERT_EQ(count("Revive", 3), 1u);
  EXPECT_EQ(world.gameRequests("towerdup", "Revive", 3)[0].params.at("type"), "2");
  EXPECT_EQ(hall->relayed(kCy, 4), 1);

  // Cy's quit: to the game server and the room; his token left the others'
  // maps; no reward for him.
  EXPECT_EQ(hall->received(2029), 1);
  EXPECT_EQ(count("Award", 3), 0u);
  EXPECT_EQ(text(treeOf("rowan", "left"), "txt_num"), "2/2");
  EXPECT_EQ(node(treeOf("cy", "towers"), "TeamMazeMapView"), nullptr);

  // The last monster's fall: both who stayed asked the reward once, saw the
  // end screen with its card and sent 2027.
  EXPECT_EQ(count("Award", 1), 1u);
  EXPECT_EQ(count("Award", 2), 1u);
  EXPECT_EQ(hall->received(2027), 2);
  EXPECT_NE(node(treeOf("rowan", "end"), "TeamMazeEndCount"), nullptr);
  EXPECT_NE(node(treeOf("bo", "end"), "TeamMazeEndCount"), nullptr);
  EXPECT_EQ(hall->relayed(kBo, 3), 2);
}

}  // namespace
