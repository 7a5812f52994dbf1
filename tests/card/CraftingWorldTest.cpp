#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <nlohmann/json.hpp>
#include <string>

#include "support/WorldRun.h"

namespace {

using nlohmann::json;

// The real program, headless, against the local world's crafting variant
// (a level-30 player with level-10 pairs, evolved and universal cards and
// chips): from the lobby's ENHANCE to the improvement hub, then evolution,
// re-roll and the skill choice, composing from chips and decomposing, and
// back to the lobby with the coins spent.
class CraftingWorld : public testsupport::WorldRun {
 protected:
  CraftingWorld() : WorldRun("crafting-world") {}
  std::vector<std::string> layers() { return {scenario("default"), scenario("veteran"), scenario("crafting")}; }
  // The text of a named field inside the first visible node of a view.
  std::string in(const std::string& dumpName, const std::string& view, const std::string& field) {
    trees_[dumpName] = tree(dumpName);
    const json* v = node(trees_[dumpName], view);
    return v ? text(*v, field) : "<no " + view + ">";
  }
  // The names of the cards a view shows, in tree order.
  std::multiset<std::string> cardNames(const std::string& dumpName, const std::string& view) {
    trees_[dumpName] = tree(dumpName);
    std::multiset<std::string> out;
    if (const json* v = node(trees_[dumpName], view)) collect(*v, out);
    return out;
  }
  static void collect(const json& n, std::multiset<std::string>& out) {
    if (!n.is_object() || !n.value("visible", false)) return;
    if (n.value("name", "") == "txt_name") out.insert(n.value("text", ""));
    if (auto it = n.find("children"); it != n.end())
      for (const auto& c : *it) collect(c, out);
  }
  static std::string param(const testsupport::World::Request& r, const std::string& name) {
    auto it = r.params.find(name);
    return it == r.params.end() ? "<absent>" : it->second;
  }
  std::map<std::string, json> trees_;
};

const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 8000\nwait 300\nidle 15000\nwait 1500\nidle 8000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n"
    "expect MainView\n";
// The picker's front card, the one to its right, and its confirm.
const char* kFront = "tap 120 420\nwait 800\n";
const char* kNext = "tap 330 440\nwait 1500\n";
const char* kConfirm = "tapname btn_confirmButton\nidle 5000\nwait 500\n";
const char* kPicker = "idle 5000\nwait 1000\nexpect SelectView\n";

TEST_F(CraftingWorld, ACardEvolvesWithItsUniversalCardIsReRolledAndAtTheLimitGetsTheChosenSkill) {
  testsupport::World world(layers());
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script =
      std::string(kToLobby) + "tapname btn_enhance\nwait 500\nexpect NewUpgradeMainView\n" +
      "tapname btn_cardEvo\nidle 5000\nwait 500\nexpect EvolutionMainView\n" +
      // Evolution: the newest level-10 card, a 3-star one, with the
      // universal card of its colour.
      "tapname btn_choiceTarget\n" + kPicker + dump("targets") + kFront + kConfirm + "tapname btn_choiceStuff\n" +
      kPicker + dump("materials") + kFront + kConfirm + dump("ready") + "tapname btn_preview\nidle 5000\nwait 500\n" +
      "expect EvoResultView\n" + dump("preview") + "tapname btn_returnBtn\nwait 500\n" +
      "tapname btn_evo\nidle 5000\nwait 500\nexpect EvoResultView\n" + dump("evolved") +
      "tapname btn_returnBtn\nwait 500\n" +
      // Re-roll: the second evolved card with a level-0 card of its kind.
      "tapname mc_rushTable\nwait 300\ntapname btn_choiceTarget\n" + kPicker + dump("evolvedCards") + kNext +
      kConfirm + "tapname btn_choiceStuff\n" + kPicker + kFront + kConfirm + dump("rerollReady") +
      "tapname btn_rush\nidle 5000\nwait 500\nexpect EvoResultView\n" + dump("rerolled") +
      "tapname btn_returnBtn\nwait 500\n" + dump("afterReroll") +
      // The card at the limit: the skill chooser, a pick and the wash.
      "tapname btn_choiceTarget\n" + kPicker + kFront + kConfirm + "tapname btn_choiceStuff\n" + kPicker + kFront +
      kConfirm + "tapname btn_choiceSkill\nidle 5000\nwait 500\nexpect PvpDeploySkill\n" + dump("chooser") +
      "tapname btn_choice\nwait 300\ntapname btn_wash\nidle 5000\nwait 500\nexpect EvoResultView\n" +
      dump("washed") + "tapname btn_returnBtn\nwait 500\ntapname btn_returnBtn\nwait 500\n" +
      "expect NewUpgradeMainView\ntapname btn_returnBtn\nwait 500\nexpect MainView\n" + dump("lobby") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  // Level 10 and unevolved, at most 4 stars (the server's limit): the
  // level-9 and level-11 cards and the 5-star one are left out; the card in
  // a deck may be a target.
  EXPECT_EQ(cardNames("targets", "SelectView"),
            (std::multiset<std::string>{"Hell Card 7", "Hell Card 3", "Hell Card 3", "Hell Card 3"}));
  EXPECT_EQ(world.gameRequests("evolution", "GetColor").size(), 1u);
  // The only material of a 3-star Hell Card 7 is the universal card of
  // three stars.
  EXPECT_EQ(cardNames("materials", "SelectView"), (std::multiset<std::string>{"Universal Card III"}));
  EXPECT_EQ(in("ready", "EvolutionMainView", "txt_needGold"), "3000");
  EXPECT_EQ(in("preview", "EvoResultView", "txt_previewTips"), "A preview: the card does not change.");
  EXPECT_EQ(in("evolved", "EvoResultView", "txt_newSkill"), "Guard 2   ");
  EXPECT_EQ(in("evolved", "EvoResultView", "txt_exp"), "0/150") << "level 10 of 15 with the evolved table";
  auto evo = world.gameRequests("evolution", "Evolution");
  ASSERT_EQ(evo.size(), 1u);
  EXPECT_EQ(param(evo[0], "UserCardId1"), "306");
  EXPECT_EQ(param(evo[0], "UserCardId2"), "307");

  // The re-roll: its price, then the same card with one more re-roll.
  EXPECT_EQ(in("rerollReady", "EvolutionMainView", "txt_needGold"), "2000");
  EXPECT_EQ(in("rerollReady", "EvolutionMainView", "txt_rushTimes"), "2");
  auto wash = world.gameRequests("evolution", "WashSkill");
  ASSERT_EQ(wash.size(), 1u);
  EXPECT_EQ(param(wash[0], "UserCardId1"), "310");
  EXPECT_EQ(param(wash[0], "UserCardId2"), "311");
  EXPECT_EQ(in("rerolled", "EvoResultView", "txt_washTimes"), "3");
  EXPECT_EQ(in("afterReroll", "EvolutionMainView", "txt_rushTimes"), "3") << "the target stays chosen";

  // Re-rolled five times: the chooser of the evolution kind with the
  // server's three offers; the pick is the card's new skill.
  const json* chooser = node(trees_["chooser"] = tree("chooser"), "PvpDeploySkill");
  ASSERT_NE(chooser, nullptr);
  EXPECT_NE(node(*chooser, "btn_wash"), nullptr);
  EXPECT_EQ(node(*chooser, "btn_save"), nullptr);
  auto set = world.gameRequests("evolution", "SetWashSkill");
  ASSERT_EQ(set.size(), 1u);
  EXPECT_EQ(param(set[0], "UserCardId1"), "312");
  EXPECT_EQ(param(set[0], "UserCardId2"), "313");
  EXPECT_EQ(param(set[0], "SkillId"), "23");
  EXPECT_EQ(in("washed", "EvoResultView", "txt_newSkill"), "Curse 2   ");

  // 15800 less 3000, 2000 and 2000.
  EXPECT_EQ(in("lobby", "MainView", "txt_gold"), "8800");
}

TEST_F(CraftingWorld, ACardIsComposedFromChipsAndAFourStarCardDecomposedIntoChips) {
  testsupport::World world(layers());
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script =
      std::string(kToLobby) + "tapname btn_enhance\nwait 500\nexpect NewUpgradeMainView\n" +
      "tapname btn_compose\nidle 5000\nwait 500\nexpect ComposeMainView\n" + dump("compose") +
      // The right cell of the first row: all ten chips of Kingdom Card 12.
      "tap 737 141\nwait 300\n" + dump("chosen") + "tapname btn_compose\nidle 5000\nwait 800\n" + dump("composed") +
      "tapname GuideMessage\nwait 1500\ntapname btn_returnBtn\nwait 500\nexpect NewUpgradeMainView\n" +
      "tapname btn_decompose\nidle 5000\nwait 500\nexpect DecomposeMainView\ntapname btn_choiceCard\n" + kPicker +
      dump("decomposable") + kNext + kConfirm + dump("chosenCard") + "tapname btn_decompose\nidle 5000\n" +
      "waitfor 5000 DecomposeResultView\nwait 300\n" + dump("result") + "tapname btn_returnBtn\nwait 500\n" +
      dump("afterResult") + "tapname btn_returnBtn\nwait 500\nexpect NewUpgradeMainView\n" +
      "tapname btn_compose\nidle 5000\nwait 500\n" + dump("chipsAfter") + "tapname btn_returnBtn\nwait 500\n" +
      "tapname btn_returnBtn\nwait 500\nexpect MainView\n" + dump("lobby") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  // Five known entries in three rows; the one the static data lacks is
  // left out.
  EXPECT_EQ(in("compose", "ComposeMainView", "txt_page"), "1/1");
  EXPECT_EQ(in("compose", "ComposeMainView", "txt_superNum4"), "2");
  EXPECT_EQ(in("compose", "ComposeMainView", "txt_gold"), "15800");
  EXPECT_EQ(in("chosen", "ComposeMainView", "txt_cost"), "2000");
  auto compose = world.gameRequests("cardchip", "Compose");
  ASSERT_EQ(compose.size(), 1u);
  EXPECT_EQ(param(compose[0], "ChipId"), "12");
  EXPECT_EQ(param(compose[0], "IsSuper"), "0");
  EXPECT_EQ(in("composed", "GuideMessage", "txt_itemName"), "Kingdom Card 12  X  1");
  EXPECT_EQ(in("composed", "ComposeMainView", "txt_gold"), "13800");
  EXPECT_EQ(world.gameRequests("cardchip", "GetCardChips").size(), 3u) << "opened, reloaded, opened again";

  // The picker holds the decomposable 4- and 5-star cards outside the
  // decks; the second one is the 4-star Forest Card 13 of level 4, which
  // goes without a question.
  EXPECT_EQ(in("decomposable", "SelectView", "txt_showGroup"), "Cards in decks cannot be decomposed.");
  EXPECT_EQ(in("chosenCard", "DecomposeMainView", "txt_name"), "Forest Card 13");
  auto decompose = world.gameRequests("cardchip", "Decompose");
  ASSERT_EQ(decompose.size(), 1u);
  EXPECT_EQ(param(decompose[0], "UserCardId"), "315");
  EXPECT_EQ(in("result", "DecomposeResultView", "txt_chips0"), "Forest Card 13 chips*4");
  EXPECT_EQ(in("afterResult", "DecomposeMainView", "txt_name"), "<missing>") << "the screen shows no card";

  // Back in the compose screen the chips followed: Forest Card 13 has 6 + 4.
  trees_["chipsAfter"] = tree("chipsAfter");
  EXPECT_NE(trees_["chipsAfter"].dump().find("\"10/10\""), std::string::npos);
  EXPECT_EQ(in("lobby", "MainView", "txt_gold"), "13800");
}

TEST_F(CraftingWorld, BelowTheServersLevelGateTheRefusalShows) {
  // A profile of level 20 that names no evolution level: the client opens
  // evolution, the server refuses it.
  const std::string low = dir_ + "/low";
  std::filesystem::create_directories(low + "/game");
  std::ifstream file(scenario("default") + "/game/user.GetUserinfo.json");
  json profile = json::parse(file);
  profile["data"]["Level"] = 20;
  profile["data"].erase("evolution_on");
  std::ofstream(low + "/game/user.GetUserinfo.json") << profile.dump();
  testsupport::World world({scenario("default"), scenario("crafting"), low});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script = std::string(kToLobby) + "tapname btn_enhance\nwait 500\n" +
                             "tapname btn_compose\nwait 500\n" + dump("gate") + "tapname TipView\nwait 500\n" +
                             "tapname btn_cardEvo\nidle 5000\nwait 500\n" + dump("refused") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const std::string refused = tree("refused").dump();
  EXPECT_NE(refused.find("Evolution opens at level 30."), std::string::npos);
  EXPECT_EQ(world.gameRequests("evolution", "GetColor").size(), 1u);
  EXPECT_NE(tree("gate").dump().find("Composing and decomposing open at level 30."), std::string::npos)
      << "the client's own gate";
  EXPECT_TRUE(world.gameRequests("cardchip", "GetCardChips").empty());
}

}  // namespace
