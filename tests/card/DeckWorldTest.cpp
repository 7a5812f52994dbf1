#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/WorldRun.h"

namespace {

// The real program, headless, against the local world: the deck editor
// from the lobby, a deck changed, saved and reopened; then a card enhanced
// with two materials from the improvement hub.
class DeckWorld : public testsupport::WorldRun {
 protected:
  DeckWorld() : WorldRun("deck-world") {}
  nlohmann::json tree(const std::string& file) {
    std::ifstream f(dir_ + "/" + file);
    return nlohmann::json::parse(f, nullptr, false);
  }
  // The first visible node of that name under from, depth first.
  static std::string text(const nlohmann::json* n, const std::string& name) {
    const nlohmann::json* t = n ? node(*n, name) : nullptr;
    return t ? t->value("text", "<no text>") : "<missing>";
  }
  static std::string param(const testsupport::World::Request& r, const std::string& name) {
    auto it = r.params.find(name);
    return it == r.params.end() ? "<absent>" : it->second;
  }
};

const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n"
    "expect MainView\n";

// The front card of a carousel, and the first one to its right.
const char* kTapFront = "tap 120 420\nwait 800\n";
const char* kTapNext = "tap 330 440\nwait 1500\n";

TEST_F(DeckWorld, ADeckChangedInDeploymentIsSavedAndReopensAndACardIsEnhancedWithTwoMaterials) {
  testsupport::World world({scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script =
      std::string(kToLobby) +
      // The bottom bar's deck button: the default deck of the world.
      "tapname btn_cardGroup\nidle 60000\nwait 500\nexpect EditMainView\ndump " + dir_ + "/editor.json\n" +
      // Deployment: the newest card in, the first slot's card out.
      "tapname btn_deployCard\nidle 60000\nwait 1000\nexpect DeployView\n" + kTapFront +
      "tapname card0\nwait 500\ntapname btn_dischargeCardButton\nwait 500\ndump " + dir_ + "/deploy.json\n" +
      "tapname btn_saveEditButton\nidle 60000\nwait 1000\nexpect EditMainView\n" +
      // Out to the lobby and in again.
      "tapname btn_return\nwait 500\nexpect MainView\ntapname btn_cardGroup\nidle 60000\nwait 500\ndump " + dir_ +
      "/reopened.json\ntapname btn_return\nwait 500\n" +
      // The hub, card enhancement: the newest card as the target, two
      // materials, enhance, and back from the result.
      "tapname btn_enhance\nwait 500\nexpect NewUpgradeMainView\ntapname btn_cardStreng\nidle 60000\nwait 500\n"
      "tapname btn_selectedStreng\nidle 60000\nwait 1000\nexpect SelectView\n" +
      kTapFront + "tapname btn_confirmButton\nwait 500\nexpect StrengView\n" +
      "tapname btn_selected\nidle 60000\nwait 1000\n" + kTapFront + kTapNext +
      "tapname btn_confirmButton\nwait 500\ndump " + dir_ + "/materials.json\n" +
      "tapname btn_streng\nidle 60000\nwait 500\nexpect CardStrengResult\ndump " + dir_ + "/result.json\n" +
      "tapname btn_returnBtn\nidle 60000\nwait 500\ndump " + dir_ + "/after.json\nquit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  // The editor opened on the default deck: its three cards and totals.
  nlohmann::json t = tree("editor.json");
  const nlohmann::json* editor = node(t, "EditMainView");
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(text(node(*editor, "card0"), "txt_name"), "Forest Card 1");
  EXPECT_EQ(text(editor, "txt_cardGroupNo"), "1");
  EXPECT_EQ(text(editor, "hpAddition_txt"), "1110");
  EXPECT_EQ(text(editor, "playerName_txt"), "Rowan");
  EXPECT_EQ(text(node(*editor, "card6"), "txt_openLevel"), "Lv.20") << "level 12 opens six card slots";

  // Placing card 113 (cost 11) and removing card 101 (cost 6): 21 + 11 - 6.
  t = tree("deploy.json");
  EXPECT_EQ(text(node(t, "DeployView"), "txt_currentCost"), "26");

  auto saves = world.gameRequests("card", "SetCardGroup");
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(param(saves[0], "GroupId"), "1");
  EXPECT_EQ(param(saves[0], "Cards"), "102_103_113");
  EXPECT_EQ(param(saves[0], "Runes"), "201");
  EXPECT_EQ(param(saves[0], "Type"), "0");
  EXPECT_EQ(param(saves[0], "Name"), "<absent>") << "a deck without a name sends none";
  auto defaults = world.gameRequests("card", "SetDefalutGroup");
  ASSERT_EQ(defaults.size(), 1u);
  EXPECT_EQ(param(defaults[0], "GroupId"), "1");

  t = tree("reopened.json");
  editor = node(t, "EditMainView");
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(text(node(*editor, "card0"), "txt_name"), "Wilds Card 2");
  EXPECT_EQ(text(node(*editor, "card1"), "txt_name"), "Hell Card 3");
  EXPECT_EQ(text(node(*editor, "card2"), "txt_name"), "Wilds Card 30");
  EXPECT_EQ(node(*node(*editor, "card3"), "txt_name"), nullptr);

  // Two materials chosen, the coin estimate for a 1-star target: 1-star
  // materials of base experience 55 and 80 give 33 + 48 = 81, 2 x 81 = 162,
  // shown as 160.
  t = tree("materials.json");
  const nlohmann::json* streng = node(t, "StrengView");
  ASSERT_NE(streng, nullptr);
  EXPECT_EQ(text(streng, "txt_strengLevel"), "Lv.0");
  EXPECT_EQ(text(streng, "txt_costCoin"), "160");
  auto enhance = world.gameRequests("streng", "Card");
  ASSERT_EQ(enhance.size(), 1u);
  EXPECT_EQ(param(enhance[0], "UserCardId1"), "113");
  EXPECT_EQ(param(enhance[0], "UserCardId2"), "112_111");

  t = tree("result.json");
  const nlohmann::json* result = node(t, "CardStrengResult");
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(text(result, "txt_oldLv"), "Lv 0");
  EXPECT_EQ(text(result, "txt_newLv"), "Lv 3");
  EXPECT_EQ(text(result, "txt_addexp"), "300EXP");

  // Back on the screen: the target at its new level, the coins taken.
  t = tree("after.json");
  streng = node(t, "StrengView");
  ASSERT_NE(streng, nullptr);
  EXPECT_EQ(text(streng, "txt_strengLevel"), "Lv.3");
  EXPECT_EQ(text(streng, "txt_userCoin"), "15680");
  EXPECT_EQ(text(streng, "txt_costCoin"), "0");
}

}  // namespace
