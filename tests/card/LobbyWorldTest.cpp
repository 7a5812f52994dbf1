#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/WorldRun.h"

namespace {

// The real program, headless, against the local world: from the logo to the
// lobby, twice with one storage folder, as a player's first and second start.
class LobbyWorld : public testsupport::WorldRun {
 protected:
  LobbyWorld() : WorldRun("lobby-world") {}
  nlohmann::json tree() { return nlohmann::json::parse(treeText(), nullptr, false); }
  // The first visible node of that name, depth first.
  static const nlohmann::json* node(const nlohmann::json& n, const std::string& name) {
    if (!n.is_object()) return nullptr;
    if (n.value("name", "") == name && n.value("visible", false)) return &n;
    if (auto it = n.find("children"); it != n.end())
      for (const auto& c : *it)
        if (const nlohmann::json* found = node(c, name)) return found;
    return nullptr;
  }
  void expectLobbyFigures() {
    nlohmann::json t = tree();
    ASSERT_FALSE(t.is_discarded());
    // The profile of the world: Rowan, level 12, 15,800 coins, 320 diamonds, 42 of 50 energy.
    EXPECT_EQ(text(t, "txt_nickName"), "Rowan");
    EXPECT_EQ(text(t, "txt_level"), "12");
    EXPECT_EQ(text(t, "txt_gold"), "15800");
    EXPECT_EQ(text(t, "txt_diamond"), "320");
    EXPECT_EQ(text(t, "txt_moveAbility"), "42/50");
    // Its switches open the war-zone, collection, cross-server and journey
    // entrances; its mail and friend request light the bar's badges; its
    // thief is at large.
    for (const char* shown : {"mc_Action_TEAMSERVER_BATTLE", "mc_Action_PVP", "mc_Action_COLLECT", "newMailIcon",
                              "bm_friend_new", "btn_thief", "btn_ls"})
      EXPECT_NE(node(t, shown), nullptr) << shown;
    EXPECT_EQ(node(t, "mc_Action_FACTION_BATTLE"), nullptr);
  }
};

const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n";

TEST_F(LobbyWorld, AFirstStartReachesTheLobbyWithTheProfilesFiguresAndASecondGoesStraightThere) {
  testsupport::World world({scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  auto r = run(world, std::string(kToLobby) + "expect MainView\ndump " + dir_ + "/tree.json\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(world.gameRequests("user", "GetMainBg").size(), 1u);
  EXPECT_EQ(world.gameRequests("arena", "GetThieves").size(), 1u);
  expectLobbyFigures();

  // The second start: the logo, then the saved login goes on by itself.
  const size_t logins = world.gameRequests("login", "PassportLogin").size();
  r = run(world,
          "wait 4800\ntap 480 320\nidle 60000\nwait 300\nidle 60000\n"
          "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\nexpect MainView\ndump " +
              dir_ + "/tree.json\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(world.gameRequests("login", "PassportLogin").size(), logins + 1);
  EXPECT_EQ(world.gameRequests("card", "GetAllCard").size(), 1u) << "the static data comes from its files";
  expectLobbyFigures();
  EXPECT_EQ(node(tree(), "btn_agree"), nullptr);
  EXPECT_EQ(node(tree(), "mc_northEnLoginPanel"), nullptr);
}

}  // namespace
