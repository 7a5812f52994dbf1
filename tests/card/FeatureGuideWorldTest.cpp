#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/WorldRun.h"

namespace {

// The real program, headless, against the local world's tutorial variants:
// a level-6 player led through the rune tutorial to a saved deck holding
// the gift rune, and a level-4 player through the strengthen tutorial to
// the enhancement result.
class FeatureGuideWorld : public testsupport::WorldRun {
 protected:
  FeatureGuideWorld() : WorldRun("feature-guide-world") {}
  // Taps beside every control: they close the tutorial's lines and send its
  // banner on.
  static std::string taps(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += "tap 20 320\nwait 1500\n";
    return out;
  }
  static std::string param(const testsupport::World::Request& r, const std::string& name) {
    auto it = r.params.find(name);
    return it == r.params.end() ? "<absent>" : it->second;
  }
  static std::vector<std::string> saves(const testsupport::World& world) {
    std::vector<std::string> out;
    for (const auto& r : world.gameRequests("user", "EditFreshStep")) out.push_back(param(r, "FreshStep"));
    return out;
  }
};

const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 8000\nwait 300\nidle 15000\nwait 1500\nidle 8000\nwait 2000\n"
    "expect MainView\n";

TEST_F(FeatureGuideWorld, ALevelSixPlayerIsLedToASavedDeckHoldingTheGiftRune) {
  testsupport::World world({scenario("default"), scenario("runeguide")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script =
      std::string(kToLobby) + "expect RuneGuideView\n" + dump("line") + taps(4) + "idle 5000\nwait 1500\n" +
      dump("banner") + taps(1) + "waitfor 5000 mc_runeStep6\n" + dump("entrance") +
      // The deck screen, its rune list, the gift rune in front, the save.
      "tapname btn_cardGroup\nidle 5000\nwait 1000\nwaitfor 5000 mc_runeStep7\n" + dump("editor") +
      "tapname btn_deployRune\nidle 5000\nwait 1000\nwaitfor 5000 mc_runeStep8\n" + dump("runes") +
      "tap 120 420\nwait 1000\nwaitfor 5000 mc_runeStep9\n" + dump("placed") +
      "tapname btn_saveEditButton\nidle 5000\nwait 1500\n" + dump("saved") + taps(2) +
      // A rune of the deck, its detail, the last line.
      "waitfor 5000 mc_runeStep12\ntapname magicFigure0\nidle 5000\nwait 1500\n" + dump("detail") + taps(1) +
      "idle 5000\nwait 500\n" + dump("end") +
      // The rune's detail closed, back to the lobby.
      "tapname btn_confirmButton\nwait 500\ntapname btn_return\nidle 5000\nwait 1000\nexpect MainView\nquit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  // The first line over the lobby; the gift rune on the banner.
  nlohmann::json line = tree("line");
  EXPECT_NE(node(line, "MainView"), nullptr);
  EXPECT_EQ(text(line, "txt_name"), "Rowan");
  EXPECT_EQ(text(tree("banner"), "txt_desc1"), "You got a rune!");
  EXPECT_NE(node(tree("entrance"), "mc_runeStep6"), nullptr);
  EXPECT_NE(node(tree("editor"), "EditMainView"), nullptr);
  // The placed rune is the gift (901), saved in the deck.
  EXPECT_NE(node(tree("runes"), "DeployView"), nullptr);
  auto decks = world.gameRequests("card", "SetCardGroup");
  ASSERT_EQ(decks.size(), 1u);
  EXPECT_EQ(param(decks[0], "Runes"), "901");
  EXPECT_NE(node(tree("saved"), "EditMainView"), nullptr);
  nlohmann::json detail = tree("detail");
  EXPECT_NE(node(detail, "mc_maxRuneFrame"), nullptr) << "the deck's rune opened its detail";
  EXPECT_NE(node(detail, "GuideSprite"), nullptr) << "the last line above it";
  EXPECT_EQ(node(detail, "mc_runeStep12"), nullptr);
  // The gift once, the middle value, the end.
  EXPECT_EQ(saves(world), (std::vector<std::string>{"4_5", "4_10", "4_13"}));
  nlohmann::json end = tree("end");
  EXPECT_EQ(node(end, "RuneGuideView"), nullptr);
  EXPECT_EQ(node(end, "GuideSprite"), nullptr);
}

TEST_F(FeatureGuideWorld, ALevelFourPlayerIsLedThroughTheStrengthenTutorialToTheResult) {
  testsupport::World world({scenario("default"), scenario("strengguide")});
  ASSERT_TRUE(world.ok()) << world.error();
  // A tap at the centre of a pointer's frame is a tap at the centre of the
  // control it frames.
  auto follow = [](const std::string& pointer) { return "waitfor 5000 " + pointer + "\ntapname mc_ring\n"; };
  const std::string script =
      std::string(kToLobby) + "expect StrengGuideView\n" + taps(4) + "idle 5000\nwait 1500\n" + dump("banner") +
      taps(3) + "waitfor 8000 mc_strengStep6\n" +
      // The improvement menu, card enhancement, the target picker and the
      // gift card in front.
      "tapname btn_enhance\nwait 1000\n" + follow("mc_ver14strengStep7") + "idle 5000\nwait 1000\n" +
      follow("mc_strengStep8") + "idle 5000\nwait 1000\nwaitfor 5000 mc_strengStep9_12\n" + dump("target") +
      follow("mc_strengStep9_12") + "wait 800\n" + follow("mc_strengStep10_15") + "wait 1000\n" +
      // The material picker: the four gift cards from the front, confirm,
      // enhance.
      follow("mc_strengStep11") + "idle 5000\nwait 1000\nwaitfor 5000 mc_strengStep9_12\n" + dump("materials") +
      follow("mc_strengStep9_12") + "wait 800\n" + follow("mc_strengStep13_14") + "wait 800\n" +
      follow("mc_strengStep14") + "wait 800\n" + follow("mc_strengStep15") + "wait 800\n" +
      follow("mc_strengStep10_15") + "wait 1000\n" + dump("chosen") + follow("mc_strengStep16") +
      "idle 5000\nwait 1500\nexpect CardStrengResult\n" + dump("result") + taps(1) + "idle 5000\nwait 500\n" +
      dump("end") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  // The gift card, the four materials and the coins on the banner.
  EXPECT_EQ(text(tree("banner"), "txt_itemName"), "Forest Card 9");
  // The gift card in front of the target picker, the four materials in
  // front of the material picker.
  EXPECT_NE(node(tree("target"), "SelectView"), nullptr);
  EXPECT_NE(node(tree("materials"), "SelectView"), nullptr);
  // The enhancement of card 950 with 951 to 954.
  auto streng = world.gameRequests("streng", "Card");
  ASSERT_EQ(streng.size(), 1u);
  EXPECT_EQ(param(streng[0], "UserCardId1"), "950");
  EXPECT_EQ(param(streng[0], "UserCardId2"), "954_953_952_951") << "the last chosen first";
  nlohmann::json result = tree("result");
  EXPECT_NE(node(result, "CardStrengResult"), nullptr);
  EXPECT_NE(node(result, "GuideSprite"), nullptr) << "the closing line over the result";
  // Both gifts, then the end before the closing line.
  EXPECT_EQ(saves(world), (std::vector<std::string>{"3_5", "3_6", "3_17"}));
  nlohmann::json end = tree("end");
  EXPECT_EQ(node(end, "StrengGuideView"), nullptr);
  EXPECT_NE(node(end, "CardStrengResult"), nullptr);
}

}  // namespace
