#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/WorldRun.h"

namespace {

// The real program, headless, against the local world's cross-server
// variant, whose battle server is a second endpoint of the world (its own
// HTTP and chat ports): the lobby's cross-server row, the sign-up panel,
// the bracket and back, the castle map on the battle server with the
// second chat, and back to the lobby.
class TeamServerWorld : public testsupport::WorldRun {
 protected:
  TeamServerWorld() : WorldRun("teamserver-world") {}
  static size_t sent(const testsupport::World& w, const std::string& doValue) {
    return w.gameRequests("crossServerBattle", doValue).size();
  }
  static std::string param(const testsupport::World::Request& q, const std::string& name) {
    auto it = q.params.find(name);
    return it == q.params.end() ? std::string() : it->second;
  }
  // The requests of one kind, all of them to the battle server's own
  // script and none to the game server (nor under the faction battle's
  // name), each with the player, the home server and this session's
  // signature.
  static std::vector<testsupport::World::Request> signedOnBattleServer(const testsupport::World& w,
                                                                       const std::string& doValue) {
    const testsupport::World* battle = w.battleServer();
    EXPECT_NE(battle, nullptr);
    if (!battle) return {};
    EXPECT_EQ(w.gameRequests("forceBattle", doValue).size(), 0u) << doValue;
    EXPECT_EQ(sent(w, doValue), 0u) << doValue << " went to the game server";
    EXPECT_EQ(battle->gameRequests("forceBattle", doValue).size(), 0u) << doValue;
    const auto out = battle->gameRequests("crossServerBattle", doValue);
    for (const auto& q : out) {
      EXPECT_EQ(param(q, "Sign"), "local-world-sign") << doValue;
      EXPECT_EQ(param(q, "Time"), "1766000000") << doValue;
      EXPECT_EQ(param(q, "Domain"), w.url("game/")) << doValue;
      EXPECT_FALSE(param(q, "Uid").empty()) << doValue;
    }
    return out;
  }
  // The texts of the child named field in every visible node named row,
  // in the order of the tree.
  static std::vector<std::string> rowTexts(const nlohmann::json& n, const std::string& row, const std::string& field) {
    std::vector<std::string> out;
    collect(n, row, field, out);
    return out;
  }

 private:
  static void collect(const nlohmann::json& n, const std::string& row, const std::string& field,
                      std::vector<std::string>& out) {
    if (!n.is_object() || !n.value("visible", false)) return;
    if (n.value("name", "") == row) {
      out.push_back(text(n, field));
      return;
    }
    if (auto it = n.find("children"); it != n.end())
      for (const auto& c : *it) collect(c, row, field, out);
  }
};

const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 8000\nwait 300\nidle 15000\nwait 1500\nidle 8000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n"
    "expect MainView\n";

// From the lobby's row through the sign-up panel's JOIN onto the castle
// map on the battle server.
const char* kLobbyToMap =
    "tapname mc_Action_TEAMSERVER_BATTLE\nidle 3000\nwait 500\nexpect TeamServerSignUpView\n"
    "tapname btn_join\nidle 3000\nwait 1000\nidle 3000\nexpect mc_FactionMapView\n";

TEST_F(TeamServerWorld, FromTheLobbysRowThroughTheBracketAndTheBattleServersMapBackToTheLobby) {
  testsupport::World world({scenario("default"), scenario("crossserver")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script =
      std::string(kToLobby) + "tapname mc_Action_TEAMSERVER_BATTLE\nidle 3000\nwait 500\nexpect TeamServerSignUpView\n" +
      dump("signup") + "tapname btn_matchDetail\nidle 3000\nwait 500\nexpect mc_MatchPanel\n" + dump("bracket") +
      "tapname btn_close\nidle 3000\nwait 500\n" + dump("again") +
      "tapname btn_join\nidle 3000\nwait 1000\nidle 3000\nexpect mc_FactionMapView\n" + dump("map") +
      "tapname btn_return\nidle 3000\nwait 1000\nexpect TeamServerSignUpView\n" + dump("back") +
      "tapname btn_return\nwait 1000\nexpect MainView\n" + dump("lobby") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  EXPECT_GE(sent(world, "GetActStatus"), 3u);
  EXPECT_EQ(sent(world, "GetMatchInfos"), 1u);
  EXPECT_EQ(signedOnBattleServer(world, "EnterBattle").size(), 1u);
  EXPECT_GE(signedOnBattleServer(world, "GetMapInfo").size(), 1u);
  // The second chat logged in on the battle server's chat port and joined
  // the camps' channels there; the home chat heard none of it.
  ASSERT_NE(world.battleServer(), nullptr);
  const std::vector<std::string> second = world.battleServer()->chatReceived();
  ASSERT_FALSE(second.empty());
  for (const char* channel : {"TeamServerBattle_bothSide", "TeamServerBattle_system", "TeamServerBattle_2"})
    EXPECT_NE(second.back().find(channel), std::string::npos) << channel;
  for (const std::string& home : world.chatReceived())
    EXPECT_EQ(home.find("TeamServerBattle_"), std::string::npos);
  EXPECT_EQ(text(tree("signup"), "txt_serverName"), "Ashvale");
  EXPECT_NE(node(tree("bracket"), "mc_MatchPanel"), nullptr);
  EXPECT_EQ(node(tree("lobby"), "TeamServerBattleView"), nullptr);
}

TEST_F(TeamServerWorld, TheLobbysRowInEachPhase) {
  // The row asked six times: closed (0), sign-up (1), pairing (2), phase 3
  // with a stake placed, over (5), then the action phase (4).
  testsupport::World world({scenario("default"), scenario("crossserver"), scenario("crossserverphases")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string open = "tapname mc_Action_TEAMSERVER_BATTLE\nidle 3000\nwait 500\n";
  const std::string back = "tapname btn_return\nwait 1000\nexpect MainView\n";
  std::string script = std::string(kToLobby) + open + "waitfor 5000 TipView\nwait 300\n" + dump("phase0") +
                       "tapname TipView\nwaitgone 5000 TipView\nexpect MainView\n";
  for (int phase : {1, 2, 3, 5, 4})
    script += open + "expect TeamServerSignUpView\n" + dump("phase" + std::to_string(phase)) + back;
  auto r = run(world, script + "quit\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(sent(world, "GetActStatus"), 6u);

  EXPECT_EQ(node(tree("phase0"), "TeamServerSignUpView"), nullptr);
  EXPECT_NE(tree("phase0").dump().find("not open for your server"), std::string::npos) << "the tip's text";
  for (int phase : {1, 2, 5}) {
    SCOPED_TRACE(phase);
    const nlohmann::json t = tree("phase" + std::to_string(phase));
    EXPECT_NE(node(t, "mc_tip"), nullptr) << "the tip takes the pairing's place";
    for (const char* hidden : {"btn_join", "btn_bet", "mc_teamServer_timer", "mc_vsIcon"})
      EXPECT_EQ(node(t, hidden), nullptr) << hidden;
  }
  const nlohmann::json three = tree("phase3");
  EXPECT_EQ(node(three, "mc_tip"), nullptr);
  EXPECT_NE(node(three, "btn_join"), nullptr);
  EXPECT_NE(node(three, "mc_count1"), nullptr);
  EXPECT_EQ(node(three, "mc_count2"), nullptr);
  EXPECT_NE(node(three, "mc_beted"), nullptr) << "a stake placed";
  EXPECT_EQ(node(three, "btn_bet"), nullptr);
  // Ten minutes, less the few seconds the script waited since.
  const std::string left = text(three, "txt_time");
  EXPECT_TRUE(left == "10:00" || left.rfind("09:", 0) == 0) << left;
  const nlohmann::json four = tree("phase4");
  EXPECT_NE(node(four, "mc_count2"), nullptr);
  EXPECT_EQ(node(four, "mc_count1"), nullptr);
  EXPECT_NE(node(four, "btn_bet"), nullptr);
  EXPECT_EQ(text(four, "txt_serverName"), "Ashvale");
}

TEST_F(TeamServerWorld, RankAndRewardListsShowInTheListScreen) {
  testsupport::World world({scenario("default"), scenario("crossserver")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script =
      std::string(kToLobby) + kLobbyToMap +
      // The map's rank list from the battle server, then its two reward lists.
      tapStep("btn_rank", "FactionPlayerBanner", "rank") +
      tapStep("btn_WinAndLoseReward", "TeamServerBattleRewardInfo", "winlose") +
      tapStep("btn_personalRankReward", "", "rankrewards") +
      // Back from a reward list is the rank list again, and back from it the map.
      tapStep("btn_return", "FactionPlayerBanner", "rankagain") +
      "tapname btn_return\nidle 3000\nwait 500\nwaitgone 5000 ArenaView\nexpect mc_FactionMapView\n" + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  // Every list came from the battle server, with this session's signature.
  EXPECT_GE(signedOnBattleServer(world, "GetRank").size(), 2u);
  const auto rewards = signedOnBattleServer(world, "GetRewardList");
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0].params.at("Type"), "1");
  EXPECT_EQ(rewards[1].params.at("Type"), "0");

  // The rank rows: the crystal caption, the names and points.
  EXPECT_EQ(rowTexts(tree("rank"), "FactionPlayerBanner", "txt_scoreDes"),
            (std::vector<std::string>{"crystals", "crystals"}));
  EXPECT_EQ(rowTexts(tree("rank"), "FactionPlayerBanner", "txt_name"), (std::vector<std::string>{"Vex", "Ida"}));
  EXPECT_EQ(rowTexts(tree("rank"), "FactionPlayerBanner", "txt_point"), (std::vector<std::string>{"420", "380"}));
  EXPECT_EQ(rowTexts(tree("rankagain"), "FactionPlayerBanner", "txt_rankTitle"),
            (std::vector<std::string>{"Rank", "Rank"}));
  // Win rewards before the loss reward; then the three rank rewards by range.
  EXPECT_EQ(rowTexts(tree("winlose"), "TeamServerBattleRewardInfo", "txt_reward"),
            (std::vector<std::string>{"X100000 ", "X100 ", "X30000 "}));
  EXPECT_EQ(rowTexts(tree("winlose"), "TeamServerBattleRewardInfo", "txt_kind"),
            (std::vector<std::string>{"WIN", "WIN", "LOSS"}));
  EXPECT_EQ(rowTexts(tree("rankrewards"), "TeamServerBattleRewardInfo", "txt_rank"),
            (std::vector<std::string>{"1", "2 ~ 10", "11 ~ --"}));
  EXPECT_EQ(rowTexts(tree("rankrewards"), "TeamServerBattleRewardInfo", "txt_kind"),
            (std::vector<std::string>{"RANK", "RANK", "RANK"}));

}

TEST_F(TeamServerWorld, AfterTheBattleAReplayPlaysAndComesBackToItsListAndTheMapGivesWayToTheOverPanel) {
  // The battle server's map reports the battle over.
  testsupport::World world({scenario("default"), scenario("crossserver"), scenario("crossserverover")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script =
      std::string(kToLobby) + kLobbyToMap +
      // The map's records: one played as a cross-server replay, then its list again.
      tapStep("btn_video", "ArenaVideoInfo", "videos") +
      "tapname btn_play\nidle 60000\nwaitfor 60000 mc_FightResult\n" +
      tapStep("mc_FightResult", "ArenaVideoInfo", "videosagain", 60000, 20000) +
      // Back on the map, a tap beside its buttons closes it for the over panel.
      "tapname btn_return\nidle 3000\nwaitgone 5000 ArenaVideoView\nexpect mc_FactionMapView\nwait 3000\n"
      "tap 480 300\nidle 3000\nwait 1000\nwaitfor 10000 mc_OverPanel\n" +
      dump("over") + "tapname btn_return\nidle 3000\nwait 1000\nexpect MainView\nquit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  // The replay: the list from the battle server, the record by its id with
  // the four fields, and the list asked for again when it ended.
  EXPECT_EQ(signedOnBattleServer(world, "GetVideo").size(), 2u);
  const auto plays = signedOnBattleServer(world, "PlayVideo");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].params.at("Id"), "4401");
  EXPECT_EQ(rowTexts(tree("videos"), "ArenaVideoInfo", "txt_player"), (std::vector<std::string>{"Vex"}));
  EXPECT_EQ(rowTexts(tree("videosagain"), "ArenaVideoInfo", "txt_player"), (std::vector<std::string>{"Vex"}));
  // Blue (the left-hand server) has fewer crystals than red: red's crown.
  const nlohmann::json over = tree("over");
  const nlohmann::json* crown = node(over, "mc_success");
  ASSERT_NE(crown, nullptr);
  ASSERT_TRUE(crown->contains("bounds"));
  EXPECT_GT((*crown)["bounds"][0].get<double>(), 480.0) << "the crown over the right-hand server";
  EXPECT_EQ(node(over, "mc_FactionMapView"), nullptr);
  EXPECT_EQ(text(over, "txt_stone1"), "380");
  EXPECT_EQ(text(over, "txt_stone2"), "420");
}

TEST_F(TeamServerWorld, AMapFightPlaysAsTheCrossServerBattlesAndTheBattleIsEnteredAgain) {
  // The battle server answers an attack with a fight.
  testsupport::World world({scenario("default"), scenario("crossserver"), scenario("crossserverfight")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script =
      std::string(kToLobby) + kLobbyToMap + "tapname btn_zoomOut\nwait 1000\ntapname castle20\nwait 300\n" +
      "tapname btn_attack\nidle 60000\nwaitfor 60000 mc_FightResult\nwait 500\n" + dump("fight") +
      "tapname mc_FightResult\nidle 60000\nwait 1000\nidle 3000\nwaitfor 20000 mc_FactionMapView\nwait 500\n" +
      dump("back") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(signedOnBattleServer(world, "Attack").size(), 1u);
  ASSERT_EQ(signedOnBattleServer(world, "Fight").size(), 1u);
  EXPECT_NE(node(tree("fight"), "mc_FightResult"), nullptr);
  EXPECT_EQ(signedOnBattleServer(world, "EnterBattle").size(), 2u) << "entered again after the fight";
  EXPECT_GE(signedOnBattleServer(world, "GetMapInfo").size(), 2u);
  // The battle took the cross-server screen down; the map came back alone.
  EXPECT_EQ(node(tree("back"), "TeamServerSignUpView"), nullptr);
  EXPECT_NE(node(tree("back"), "mc_FactionMapView"), nullptr);
}

}  // namespace
