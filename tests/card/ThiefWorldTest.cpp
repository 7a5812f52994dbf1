#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "support/WorldRun.h"

namespace {

using nlohmann::json;

// The real program, headless, against the local world: a stage's EXPLORE
// on the campaign map finds a thief, its detail, a fight and back to the
// detail; the lobby's journey row opens the journey bosses with the point
// strip, a boss's detail with its picture and damage ranking, the player
// ranking and its rewards.
class ThiefWorld : public testsupport::WorldRun {
 protected:
  ThiefWorld() : WorldRun("thief-world") {}
  const json& at(const std::string& name) {
    if (!trees_.count(name)) trees_[name] = tree(name);
    return trees_[name];
  }
  static int count(const json& n, const std::string& name) {
    if (!n.is_object() || !n.value("visible", false)) return 0;
    int c = n.value("name", "") == name ? 1 : 0;
    if (auto it = n.find("children"); it != n.end())
      for (const auto& child : *it) c += count(child, name);
    return c;
  }
  // A text inside the first visible part of that name.
  static std::string in(const json& t, const std::string& part, const std::string& field) {
    const json* p = node(t, part);
    return p ? text(*p, field) : "<no " + part + ">";
  }
  std::map<std::string, json> trees_;
};

const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 8000\nwait 300\nidle 15000\nwait 1500\nidle 8000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n"
    "expect MainView\n";
// The battle plays to its result; a tap there leaves it.
const char* kBattle =
    "idle 5000\nwait 1000\nexpect mc_FightMainUI\nwaitfor 120000 txt_click\nwait 500\ntap 480 560\nidle 3000\nwait "
    "1500\n";

TEST_F(ThiefWorld, AStagesExploreFindsAThiefWhoseFightLeadsBackToItsDetail) {
  testsupport::World world({scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script =
      std::string(kToLobby) + dump("lobby") + "tapname btn_map\nidle 5000\nwait 1000\nexpect StageView\n" +
      "tapname mc_StagePoint1\nwait 1000\nexpect SelectStageView\ntapname btn_find\nidle 5000\nwait 1000\n" +
      "waitfor 10000 mc_ThiefDetailBar\n" + dump("found") +
      // The exploration's rewards lie over the detail; a tap takes them away.
      "tap 480 320\nwait 1500\n" + dump("detail") + "tapname btn_fight\n" + kBattle +
      // The battle's rewards close back into the thief's detail.
      "tap 480 320\nidle 3000\nwait 1500\nwaitfor 10000 mc_ThiefDetailBar\n" + dump("after") +
      "tapname btn_return\nwait 800\nexpect MainView\n" + dump("back") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  ASSERT_EQ(world.gameRequests("mapstage", "Explore").size(), 1u);
  EXPECT_EQ(world.gameRequests("mapstage", "Explore")[0].params["MapStageDetailId"], "1");
  const json& found = at("found");
  EXPECT_NE(node(found, "AwardPopUp"), nullptr) << "the exploration's rewards over the detail";
  EXPECT_EQ(in(found, "mc_ThiefDetailBar", "txt_name"), "Elite thief");
  EXPECT_EQ(in(found, "mc_ThiefDetailBar", "txt_fightAbility"), "9000/9000");
  EXPECT_EQ(in(found, "mc_ThiefDetailBar", "txt_thiefTitle"), "A thief is on the run!");
  EXPECT_EQ(text(found, "txt_moveAbility"), "40/50") << "two energy spent";
  const json& detail = at("detail");
  EXPECT_EQ(node(detail, "AwardPopUp"), nullptr);
  for (const char* part : {"btn_fight", "btn_help", "btn_return", "mc_timer", "txt_time"})
    EXPECT_NE(node(detail, part), nullptr) << part;
  EXPECT_EQ(node(detail, "mc_gve_rankInfo"), nullptr) << "a thief has no damage ranking";

  ASSERT_EQ(world.gameRequests("arena", "ThievesFight").size(), 1u);
  EXPECT_EQ(world.gameRequests("arena", "ThievesFight")[0].params["UserThievesId"], "4712");
  EXPECT_EQ(world.gameRequests("arena", "ThievesFight")[0].params["OpenCardChip"], "1");
  ASSERT_GE(world.gameRequests("arena", "GetThievesDetail").size(), 1u);
  EXPECT_EQ(world.gameRequests("arena", "GetThievesDetail")[0].params["UserThievesId"], "4712");
  const json& after = at("after");
  EXPECT_EQ(in(after, "mc_ThiefDetailBar", "txt_fightAbility"), "5400/9000") << "the thief as the world's detail has it";
  EXPECT_EQ(in(after, "mc_ThiefDetailBar", "txt_escape"), "to flee");
  EXPECT_EQ(node(after, "mc_FightMainUI"), nullptr);
  EXPECT_EQ(node(at("back"), "ArenaView"), nullptr);
}

TEST_F(ThiefWorld, TheJourneyRowListsTheBossesWhoseDetailRankingAndRewardsFollow) {
  testsupport::World world({scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  // The journey row is the fourth of the event list, below the three in
  // view: a drag up brings it in. The list scrolls a clipping window over
  // rows placed once, so a dumped row keeps its unscrolled place: the tap
  // goes where the scrolled row shows (the list settles at its end, the
  // row's lower half at y 450).
  const std::string script =
      std::string(kToLobby) + "drag 130 440 130 220 400\nwait 1500\n" + "tap 130 450\nidle 5000\nwait 1000\n" +
      "waitfor 10000 Gve_PlayerPointStatus\n" + dump("list") + "tapname btn_watch\nidle 5000\nwait 1500\n" +
      "waitfor 10000 mc_gve_rankInfo\n" + dump("boss") + "tapname btn_rightArrow\nwait 300\n" + dump("second") +
      "tapname btn_return\nidle 5000\nwait 1000\ntapname btn_rank\nidle 5000\nwait 1000\n" +
      "waitfor 10000 Gve_RankPlayerInfoBar\n" + dump("ranking") + "tapname btn_rankReward\nidle 5000\nwait 1000\n" +
      "waitfor 10000 RankRewardInfoBar\n" + dump("rewards") +
      "tapname btn_return\nidle 3000\nwait 500\ntapname btn_return\nidle 3000\nwait 500\n" +
      "tapname btn_return\nwait 800\nexpect MainView\n" + dump("back") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  const json& list = at("list");
  EXPECT_EQ(count(list, "ThiefInfoBar"), 3);
  EXPECT_EQ(in(list, "ThiefInfoBar", "txt_type"), "Ashen Colossus");
  EXPECT_EQ(in(list, "Gve_PlayerPointStatus", "txt_curRank"), "37");
  EXPECT_EQ(in(list, "Gve_PlayerPointStatus", "txt_curPoint"), "1240");
  EXPECT_EQ(in(list, "Gve_PlayerPointStatus", "txt_nextReward"), "1500");
  EXPECT_EQ(count(list, "btn_receive"), 1) << "the beaten boss whose reward waits";

  ASSERT_EQ(world.gameRequests("journey", "GetJourneyDetail").size(), 1u);
  EXPECT_EQ(world.gameRequests("journey", "GetJourneyDetail")[0].params["userJourneyId"], "9001");
  const json& boss = at("boss");
  EXPECT_EQ(in(boss, "mc_ThiefDetailBar", "txt_thiefTitle"), "Ashen Colossus has appeared!");
  EXPECT_EQ(in(boss, "mc_gve_rankInfo", "txt_rank"), "Current MVP:");
  EXPECT_EQ(in(boss, "mc_gve_rankInfo", "txt_playerName"), "Ilse Marrow");
  EXPECT_EQ(in(boss, "mc_gve_rankInfo", "txt_maxHurt"), "41200");
  EXPECT_EQ(node(boss, "btn_leftArrow"), nullptr);
  EXPECT_NE(node(boss, "btn_rightArrow"), nullptr);
  EXPECT_NE(node(boss, "Gve_BtnRule"), nullptr);
  bool pictureAsked = false;
  for (const auto& req : world.requests())
    if (req.path.find("/journey/290_250/boss_9001.png") != std::string::npos) pictureAsked = true;
  EXPECT_TRUE(pictureAsked) << "the boss's picture from its address";
  EXPECT_EQ(in(at("second"), "mc_gve_rankInfo", "txt_rank"), "Rank 2:");
  EXPECT_EQ(in(at("second"), "mc_gve_rankInfo", "txt_playerName"), "Rowan");

  const json& ranking = at("ranking");
  EXPECT_EQ(count(ranking, "Gve_RankPlayerInfoBar"), 6);
  EXPECT_EQ(in(ranking, "Gve_RankPlayerInfoBar", "txt_playerName"), "Ilse Marrow");
  ASSERT_EQ(world.gameRequests("journey", "GetPointRank").size(), 2u) << "and again on the rewards' return";
  const json& rewards = at("rewards");
  EXPECT_EQ(count(rewards, "RankRewardInfoBar"), 5);
  EXPECT_EQ(in(rewards, "mc_gve_rankRewardTitle", "txt_point"), "1240");
  EXPECT_EQ(node(at("back"), "ArenaView"), nullptr);
}

}  // namespace
