#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/WorldRun.h"

namespace {

// The real program, headless, against the local world: the lobby's war-zone
// entrance, the season's main screen, ten picks of the draft, the
// deployment with a card's skill chosen and a rune added, the hall, the
// race, a fight to its result and the opponents back with the profile
// reloaded; then the ranking, the zones screen and a report's replay.
class PvpWorld : public testsupport::WorldRun {
 protected:
  PvpWorld() : WorldRun("pvp-world") {}
  static std::string param(const testsupport::World::Request& r, const std::string& name) {
    auto it = r.params.find(name);
    return it == r.params.end() ? "<absent>" : it->second;
  }
  static size_t count(testsupport::World& w, const char* doValue) { return w.gameRequests("pvp", doValue).size(); }
};

const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n"
    "expect MainView\n";

TEST_F(PvpWorld, ASeasonGoesFromTheDraftThroughTheDeckAndTheHallToAFightAndItsReports) {
  testsupport::World world({scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  std::string script = std::string(kToLobby) + "tapname mc_Action_PVP\nidle 60000\nwait 500\nexpect PvpMainView\n" +
                       dump("main") + "tapname btn_create\nidle 60000\nwait 1500\nexpect PvpCreateDeck\n" +
                       "expect PvpGameRuleView\ntapname btn_close\nwait 300\n";
  for (int i = 0; i < 10; ++i) script += "tapname btn_card" + std::to_string(i % 3) + "\nidle 60000\nwait 1200\n";
  script +=
      dump("drafted") + "tapname btn_next\nidle 60000\nwait 1500\nexpect PvpDeployCard\ntapname TipView\nwait 300\n" +
      dump("deploy") +
      // The front card's skill: the chooser's first offer.
      "tapname pvp_deploySkillButton\nidle 60000\nwait 800\nexpect PvpDeploySkill\n" + dump("chooser") +
      "tapname btn_choice\nwait 300\ntapname btn_save\nidle 60000\nwait 800\n" +
      // A rune: the rune list's front one.
      "tapname btn_deployRune\nwait 800\ntap 120 420\nwait 800\n" + dump("runes") +
      "tapname btn_save\nidle 60000\nwait 1500\nexpect PvpCardGroupView\n" + dump("hall") +
      // The race, past the question about the cards without a skill.
      "tapname btn_enterRace\nwait 500\ntapname OK\nidle 60000\nwait 1500\nexpect PvpGameView\n" + dump("race") +
      "tapname PvpRaceItem\nwait 300\ntapname btn_fight\nidle 60000\nwait 1000\nexpect mc_FightMainUI\n" +
      "waitfor 120000 txt_click\nwait 500\ntap 480 560\nidle 60000\nwait 1500\nexpect PvpGameView\n" + dump("back") +
      // The ranking, a zone's top, the zones, and a report's replay.
      "tapname btn_rank\nidle 60000\nwait 800\nexpect PvpRankView\n" + dump("myrank") +
      "tapname btn_top\nidle 60000\nwait 800\n" + dump("zonerank") +
      "tapname btn_allBattleField\nidle 60000\nwait 1500\nexpect PvpBattleFieldView\n" + dump("zones") +
      "tapname btn_returnBtn\nwait 500\ntapname btn_report\nidle 60000\nwait 800\nexpect PvpBattleReportView\n" +
      dump("reports") + "tapname btn_play\nidle 60000\nwait 1000\nexpect mc_FightMainUI\n" +
      "waitfor 120000 txt_click\nwait 500\ntap 480 560\nidle 60000\nwait 1500\nexpect PvpBattleReportView\n" +
      dump("replayed") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  // The main screen: the season's rules and its open race.
  nlohmann::json t = tree("main");
  EXPECT_EQ(text(t, "txt_rune"), "Runes allowed: Rune 1,Rune 2,Rune 3,Rune 4,Rune 5,Rune 6");
  EXPECT_EQ(text(t, "txt_time"), "00:00");

  // Ten picks, each from the offer in its places.
  auto picks = world.gameRequests("pvp", "SelectCard");
  ASSERT_EQ(picks.size(), 10u);
  EXPECT_EQ(param(picks[0], "CardId"), "1");
  EXPECT_EQ(param(picks[1], "CardId"), "18");
  EXPECT_EQ(param(picks[2], "CardId"), "22");
  EXPECT_EQ(param(picks[0], "pvpNewVersion"), "1");
  EXPECT_EQ(text(tree("drafted"), "txt_myGroup"), "Drafted: 10/10");

  // The deployment starts with the ten drafted cards in the deck.
  t = tree("deploy");
  EXPECT_EQ(text(t, "txt_cost"), "COST:121/130");
  t = tree("chooser");
  EXPECT_EQ(text(*node(t, "mc_skill0"), "txt_name"), "Thorns 1");
  EXPECT_EQ(text(*node(t, "mc_skill2"), "txt_name"), "Fireball 2");
  auto skills = world.gameRequests("pvp", "SaveSkill");
  ASSERT_EQ(skills.size(), 1u);
  EXPECT_EQ(param(skills[0], "UserCardId"), "9001");
  EXPECT_EQ(param(skills[0], "Skill"), "12") << "the topmost choice button is the third slot's";
  auto saves = world.gameRequests("pvp", "SaveCardGroup");
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(param(saves[0], "UserCardIds"), "9001_9002_9003_9004_9005_9006_9007_9008_9009_9010");
  EXPECT_EQ(param(saves[0], "RuneIds"), "6");
  EXPECT_EQ(param(saves[0], "GroupId"), "<absent>") << "a new deck sends no group";

  // The hall of the saved deck.
  t = tree("hall");
  EXPECT_EQ(text(t, "txt_rank"), "Zone: Silver Front");
  EXPECT_EQ(text(t, "txt_faileTimes"), "Fights: 3");
  EXPECT_EQ(text(t, "txt_cash"), "320");
  EXPECT_EQ(count(world, "EnterHall"), 1u);

  // The race, the fight and the opponents again with the profile reloaded.
  t = tree("race");
  EXPECT_EQ(text(t, "txt_fieldName"), "Silver Front");
  EXPECT_EQ(node(t, "PvpCardGroupView"), nullptr) << "the hall closed when the opponents came";
  auto fights = world.gameRequests("pvp", "Fight");
  ASSERT_EQ(fights.size(), 1u);
  EXPECT_NE(param(fights[0], "Opponent"), "<absent>");
  EXPECT_EQ(count(world, "GetPlayers"), 2u);
  EXPECT_EQ(world.gameRequests("user", "GetUserinfo").size(), 2u) << "the login's profile, then the reload";
  EXPECT_NE(node(tree("back"), "PvpRaceItem"), nullptr);

  // The ranking, from the player's own standing to a zone's top; the zones.
  EXPECT_EQ(text(tree("myrank"), "txt_fieldName"), "Silver Front");
  EXPECT_EQ(count(world, "GetMyRanks"), 1u);
  auto zoneRanks = world.gameRequests("pvp", "GetBattleFieldRank");
  ASSERT_EQ(zoneRanks.size(), 1u);
  EXPECT_EQ(param(zoneRanks[0], "StartRank"), "0");
  EXPECT_EQ(param(zoneRanks[0], "ZoneId"), "2");
  EXPECT_EQ(text(tree("zones"), "txt_battleField"), "Silver Front");
  EXPECT_EQ(count(world, "GetBattleField"), 1u);

  // A report's replay plays and ends on the report list, nothing reloaded.
  EXPECT_NE(node(tree("reports"), "PvpReportRow"), nullptr);
  EXPECT_EQ(count(world, "Replay"), 1u);
  EXPECT_EQ(count(world, "GetPlayers"), 2u);
  EXPECT_NE(node(tree("replayed"), "PvpReportRow"), nullptr);
}

}  // namespace
