#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ClientRun.h"
#include "support/Process.h"
#include "support/WorldRun.h"

namespace {

using nlohmann::json;

// How long each client may run: two sanitized clients at once on a loaded
// machine, well inside the test's own limit.
constexpr int kClientLimitMs = 420000;

// Two players of the two camps in one local world, each a real program
// headless, from the lobby's faction row; blue first, red once blue is on
// the map. Red signs up, sees the map fitted and at full size, drags it and
// attacks a neutral castle: the world holds the fight back once (asked
// again for the same castle), then hands out a battle that plays as the
// faction fight and goes back to the map with its reward tip. Blue, already in its camp, sees
// red take the castle by the camp's push, then moves, collects there and
// opens its camp's players; red sees blue's castle change by the next push.
class FactionDuoWorld : public testsupport::WorldRun {
 protected:
  FactionDuoWorld() : WorldRun("faction-duo") {}

  // The dump `name` of one player.
  std::string dumpAs(const std::string& who, const std::string& name) const { return dump(who + "-" + name); }
  json treeOf(const std::string& who, const std::string& name) const { return tree(who + "-" + name); }

  // The text of a child of a castle, shown or not.
  // A castle's player count: its label stands on the map, the labels in
  // castle order.
  static std::string castleCount(const json& t, int castle) {
    const json* view = anyNode(t, "factionBattleMapView");
    const json* map = view ? anyNode(*view, "map") : nullptr;
    if (!map || !map->contains("children")) return "<missing>";
    int seen = 0;
    for (const auto& c : (*map)["children"])
      if (c.value("name", "") == "mc_mapPlayerNum" && ++seen == castle) {
        const json* n = anyNode(c, "txt_castleInfo");
        return n ? n->value("text", "<no text>") : "<missing>";
      }
    return "<missing>";
  }
  static const json* anyNode(const json& n, const std::string& name) {
    if (!n.is_object()) return nullptr;
    if (n.value("name", "") == name) return &n;
    if (auto it = n.find("children"); it != n.end())
      for (const auto& c : *it)
        if (const json* found = anyNode(c, name)) return found;
    return nullptr;
  }
};

// The waits are on the virtual clock, which runs on (at some 25 virtual
// seconds a real second) while an answer is on its way: two sanitized
// clients signing in at once on a loaded machine can take a minute of real
// time, so every wait for the world's answers is long in virtual time (each
// ends as soon as what it waits for shows), and each "idle" (real time,
// while a request is out) waits long too.
const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\n"
    "waitfor 3600000 ActionView\ntapname btn_close\nwaitgone 600000 ActionView\nwait 2000\n"
    "expect MainView\n";

TEST_F(FactionDuoWorld, ARedFightPlaysAfterOneRepeatAndComesBackWhileEachSeesTheOthersCastleByPush) {
  testsupport::World world({scenario("default"), scenario("faction"), scenario("factionduo")});
  ASSERT_TRUE(world.ok()) << world.error();
  // Long waits are bounded by the run's own limit; they wait on the other
  // player's push, which comes in real time.
  const std::string red =
      std::string(kToLobby) + "tapname mc_Action_FACTION_BATTLE\nidle 60000\nwaitfor 600000 mc_SignUpPanel\n" +
      "tapname btn_join\nidle 60000\nwaitfor 600000 mc_FactionMapView\nwait 500\n" + dumpAs("red", "fitted") +
      "tapname btn_zoomOut\nwait 1000\n" + dumpAs("red", "full") +
      // A drag from the map's middle that ends over the chat's button.
      "drag 400 400 50 590 500\nwait 300\n" + dumpAs("red", "dragged") + "tapname btn_location\nwait 1000\n" +
      "tapname castle2\nwait 300\ntapname btn_attack\nidle 60000\n" + "waitfor 3600000 mc_FightResult\nwait 500\n" +
      dumpAs("red", "fight") + "tapname mc_FightResult\nidle 60000\nwaitfor 600000 TipView\nwait 500\n" +
      dumpAs("red", "back") + "tapname TipView\nwaitgone 60000 TipView\nwait 300\n" +
      // Red's camp hears of blue's castle once red stands on the map
      // again: the world sends it after red asks for its camp's players.
      "tapname btn_faction1Info\nidle 60000\nwaitfor 600000 mc_FactionPlayersInfoView\nwait 300\n" +
      "tapname btn_return\nwaitgone 60000 mc_FactionPlayersInfoView\n" +
      "waitfortext 86400000 txt_rightNum 395\nwait 300\n" + dumpAs("red", "seen") +
      "tapname btn_return\nwaitfor 600000 MainView\nwait 500\nquit\n";
  const std::string blue =
      std::string(kToLobby) + "tapname mc_Action_FACTION_BATTLE\nidle 60000\nwaitfor 600000 mc_FactionMapView\n" +
      "wait 500\n" + dumpAs("blue", "map") + "waitfortext 86400000 txt_leftNum 450\nwait 300\n" +
      dumpAs("blue", "seen") + "tapname castle20\nwait 300\n" +
      "tapname btn_attack\nidle 60000\nwaitfortext 3600000 txt_rightNum 395\nwait 300\n" + dumpAs("blue", "moved") +
      // Collecting at the castle moved to, then the blue camp's players.
      "tapname btn_collect\nidle 60000\nwaitfor 600000 TipView\nwait 300\n" + dumpAs("blue", "collected") +
      "tapname TipView\nwaitgone 60000 TipView\nwait 300\ntapname btn_faction2Info\nidle 60000\n" +
      "waitfor 600000 mc_FactionPlayersInfoView\nwait 300\n" + dumpAs("blue", "players") +
      "tapname btn_return\nwaitgone 60000 mc_FactionPlayersInfoView\nwait 300\n" +
      "tapname btn_return\nwaitfor 600000 MainView\nwait 500\nquit\n";
  // Both places are taken before either client starts: a client that ran
  // while the other still waited for a place would wait in vain for its
  // pushes.
  const auto places = std::make_shared<testsupport::ClientSlot>(testsupport::ClientSlot::Places{2});
  // A camp push counts only on the open map: blue must stand on it before
  // red's fight brings the push blue waits for, so red starts once blue's
  // map is there (or blue has ended).
  auto blueRun = testsupport::startClient(dir_, "blue", world.secondPlayerSettings(), blue, kClientLimitMs, places);
  const auto blueOnMap = [&] { return std::ifstream(dir_ + "/blue-map.json").good(); };
  for (int i = 0; i < kClientLimitMs / 100 && !blueOnMap(); ++i)
    if (blueRun.wait_for(std::chrono::milliseconds(100)) == std::future_status::ready) break;
  auto redRun = testsupport::startClient(dir_, "red", world.clientSettings(), red, kClientLimitMs, places);
  const testsupport::ProcessResult r = redRun.get();
  const testsupport::ProcessResult b = blueRun.get();
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(b.exitCode, 0) << b.output;

  // Red: sign-up, the map fitted and at full size.
  EXPECT_EQ(world.gameRequests("forceBattle", "JoinCamp").size(), 2u) << "the sign-up, then the way back";
  EXPECT_NE(node(treeOf("red", "fitted"), "btn_zoomOut"), nullptr);
  EXPECT_NE(node(treeOf("red", "full"), "btn_zoomIn"), nullptr);
  // The drag moved the map by the pointer's way (before it the map showed
  // its left and bottom edges; the way keeps within its bounds).
  const auto mapAt = [&](const std::string& name) {
    const json t = treeOf("red", name);
    const json* m = anyNode(t, "map");
    return m ? std::pair<double, double>{(*m)["bounds"][0].get<double>(), (*m)["bounds"][1].get<double>()}
             : std::pair<double, double>{1e9, 1e9};
  };
  const auto [fullX, fullY] = mapAt("full");
  const auto [dragX, dragY] = mapAt("dragged");
  EXPECT_DOUBLE_EQ(dragX, fullX - 350) << "the drag moved the map sideways";
  EXPECT_DOUBLE_EQ(dragY, fullY + 190) << "the drag moved the map down";
  // The attack turned into a fight, held back once and asked again for the
  // castle attacked.
  const auto attacks = world.gameRequests("forceBattle", "Attack");
  ASSERT_EQ(attacks.size(), 1u);
  EXPECT_EQ(attacks[0].params.at("point"), "2");
  const auto fights = world.gameRequests("forceBattle", "Fight");
  ASSERT_EQ(fights.size(), 2u);
  for (const auto& f : fights) EXPECT_EQ(f.params.at("point"), "2");
  EXPECT_NE(node(treeOf("red", "fight"), "mc_FightResult"), nullptr);
  // Back on the map after the fight, with its reward.
  const json back = treeOf("red", "back");
  EXPECT_NE(node(back, "mc_FactionMapView"), nullptr);
  EXPECT_NE(back.dump().find("You gained 8 stones and 30 achievement points."), std::string::npos);
  EXPECT_EQ(world.gameRequests("forceBattle", "GetMapInfo").size(), 2u);
  EXPECT_NE(castleCount(back, 2).find("13"), std::string::npos) << "after the fight the map shows the castle taken";
  // Red sees blue's castle change by push.
  const json redSeen = treeOf("red", "seen");
  EXPECT_EQ(text(redSeen, "txt_rightNum"), "395");
  EXPECT_NE(castleCount(redSeen, 20).find("9"), std::string::npos);

  // Blue: straight onto the map (already in its camp), red's castle by push,
  // then its own move.
  EXPECT_EQ(world.gameRequests("forceBattle", "GetStatus", 2).size(), 1u);
  EXPECT_EQ(world.gameRequests("forceBattle", "Fight", 2).size(), 0u);
  EXPECT_EQ(castleCount(treeOf("blue", "map"), 2).find("13"), std::string::npos);
  EXPECT_NE(castleCount(treeOf("blue", "seen"), 2).find("13"), std::string::npos);
  const auto moves = world.gameRequests("forceBattle", "Attack", 2);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].params.at("point"), "20");
  EXPECT_EQ(text(treeOf("blue", "moved"), "txt_rightNum"), "395");
  // Collecting there, and the blue camp's players.
  const auto collects = world.gameRequests("forceBattle", "Collect", 2);
  ASSERT_EQ(collects.size(), 1u);
  EXPECT_EQ(collects[0].params.at("point"), "20");
  EXPECT_NE(treeOf("blue", "collected").dump().find("You gained 6 stones"), std::string::npos);
  EXPECT_EQ(world.gameRequests("forceBattle", "GetCampUsers", 2).size(), 1u);
  EXPECT_NE(treeOf("blue", "players").dump().find("Kit"), std::string::npos);
}

}  // namespace
