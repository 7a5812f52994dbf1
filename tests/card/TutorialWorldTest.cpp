#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/WorldRun.h"

namespace {

// The real program, headless, against the local world's tutorial variant:
// a new player from the role creation through the whole new-player chain
// (three guided battles, two deck lessons and the shop lesson) back to the
// lobby.
class TutorialWorld : public testsupport::WorldRun {
 protected:
  TutorialWorld() : WorldRun("tutorial-world") {}
  // Taps at a spot where no control lies: they move dialogues, stories,
  // banners and the reward slideshow on, and are misses for every pointer.
  static std::string taps(int n, int waitMs) {
    std::string out;
    for (int i = 0; i < n; ++i) out += "tap 480 150\nwait " + std::to_string(waitMs) + "\n";
    return out;
  }
  // A stage's story, then its panel; the fight; the battle to its result
  // and the tap that leaves it.
  static std::string stageBattle(int stage) {
    return "tapname mc_StagePoint" + std::to_string(stage) + "\nwait 500\n" + taps(4, 2500) +
           "waitfor 5000 btn_fight\ntapname btn_fight\nidle 60000\nwait 1000\nexpect mc_FightMainUI\n"
           "waitfor 120000 txt_click\nwait 500\ntap 480 560\nwait 1500\n";
  }
  // The deck editor from the bottom bar: the edit-card button, the card at
  // the list's centre, save, and back out.
  std::string deckLesson(const std::string& name) const {
    return "tapname btn_cardGroup\nidle 60000\nwait 500\ntapname btn_deployCard\nidle 60000\nwait 1000\n"
           "tap 139 422\nwait 500\n" +
           dump(name) + "tapname btn_saveEditButton\nidle 60000\nwait 500\nidle 60000\nwait 500\n"
                        "tapname btn_return\nidle 60000\nwait 1000\n";
  }
  static std::vector<int> funnel(const testsupport::World& world) {
    std::vector<int> points;
    for (const auto& r : world.gameRequests("user", "LostPoint")) points.push_back(std::stoi(r.params.at("LostPoint")));
    return points;
  }
};

const char* kNewPlayerToLobby =
    "wait 4800\ntap 480 320\nwait 300\ntapname btn_agree\nwait 300\ntapname btn_udid\nidle 60000\nwait 300\n"
    "expect mc_CreateRoleUI\ntapname btn_start\nidle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\nwait 1000\n";

// The first battle stops for the player's cards: its four explanations,
// the first hand card, the attack.
const char* kFirstBattleSteps =
    "waitfor 60000 mc_TipsInfo\nwait 500\ntap 480 150\nwait 500\ntap 480 150\nwait 500\ntap 480 150\nwait 500\n"
    "tap 480 150\nwait 500\ntap 252 577\nwait 2500\ntapname btn_attack\nidle 5000\nwait 500\n";

TEST_F(TutorialWorld, ANewPlayerIsLedThroughTheWholeChainAndEndsInTheLobby) {
  testsupport::World world({scenario("default"), scenario("newplayer"), scenario("tutorial")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script =
      std::string(kNewPlayerToLobby) + dump("dialogue") + taps(2, 500) + dump("point") +
      // Taps outside the pointed stage: the map's back button among them.
      "tap 20 20\nwait 300\ntap 864 540\nwait 500\n" + dump("outside") +
      // Lesson 1: stage 1's story, then the pointer on the panel's button.
      "tapname mc_StagePoint1\nwait 500\n" + taps(4, 2500) + dump("fight") +
      "tapname btn_fight\nidle 60000\nwait 1000\nexpect mc_FightMainUI\n" + dump("battle") + kFirstBattleSteps +
      "waitfor 120000 txt_click\nwait 500\ntap 480 560\nwait 1500\n" +
      // Lesson 2: the level-up banner, the story after the clear, the
      // rewards and two lines, then the won card on its banner.
      dump("levelUp") + taps(6, 1500) + dump("cardBanner") + "tap 271 295\nwait 1000\n" + dump("intro") +
      "tap 100 320\nwait 9000\ntap 100 320\nwait 1500\n" + taps(2, 1000) + deckLesson("deploy") +
      // Lesson 3 and the battle of stage 2; lesson 4 with card 10.
      stageBattle(2) + taps(6, 1500) + dump("secondCard") + "tap 271 295\nwait 1000\n" + dump("skill") +
      "tap 100 320\nwait 1500\n" + taps(2, 1000) + deckLesson("deploy2") +
      // Lesson 5 and the battle of stage 3; the shop lesson.
      stageBattle(3) + taps(6, 1500) + "waitfor 5000 btn_mall\ntapname btn_mall\nidle 60000\nwait 1000\n" +
      dump("shop") + taps(12, 800) + dump("ticket") + "tap 480 440\nwait 500\ntapname btn_buy\nidle 60000\n"
      "wait 1500\n" + taps(1, 1500) + dump("gold") + taps(2, 1500) + "idle 60000\nwait 500\n" + dump("end") +
      "tapname btn_back\nidle 60000\nwait 1000\nexpect MainView\n" + dump("lobby") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  // The first line of the chain over the map the lesson asked for.
  nlohmann::json dialogue = tree("dialogue");
  EXPECT_EQ(text(dialogue, "txt_chat"), "Monsters are stirring on the map. Let me take them on, stage by stage!");
  EXPECT_EQ(text(dialogue, "txt_name"), "Rowan");
  EXPECT_NE(node(dialogue, "mc_guideSheet"), nullptr);
  EXPECT_NE(node(dialogue, "StageView"), nullptr);
  // The finger on stage 1; taps elsewhere open nothing and leave nothing.
  EXPECT_NE(node(tree("point"), "anim_guideFinger"), nullptr);
  nlohmann::json outside = tree("outside");
  EXPECT_NE(node(outside, "StageView"), nullptr) << "the map's back button did not act under the sheet";
  EXPECT_EQ(node(outside, "SelectStageView"), nullptr);
  nlohmann::json fight = tree("fight");
  EXPECT_NE(node(fight, "SelectStageView"), nullptr) << "the panel after stage 1's story";
  EXPECT_NE(node(fight, "anim_guideFinger"), nullptr);
  EXPECT_EQ(node(tree("battle"), "mc_guideSheet"), nullptr) << "the battle screen ends the first lesson";

  // The second lesson: its level-up banner, the card won, its introduction.
  EXPECT_EQ(text(tree("levelUp"), "txt_desc1"), "Congratulations! You reached level 2");
  EXPECT_EQ(text(tree("cardBanner"), "txt_itemName"), "Hell Card 3  X  1");
  EXPECT_EQ(text(tree("intro"), "txt_desc"),
            "Every card of Card Battle has a name and stars: the more stars, the rarer the card.");
  EXPECT_NE(node(tree("intro"), "ItemSkillView"), nullptr);
  EXPECT_EQ(text(tree("secondCard"), "txt_itemName"), "Wilds Card 10  X  1");
  EXPECT_NE(node(tree("skill"), "mc_guideSkillAlert"), nullptr);

  // Three guided battles, in order, and the two decks saved with the cards
  // the lessons put in.
  std::vector<std::string> stages;
  for (const auto& b : world.gameRequests("mapstage", "EditUserMapStages"))
    stages.push_back(b.params.at("MapStageDetailId"));
  EXPECT_EQ(stages, (std::vector<std::string>{"1", "2", "3"}));
  auto decks = world.gameRequests("card", "SetCardGroup");
  ASSERT_EQ(decks.size(), 2u);
  EXPECT_NE(decks[0].params.at("Cards").find("103"), std::string::npos) << decks[0].params.at("Cards");
  EXPECT_NE(decks[1].params.at("Cards").find("114"), std::string::npos) << decks[1].params.at("Cards");

  // The shop lesson: one ticket lent, the ticket pack bought, the gold
  // banner and the profile reload.
  EXPECT_EQ(text(tree("ticket"), "txt_gift"), "1");
  auto buys = world.gameRequests("shop", "Buy");
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0].params.at("GoodsId"), "3");
  EXPECT_EQ(text(tree("gold"), "txt_itemName"), "20000");
  bool bought = false, reloaded = false;
  for (const auto& req : world.requests()) {
    const auto it = req.params.find("do");
    const std::string what = it == req.params.end() ? "" : it->second;
    if (what == "Buy") bought = true;
    if (bought && what == "GetUserinfo") reloaded = true;
  }
  EXPECT_TRUE(reloaded) << "the profile reloads after the purchase";
  EXPECT_EQ(node(tree("end"), "GuideMessage"), nullptr) << "the gold banner has gone";
  nlohmann::json lobby = tree("lobby");
  EXPECT_EQ(node(lobby, "mc_guideSheet"), nullptr);
  EXPECT_EQ(node(lobby, "GuideSprite"), nullptr);
  EXPECT_NE(node(lobby, "MainView"), nullptr);

  // The funnel points of the chain (sent side by side, so in no fixed order).
  std::vector<int> chain;
  for (int p : funnel(world))
    if (p >= 109 && p <= 133) chain.push_back(p);
  const std::vector<int> expected{109, 110, 111, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122,
                                  123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133};
  for (int p : expected) EXPECT_NE(std::find(chain.begin(), chain.end(), p), chain.end()) << p;
}

}  // namespace
