/*
 * Plays the world boss through scripted taps in the headless program, then compares the dumped
 * display trees and the requests the local world received with what the scenarios provide.
 * Scenario folders are stacked, and a later one is laid over those before it, so a test changes
 * the world by adding a folder. The fight depends on a repeated status poll, so the scripts wait
 * whole poll periods before they expect its outcome. Tests that run the program twice clear its
 * storage in between, because the login script starts from a new device.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "support/WorldRun.h"

namespace {

using nlohmann::json;

// The real program, headless, against the local world's boss variant: the
// lobby's WORLD BOSS button (lit by the profile or by the chat's push), the
// world boss screen, a line-up polled until the fight, the battle and the
// way back, a three-times automatic attack with its result list, the honour
// ranking and the awards, and back to the lobby.
class BossWorld : public testsupport::WorldRun {
 protected:
  BossWorld() : WorldRun("boss-world") {}
  // Reads the dump again on each call and returns a reference into trees_. The reference outlives
  // calls for other names, but a node pointer taken from it does not outlive a second call for the
  // same name.
  const json& dumped(const std::string& name) {
    trees_[name] = tree(name);
    return trees_[name];
  }
  // Counts visible nodes called name, n included. A hidden node, or one without a visible flag,
  // takes its whole subtree out of the count.
  static int count(const json& n, const std::string& name) {
    if (!n.is_object() || !n.value("visible", false)) return 0;
    int c = n.value("name", "") == name ? 1 : 0;
    if (auto it = n.find("children"); it != n.end())
      for (const auto& child : *it) c += count(child, name);
    return c;
  }
  // A scenario folder of this test's own, laid over the others.
  std::string variant(const std::map<std::string, std::string>& files) {
    // The path is the same on each call, so a second call under one dir_ would add to the first
    // one's files and leave those it does not name.
    const std::string v = dir_ + "/variant";
    for (const auto& [name, text] : files) {
      // A name may hold a folder, as game/user.GetUserinfo.json does, and opening an ofstream does
      // not create it.
      std::filesystem::create_directories(std::filesystem::path(v + "/" + name).parent_path());
      // The stream is a temporary, so the file is written out and closed before the path is
      // returned.
      std::ofstream(v + "/" + name) << text;
    }
    return v;
  }
  // The next run starts as on a new device.
  void freshStart() { std::filesystem::remove_all(dir_ + "/storage"); }
  // Covers everything the world has received so far; read after the run, it gives the total for
  // the whole script.
  size_t sent(const testsupport::World& w, const std::string& doValue) {
    return w.gameRequests("worldboss", doValue).size();
  }
  std::map<std::string, json> trees_;
};

// Ends in the lobby with ActionView closed, which is where the other script pieces continue.
const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 8000\nwait 300\nidle 15000\nwait 1500\nidle 8000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n"
    "expect MainView\n";
// Into the world boss screen with its data.
const char* kToBoss = "tapname btn_worldBoss\nidle 3000\nwait 500\nexpect WorldBossView\n";
// One period of the line-up's poll, and every answer it leads to.
const char* kPoll = "wait 5200\nidle 3000\n";
// The tap that leaves the battle must come after txt_click has appeared, so the script waits for
// that node instead of a fixed time.
const char* kBattle =
    "idle 5000\nwait 1000\nexpect mc_FightMainUI\nwaitfor 120000 txt_click\nwait 500\ntap 480 560\nidle 3000\nwait "
    "1500\n";

// Two runs share this test. The first shows that the button is missing without a boss; the second
// changes the world so that the push alone can bring it.
TEST_F(BossWorld, TheChatsPushLightsTheLobbysWorldBossButton) {
  // The profile names no boss; the world channel's push 102 after the chat
  // login says one has come.
  testsupport::World plain({scenario("default")});
  ASSERT_TRUE(plain.ok()) << plain.error();
  auto r = run(plain, std::string(kToLobby) + "wait 3000\n" + dump("plain") + "quit\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(node(dumped("plain"), "btn_worldBoss"), nullptr) << "no boss, no button";

  // The boss scenario's own profile names a boss and would light the button by itself. The default
  // profile, with Boss 0, is therefore copied into the variant, which is laid last and so covers
  // it.
  std::ifstream profileFile(scenario("default") + "/game/user.GetUserinfo.json");
  json profile = json::parse(profileFile);
  // Guards the premise of the second run: with any other value here the button would prove nothing
  // about the push.
  ASSERT_EQ(profile["data"]["Boss"], 0);
  const std::string pushed = variant(
      {{"chat.json",
        R"({"lines": [{"type": 102, "uid": "0", "name": "System", "channel": "chat_world", "text": "boss"}]})"},
       {"game/user.GetUserinfo.json", profile.dump()}});
  testsupport::World world({scenario("default"), scenario("boss"), pushed});
  ASSERT_TRUE(world.ok()) << world.error();
  // The login script expects btn_agree and the login panel of a first start, so what the first run
  // stored has to go.
  freshStart();
  r = run(world, std::string(kToLobby) + "wait 3000\nidle 3000\n" + dump("lit") + "quit\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(node(dumped("lit"), "btn_worldBoss"), nullptr);
  EXPECT_EQ(sent(world, "GetBoss"), 1u) << "the button asks for the boss's state once";
}

TEST_F(BossWorld, ThePlayerLinesUpThePollSaysFightTheBattlePlaysAndTheScreenComesBack) {
  testsupport::World world({scenario("default"), scenario("boss")});
  ASSERT_TRUE(world.ok()) << world.error();
  // Three poll periods stand between the line-up and the battle because the status answers are 1,
  // 1 and then 2: the first two keep the player queued and the third starts the fight.
  const std::string script = std::string(kToLobby) + dump("lobby") + kToBoss + dump("screen") +
                             "tapname UI_WorldBoss_FightBtn\nidle 3000\nwait 500\n" + dump("queued") + kPoll +
                             kPoll + kPoll + kBattle + "expect WorldBossView\n" + dump("back") +
                             "tapname btn_returnBtn\nwait 500\nexpect MainView\n" + dump("lobbyAgain") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  EXPECT_NE(node(dumped("lobby"), "btn_worldBoss"), nullptr) << "the profile's Boss 1";
  const json& screen = dumped("screen");
  EXPECT_EQ(text(screen, "bossNameTxt"), "Hell Card 19");
  EXPECT_EQ(text(screen, "txt_name1"), "Forest Card 9");
  // The HP before the fight; after it the same field reads 76000, which is 500 less.
  EXPECT_EQ(text(screen, "txt_hp"), "76500/100000");
  EXPECT_EQ(text(screen, "txt_state"), "THE BOSS IS HERE");
  EXPECT_NE(node(screen, "Btn_AutoWorldBoss"), nullptr);

  ASSERT_EQ(sent(world, "LineUp"), 1u);
  // dump() without an indent puts no space after the colon, so the text searched for has none
  // either.
  EXPECT_NE(dumped("queued").dump().find("\"name\":\"LoadingMc\""), std::string::npos) << "the queue's overlay";
  EXPECT_EQ(sent(world, "GetStatus"), 3u) << "1, 1, then 2";
  EXPECT_EQ(sent(world, "Fight"), 1u);
  const json& back = dumped("back");
  EXPECT_NE(node(back, "WorldBossView"), nullptr);
  // Opened by the lobby's button, by the screen and again after the battle.
  EXPECT_EQ(sent(world, "GetBoss"), 3u);
  // The chat's push after the battle set the boss's HP, which the data shows.
  EXPECT_EQ(text(back, "txt_hp"), "76000/100000");
  EXPECT_EQ(node(dumped("lobbyAgain"), "WorldBossView"), nullptr);
}

// Each of the three attacks takes one cool-down clear and one automatic fight. The manual Fight
// request must stay at zero, which shows that the automatic path does not pass through it.
TEST_F(BossWorld, AThreeTimesAutomaticAttackFillsTheResultList) {
  testsupport::World world({scenario("default"), scenario("boss")});
  ASSERT_TRUE(world.ok()) << world.error();
  // Eight poll periods, 8 times 5200 or 41600 of waiting, give the three attacks time to finish
  // before the list is dumped as done.
  const std::string script = std::string(kToLobby) + kToBoss + "tapname Btn_AutoWorldBoss\nidle 3000\nwait 500\n" +
                             "expect AutoWorldBossView\n" + dump("panel") + "tapname btn_attack\nidle 3000\nwait 500\n" +
                             "expect btn_3times\n" + dump("choice") + "tapname btn_3times\nidle 3000\nwait 500\n" +
                             dump("running") + kPoll + kPoll + kPoll + kPoll + kPoll + kPoll + kPoll + kPoll + "wait 1000\n" +
                             dump("done") + "tapname btn_return\nidle 3000\nwait 500\n" +
                             "expect WorldBossView\n" + dump("screen") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  EXPECT_EQ(count(dumped("panel"), "WorldBossFightInfo"), 2) << "the earlier results";
  // The price offered for three attacks is three clears at 10 each.
  EXPECT_NE(dumped("choice").dump().find("30 diamonds"), std::string::npos);
  EXPECT_NE(node(dumped("running"), "mc_loading"), nullptr);
  EXPECT_EQ(sent(world, "AutoClearCD"), 3u);
  EXPECT_EQ(sent(world, "AutoFight"), 3u);
  EXPECT_EQ(sent(world, "Fight"), 0u);
  const json& done = dumped("done");
  // The 2 earlier results shown in the panel and the 3 new ones.
  EXPECT_EQ(count(done, "WorldBossFightInfo"), 5);
  EXPECT_EQ(node(done, "mc_loading"), nullptr) << "idle again";
  EXPECT_NE(node(done, "btn_attack"), nullptr);
  EXPECT_EQ(text(done, "txt_money"), "290") << "320 less three clears of 10";
  EXPECT_EQ(node(dumped("screen"), "AutoWorldBossView"), nullptr);
}

// Pages through the ranking, opens the awards and returns step by step; a second run then opens
// the awards in the other layout.
TEST_F(BossWorld, TheHonourRankingPagesAndLeadsToTheAwardsInBothLayouts) {
  testsupport::World world({scenario("default"), scenario("boss")});
  ASSERT_TRUE(world.ok()) << world.error();
  // The three returns lead from the awards to the ranking, from there to the boss screen and from
  // there to the lobby.
  const std::string script =
      std::string(kToLobby) + kToBoss + "tapname UI_WorldBoss_Rank_Btn\nidle 3000\nwait 500\n" +
      "expect MeritoriousView\n" + dump("top") + "tapname UI_WorldBoss_MyRankBtn\nidle 3000\nwait 500\n" +
      dump("mine") + "tapname UI_WorldBoss_RewardBtn\nwait 500\nexpect WorldBossRewardView\n" + dump("awards") +
      "tapname btn_returnBtn\nwait 300\n" + dump("rankingAgain") + "tapname btn_returnBtn\nwait 300\n" +
      "tapname btn_returnBtn\nwait 500\nexpect MainView\n" + dump("lobby") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  auto ranks = world.gameRequests("worldboss", "GetRanks");
  // One request for the top page and one for the page behind UI_WorldBoss_MyRankBtn; coming back
  // from the awards sends no third.
  ASSERT_EQ(ranks.size(), 2u);
  EXPECT_EQ(ranks[0].params["StartRank"], "1");
  EXPECT_EQ(ranks[0].params["Amount"], "10");
  // The second page starts at rank 57 instead of 1, and the dump of that page shows 57 in turn.
  EXPECT_EQ(ranks[1].params["StartRank"], "57");
  EXPECT_EQ(count(dumped("top"), "MeritoriousItem"), 10);
  EXPECT_EQ(text(dumped("top"), "txt_playerName"), "Ilse Marrow");
  EXPECT_EQ(text(dumped("mine"), "txt_rank"), "57");
  const json& awards = dumped("awards");
  EXPECT_EQ(count(awards, "WorldBossRewardItem"), 10);
  EXPECT_EQ(text(awards, "honor_total"), "120");
  EXPECT_NE(node(dumped("rankingAgain"), "MeritoriousView"), nullptr);
  EXPECT_EQ(node(dumped("rankingAgain"), "WorldBossRewardView"), nullptr);
  EXPECT_EQ(node(dumped("lobby"), "MeritoriousView"), nullptr);

  // The old layout: one win row for the whole list.
  testsupport::World old({scenario("default"), scenario("boss"), scenario("bossold")});
  ASSERT_TRUE(old.ok()) << old.error();
  // A new World does not empty the program's storage, so the second login needs this too.
  freshStart();
  r = run(old, std::string(kToLobby) + kToBoss + "tapname UI_WorldBoss_Rank_Btn\nidle 3000\nwait 500\n" +
                   "tapname UI_WorldBoss_RewardBtn\nwait 500\n" + dump("oldAwards") + "quit\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // Eight rows against the ten above, as the wins share a single row here.
  EXPECT_EQ(count(dumped("oldAwards"), "WorldBossRewardItem"), 8);
}

}  // namespace
