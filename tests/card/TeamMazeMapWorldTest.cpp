#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/WorldRun.h"
#include "support/world/TeamMazeHall.h"

namespace {

// The real program, headless, against the local world: from the lobby
// through the team room with two scripted mates into the run's map, two
// moves that the mates answer with their own, a battle against the last
// monster and its way back to the map, the end screen, and back through
// the tower list to the lobby.
class TeamMazeMapWorld : public testsupport::WorldRun {
 protected:
  TeamMazeMapWorld() : WorldRun("teammazemap-world") {}
  static bool shown(const nlohmann::json& t, const std::string& name) { return node(t, name) != nullptr; }
  // Two dumps alike, places and sizes to a millionth of a pixel.
  static bool alike(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) < 1e-6;
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) {
      for (auto it = a.begin(); it != a.end(); ++it)
        if (!b.contains(it.key()) || !alike(it.value(), b[it.key()])) return false;
      return true;
    }
    if (a.is_array()) {
      for (size_t i = 0; i < a.size(); ++i)
        if (!alike(a[i], b[i])) return false;
      return true;
    }
    return a == b;
  }
};

const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n"
    "expect MainView\n";

// From the lobby through the team-maze stage and the first tower into a new
// room, which the world's two mates join ready.
const char* kToRoom =
    "tapname btn_map\nidle 60000\nwait 500\nexpect StageView\n"
    "tapname mc_StagePoint7\nidle 60000\nwaitfor 20000 TeamMazeMainView\nwait 300\n"
    "tapname mc_Tower0\nwaitfor 20000 JoinTeamView\nwait 300\n"
    "tapname btn_create\nwait 300\ntapname btn_noCnd\nwaitfor 20000 TeamPrepareView\nwait 500\n";

TEST_F(TeamMazeMapWorld, TheLeaderStartsWalksFightsTheLastMonsterAndTheEndLeadsBackToTheLobby) {
  testsupport::World world({scenario("default"), scenario("teammaze"), scenario("teammazemap")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script =
      std::string(kToLobby) + kToRoom +
      // The start: the run's team id, the leader's entry, 2023, and 2024
      // back from the room, whose entry draws the map.
      "tapname btnStart\nidle 60000\nwaitfor 20000 TeamMazeMapView\nidle 60000\nwait 3000\n" + dump("map") +
      // A step left; Bo answers with a step of his own and a chat line.
      "tapname mc_left\nidle 60000\nwaitfor 20000 mc_chat\n" + dump("left") +
      // His bubble closes before the next step.
      "waitgone 20000 mc_chat\n" +
      // Back to the right; Cy steps too.
      "tapname mc_right\nidle 60000\nwaitfor 20000 mc_chat\n" + dump("back") +
      // The monster on the right: a battle of the team maze.
      "tapname mc_right\nidle 60000\nwaitfor 60000 mc_FightResult\n" + dump("fight") +
      "tapname mc_FightResult\nidle 60000\nwaitfor 20000 TeamMazeMapView\nwait 300\n" + dump("after") +
      // The monster's countdown runs out: none is left, so the reward.
      "waitfor 20000 TeamMazeEndCount\nidle 60000\nwait 500\n" + dump("end") +
      // The reward's card comes up over it first.
      "waitfor 20000 AwardPopUp\ntap 480 320\nwaitgone 5000 AwardPopUp\n" +
      "tap 480 320\nidle 60000\nwaitgone 5000 TeamMazeEndCount\nwaitfor 20000 TeamMazeMainView\nwait 500\n" +
      dump("towers") +
      "tapname btn_return\nwaitgone 5000 TeamMazeMainView\n"
      "tapname btn_back\nidle 60000\nwait 1000\nexpect MainView\nquit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  // Both entries name the room's three members, leader first; the leader's
  // came before 2023, every member's after 2024.
  const auto entries = world.gameRequests("towerdup", "InTower");
  ASSERT_EQ(entries.size(), 2u);
  for (const auto& e : entries) {
    EXPECT_EQ(e.params.at("tid"), "900");
    EXPECT_EQ(e.params.at("did"), "1");
    EXPECT_EQ(e.params.at("uids"), "500123_700201_700202");
  }
  testsupport::TeamMazeHall* hall = testsupport::TeamMazeHall::of(world);
  EXPECT_EQ(hall->received(2023), 1);

  nlohmann::json map = tree("map");
  EXPECT_FALSE(shown(map, "TeamPrepareView")) << "the room hides under the map";
  EXPECT_EQ(text(map, "txt_monster"), "0/1");
  EXPECT_EQ(text(map, "txt_num"), "3/3");

  // The moves: each went to the game server and was relayed to the room.
  const auto moves = world.gameRequests("towerdup", "Move");
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].params.at("cseat"), "3");
  EXPECT_EQ(moves[0].params.at("nseat"), "2");
  EXPECT_EQ(moves[1].params.at("nseat"), "3");
  EXPECT_GE(hall->received(2025), 2);
  // Bo's relayed chat line stands in his bubble.
  EXPECT_NE(tree("left").dump().find("On my way to the rat."), std::string::npos);
  EXPECT_NE(tree("back").dump().find("Right behind you."), std::string::npos);

  const auto battles = world.gameRequests("towerdup", "Battle");
  ASSERT_EQ(battles.size(), 1u);
  EXPECT_EQ(battles[0].params.at("siteid"), "4");
  EXPECT_NE(node(tree("fight"), "mc_FightResult"), nullptr);
  EXPECT_EQ(world.gameRequests("towerdup", "Award").size(), 1u);
  EXPECT_EQ(hall->received(2027), 1);

  nlohmann::json end = tree("end");
  EXPECT_TRUE(shown(end, "TeamMazeEndCount"));
  EXPECT_TRUE(shown(end, "AwardPopUp")) << "the reward's cards in the slideshow";
  nlohmann::json towers = tree("towers");
  EXPECT_FALSE(shown(towers, "TeamMazeMapView"));
  // The tower list was asked again as the map closed.
  EXPECT_EQ(world.gameRequests("towerdup", "Show").size(), 2u);
}

// A lost battle: the leader falls on his cell once the fight's countdown is
// over, so his next arrow asks the revive price and offers the revive; the
// revive in place puts him up again and the next arrow moves him. QUIT and
// OK then give the run up back to the tower list and the lobby.
TEST_F(TeamMazeMapWorld, ALostBattleLeavesTheLeaderDownUntilHeRevivesAndQuitLeadsBackToTheLobby) {
  testsupport::World world(
      {scenario("default"), scenario("teammaze"), scenario("teammazemap"), scenario("teammazerevive")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script =
      std::string(kToLobby) + kToRoom +
      "tapname btnStart\nidle 60000\nwaitfor 20000 TeamMazeMapView\nidle 60000\nwaitfor 20000 btn_refresh\nwait 300\n" +
      // The rat on the right wins.
      "tapname mc_right\nidle 60000\nwaitfor 60000 mc_FightResult\n" +
      "tapname mc_FightResult\nidle 60000\nwaitfor 20000 TeamMazeMapView\n" +
      // The fight's countdown runs out and the fall shows; an arrow now is
      // a revive offer.
      "wait 6000\ntapname mc_left\nidle 60000\nwaitfor 20000 TeamMazeReviveTipsView\nwait 300\n" + dump("offer") +
      "tapname btn_Legion\nidle 60000\nwaitgone 20000 TeamMazeReviveTipsView\nwait 500\n" +
      // Up again: the step left goes out and Bo answers it.
      "tapname mc_left\nidle 60000\nwaitfor 20000 mc_chat\nwait 300\n" + dump("up") +
      "tapname btn_return\nwait 300\ntapname OK\nidle 60000\nwaitgone 20000 TeamMazeMapView\n"
      "waitfor 20000 TeamMazeMainView\nwait 300\n" + dump("towers") +
      "tapname btn_return\nwaitgone 5000 TeamMazeMainView\n"
      "tapname btn_back\nidle 60000\nwait 1000\nexpect MainView\nquit\n";
  auto r = run(world, script);
  std::string seen;
  for (const auto& q : world.requests())
    if (q.path.find("towerdup") != std::string::npos)
      seen += q.path + "?" + (q.params.count("do") ? q.params.at("do") : std::string()) + " " + q.source + "\n";
  ASSERT_EQ(r.exitCode, 0) << r.output << seen;

  ASSERT_EQ(world.gameRequests("towerdup", "Battle").size(), 1u);
  // The arrow while down moved nobody: it asked the price of a revive.
  ASSERT_EQ(world.gameRequests("towerdup", "GetReviveCash").size(), 1u);
  EXPECT_NE(text(tree("offer"), "tipsTxt").find("20"), std::string::npos) << "the offer names the price";
  const auto revives = world.gameRequests("towerdup", "Revive");
  ASSERT_EQ(revives.size(), 1u);
  EXPECT_EQ(revives[0].params.at("type"), "2");
  // After the revive the arrow moves again.
  const auto moves = world.gameRequests("towerdup", "Move");
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].params.at("cseat"), "3");
  EXPECT_EQ(moves[0].params.at("nseat"), "2");
  EXPECT_NE(tree("up").dump().find("On my way to the rat."), std::string::npos);
  // The quit: to the game server and the room, no reward, the towers again.
  EXPECT_EQ(world.gameRequests("towerdup", "Quit").size(), 1u);
  EXPECT_EQ(world.gameRequests("towerdup", "Award").size(), 0u);
  testsupport::TeamMazeHall* hall = testsupport::TeamMazeHall::of(world);
  EXPECT_EQ(hall->received(2029), 1);
  EXPECT_EQ(hall->received(2027), 0);
  EXPECT_FALSE(shown(tree("towers"), "TeamMazeMapView"));
  EXPECT_EQ(world.gameRequests("towerdup", "Show").size(), 2u);
}

// The same walk and fight against a world that answers the map's requests
// late, as a loaded machine's server does: every screen on the way is the
// one a prompt world gives (the leader's token has glided exactly as far
// when the arrow is tapped), and the battle comes. Game time stands still
// while an answer is on its way, so how long the world takes never shows.
TEST_F(TeamMazeMapWorld, AWorldThatAnswersLateShowsTheSameMapOnTheWayAndTheFightStillComes) {
  const auto walkAndFight = [&](const std::string& as) {
    return std::string(kToLobby) + kToRoom +
           "tapname btnStart\nidle 60000\nwaitfor 20000 TeamMazeMapView\nidle 60000\nwait 3000\n" + dump(as + "-map") +
           "tapname mc_left\nidle 60000\nwaitfor 20000 mc_chat\n" + dump(as + "-left") +
           "waitgone 20000 mc_chat\ntapname mc_right\nidle 60000\nwaitfor 20000 mc_chat\n" + dump(as + "-back") +
           "tapname mc_right\nidle 60000\nwaitfor 60000 mc_FightResult\n" + dump(as + "-fight") + "quit\n";
  };
  const std::vector<std::string> scenarios{scenario("default"), scenario("teammaze"), scenario("teammazemap")};
  {
    testsupport::World prompt(scenarios);
    ASSERT_TRUE(prompt.ok()) << prompt.error();
    auto r = run(prompt, walkAndFight("prompt"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
  }
  // A first start again: the same account's device, on a world of its own.
  testsupport::removeTree(dir_ + "/storage");
  testsupport::World late(scenarios);
  ASSERT_TRUE(late.ok()) << late.error();
  for (const char* request : {"towerdup.InTower", "towerdup.Move", "towerdup.RecoverSta", "towerdup.Battle"})
    late.answerLate(request, 300);
  auto r = run(late, walkAndFight("late"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(late.gameRequests("towerdup", "Battle").size(), 1u);
  for (const char* step : {"-map", "-left", "-back"}) {
    SCOPED_TRACE(step);
    const nlohmann::json a = tree(std::string("prompt") + step), b = tree(std::string("late") + step);
    ASSERT_TRUE(a.is_object() && b.is_object());
    EXPECT_TRUE(alike(a, b)) << "the screens differ";
  }
  EXPECT_TRUE(shown(tree("late-fight"), "mc_FightResult"));
}

}  // namespace
