/*
 * Plays three guided walks through the game, each by building one text script of taps, waits and
 * dumps, running the client with it against a local world, and then checking what is left behind.
 * The evidence is of two kinds: screen trees dumped under a name during the run and read back by
 * that name, and the requests the world recorded. Nothing is checked between steps except by the
 * script's own expect and waitfor lines, so a dump has to be placed before the tap that moves its
 * screen on. The fixture's helpers write repeated taps, compare screen positions and list the
 * saved guide steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/WorldRun.h"

namespace {

using nlohmann::json;

// The real program, headless, against the local world's guide variants: a
// level-11 player led by the arena tutorial, a level-30 player by the
// dungeon tutorial, and a new player's first battle with its in-battle
// explanations.
class GuideWorld : public testsupport::WorldRun {
 protected:
  GuideWorld() : WorldRun("guide-world") {}
  // A tap where no pointed control lies: it moves a dialogue line on.
  static std::string lines(int n) {
    // Each tap has a wait before it and one more wait follows the last, so the newest line has
    // settled before a dump. For example, lines(3) gives three taps and four waits, 6000 ms in
    // all.
    std::string out;
    for (int i = 0; i < n; ++i) out += "wait 1500\ntap 20 320\n";
    return out + "wait 1500\n";
  }
  // Gives an empty vector when the node is absent or carries no bounds, so callers must check the
  // size before indexing.
  static std::vector<double> bounds(const json& tree, const std::string& name) {
    const json* n = node(tree, name);
    if (!n || !n->contains("bounds")) return {};
    return (*n)["bounds"].get<std::vector<double>>();
  }
  // The finger stands over the control: its middle within the control's
  // width, and the control's middle within the finger's height.
  static bool pointsAt(const json& tree, const std::string& finger, const std::string& target) {
    // The four numbers are used as left, top, width and height. A finger at {100, 50, 40, 60} has
    // its middle at x 120, and a target at {90, 80, 80, 40} has its middle at y 100; 120 lies
    // within 90 to 170 and 100 within 40 to 120, so it points there. Only the vertical test has
    // the 10 units of slack.
    const std::vector<double> f = bounds(tree, finger), t = bounds(tree, target);
    // An absent finger or control counts as not pointing, so EXPECT_TRUE on this also proves that
    // both are on the screen.
    if (f.size() != 4 || t.size() != 4) return false;
    const double fx = f[0] + f[2] / 2, ty = t[1] + t[3] / 2;
    return fx >= t[0] && fx <= t[0] + t[2] && ty >= f[1] - 10 && ty <= f[1] + f[3] + 10;
  }
  // The saved steps in the order the world lists its requests. Tests compare the whole list, so an
  // extra or repeated save fails as well as a wrong value.
  static std::vector<std::string> saves(const testsupport::World& world) {
    std::vector<std::string> out;
    for (const auto& r : world.gameRequests("user", "EditFreshStep")) out.push_back(r.params.at("FreshStep"));
    return out;
  }
};

// Ends at the main view with no tap that closes a window first, since the tests using it look for
// the guide as soon as the lobby is up.
const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 8000\nwait 300\nidle 15000\nwait 1500\nidle 8000\nwait 2000\n"
    "expect MainView\n";

TEST_F(GuideWorld, ALevelElevenPlayerIsLedFromTheLobbyIntoTheRankedFightList) {
  testsupport::World world({scenario("default"), scenario("arenaguide")});
  ASSERT_TRUE(world.ok()) << world.error();
  // Dialogue is moved on with lines(), while the pointed steps tap the named button itself. Each
  // text is dumped before the taps that replace it.
  const std::string script = std::string(kToLobby) + "expect GuideSprite\nwait 1500\n" + dump("first") + lines(3) +
                             dump("arenaButton") + "tapname btn_arena\nwait 1500\nexpect ArenaUI\n" + dump("hub") +
                             lines(2) + dump("rankButton") + "tapname btn_rankFight\nidle 5000\nwait 1500\n" +
                             dump("ranked") + lines(2) + "idle 5000\nwait 500\n" + dump("end") +
                             "tapname btn_return\nwait 500\nexpect MainView\n" + dump("lobby") + "quit\n";
  auto r = run(world, script);
  // Asserted before any tree is read, because the checks below depend on dumps made along the
  // whole script.
  ASSERT_EQ(r.exitCode, 0) << r.output;

  json first = tree("first");
  EXPECT_NE(node(first, "MainView"), nullptr);
  EXPECT_EQ(text(first, "txt_chat"), "I've grown strong. I wonder how I'd do against other players...");
  EXPECT_EQ(text(first, "txt_name"), "Rowan");
  json arenaButton = tree("arenaButton");
  EXPECT_EQ(text(arenaButton, "txt_guildInfo"), "Tap the arena to go in.");
  EXPECT_NE(node(arenaButton, "fingerDown"), nullptr);
  json hub = tree("hub");
  EXPECT_NE(node(hub, "ArenaView"), nullptr);
  EXPECT_EQ(text(hub, "txt_chat"), "Free fights give you gold and experience and never cost your rank.")
      << "the overlay reopened over the hub";
  EXPECT_EQ(text(tree("rankButton"), "txt_guildInfo"), "Tap Ranked to see the players you can challenge.");
  json ranked = tree("ranked");
  EXPECT_NE(node(ranked, "PlayerInfoBar"), nullptr) << "the ranked rivals";
  EXPECT_NE(node(ranked, "btn_report"), nullptr);
  EXPECT_EQ(text(ranked, "txt_chat"), "These are your rivals. Each day you have a few ranked fights.");
  EXPECT_EQ(world.gameRequests("arena", "GetRankCompetitors").size(), 1u);
  EXPECT_EQ(saves(world), std::vector<std::string>{"9_9"});
  EXPECT_EQ(node(tree("end"), "GuideSprite"), nullptr);
  EXPECT_NE(node(tree("end"), "PlayerInfoBar"), nullptr);
  EXPECT_NE(node(tree("lobby"), "MainView"), nullptr);
}

TEST_F(GuideWorld, ALevelThirtyPlayerIsLedFromTheLobbyIntoTheDungeonsFirstBattle) {
  testsupport::World world({scenario("default"), scenario("dungeonguide")});
  ASSERT_TRUE(world.ok()) << world.error();
  // Steps with a finger are passed by tapping the button it points at; the anger, revive and layer
  // explanations are passed by a tap at 20 600.
  const std::string script =
      std::string(kToLobby) + "expect mc_guideSheet\nwait 500\n" + dump("lobby") + "tapname btn_arena\nwait 800\n" +
      dump("hub") + "tapname btn_dungeon\nidle 5000\nwait 800\n" + dump("preview") +
      "tapname btn_continue\nwait 1000\n" + dump("anger") + "tap 20 600\nwait 500\n" + dump("revive") +
      "tap 20 600\nwait 500\n" + dump("layer") + "tap 20 600\nwait 500\n" + dump("fight") +
      "tapname btn_fight\nidle 5000\nwait 1000\nexpect mc_FightMainUI\n" + dump("battle") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  json lobby = tree("lobby");
  EXPECT_TRUE(pointsAt(lobby, "anim_guideFinger", "btn_arena"));
  EXPECT_EQ(text(lobby, "txt_guildInfo"),
            "You have reached level 30: the tower dungeon is open! It waits behind the arena.");
  EXPECT_TRUE(pointsAt(tree("hub"), "anim_guideFinger", "btn_dungeon"));
  json preview = tree("preview");
  EXPECT_NE(node(preview, "ProgressPreviewView"), nullptr);
  EXPECT_TRUE(pointsAt(preview, "anim_guideFinger", "btn_continue"));
  json anger = tree("anger");
  EXPECT_NE(node(anger, "StageSelectView"), nullptr);
  EXPECT_EQ(node(anger, "anim_guideFinger"), nullptr) << "the anger button is explained without a finger";
  EXPECT_EQ(text(anger, "txt_guildInfo"),
            "Anger builds up as you fight. Spend it here on powers for the battles ahead.");
  EXPECT_EQ(text(tree("revive"), "txt_guildInfo"), "Lost a battle? A revive lets you try the same floor again.");
  EXPECT_EQ(text(tree("layer"), "txt_guildInfo"), "These are the tower's floors. Floor 1 is where it starts.");
  json fight = tree("fight");
  EXPECT_TRUE(pointsAt(fight, "anim_guideFinger", "btn_fight"));
  EXPECT_EQ(node(tree("battle"), "mc_guideSheet"), nullptr) << "the last tap ended the tutorial";
  auto battles = world.gameRequests("maze", "DungeonFight");
  // An assertion, not an expectation, since the next line indexes the first request.
  ASSERT_EQ(battles.size(), 1u);
  EXPECT_EQ(battles[0].params.at("Layer"), "1");
  EXPECT_EQ(saves(world), std::vector<std::string>{"14_7"});
}

TEST_F(GuideWorld, ANewPlayersFirstBattleExplainsTheBoardAndPointsAtTheCardAndTheAttack) {
  testsupport::World world({scenario("default"), scenario("newplayer"), scenario("tutorial")});
  ASSERT_TRUE(world.ok()) << world.error();
  // Here the wait comes after the tap, so the script can go straight on to a named control once
  // the last one is done.
  auto taps = [](int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += "tap 480 150\nwait 2500\n";
    return out;
  };
  // This walk goes through role creation, so it can't start with kToLobby. The hand card is tapped
  // by position, at 252 577, and a change to the battle's layout would need a new point; the
  // attack button is tapped by name.
  const std::string script =
      "wait 4800\ntap 480 320\nwait 300\ntapname btn_agree\nwait 300\ntapname btn_udid\nidle 5000\nwait 300\n"
      "expect mc_CreateRoleUI\ntapname btn_start\nidle 5000\nwait 300\nidle 10000\nwait 1500\nidle 5000\nwait 1000\n" +
      taps(2) + "tapname mc_StagePoint1\nwait 500\n" + taps(4) +
      "waitfor 5000 btn_fight\ntapname btn_fight\nidle 5000\nwait 1000\nexpect mc_FightMainUI\n" +
      "waitfor 60000 mc_TipsInfo\nwait 500\n" + dump("tips") + "tap 480 150\nwait 500\n" + dump("hand") +
      "tap 480 150\nwait 500\n" + dump("field") + "tap 480 150\nwait 500\n" + dump("tomb") +
      "tap 480 150\nwait 500\n" + dump("card") + "tap 252 577\nwait 2500\n" + dump("attack") +
      "tapname btn_attack\nidle 5000\nwait 500\n" + "waitfor 120000 txt_click\nwait 500\n" + dump("result") +
      "tap 480 560\nwait 1500\nquit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  // Pairs of dump name and expected text, in the order the boxes appear. The name is also printed
  // on a failure, to tell which box was wrong.
  const std::vector<std::pair<std::string, std::string>> boxes = {
      {"tips", "Battles are fought in rounds. Each round you may play the cards that are ready."},
      {"hand", "Your hand: the number on a card counts the rounds it waits before it can be played."},
      {"field", "The battlefield: cards played fight here, each the card across from it."},
      {"tomb", "The tomb: fallen cards rest here."}};
  for (const auto& [name, words] : boxes) EXPECT_EQ(text(tree(name), "txt_info"), words) << name;
  EXPECT_NE(node(tree("tips"), "mc_TipsInfo"), nullptr);
  EXPECT_NE(node(tree("tomb"), "mc_TombFieldInfo"), nullptr);
  EXPECT_NE(node(tree("card"), "mc_FingerClick"), nullptr) << "the finger on the first hand card";
  json attack = tree("attack");
  EXPECT_TRUE(pointsAt(attack, "mc_FingerClick", "btn_attack")) << "then on the attack button";
  auto choices = world.gameRequests("mapstage", "ManualBattle");
  ASSERT_EQ(choices.size(), 1u) << "the attack sent the chosen card";
  EXPECT_EQ(choices[0].params.at("isManual"), "1");
  // The comma at the end is part of the value compared.
  EXPECT_EQ(choices[0].params.at("stage"), "atk_c1,");
  json result = tree("result");
  EXPECT_EQ(node(result, "GuideSprite"), nullptr) << "the explanations went as the stage was won";
  EXPECT_NE(node(result, "txt_click"), nullptr);
}

}  // namespace
