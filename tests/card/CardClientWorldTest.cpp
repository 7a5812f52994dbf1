/*
 * Plays the client against a local world from the logo through the terms and the quick login, once
 * for a known player and once for a new one. Each test starts a world from its scenarios, runs a
 * script that ends with a tree dump, then checks the requests the world received and the names in
 * the dump.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/WorldRun.h"

namespace {

// The real program, headless, against the local world from the logo to the
// game: through the terms page and a quick login.
class CardClientWorld : public testsupport::WorldRun {
 protected:
  CardClientWorld() : WorldRun("client-world") {}
  std::string tree() { return treeText(); }
};

// Ends once ActionView has been closed and is gone; the caller appends what it expects next.
const char* kToQuickLogin =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\n";

TEST_F(CardClientWorld, AKnownPlayerReachesTheLobbyWithTheStaticDataDownloaded) {
  testsupport::World world({scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  auto r = run(world, std::string(kToQuickLogin) + "expect MainView\ndump " + dir_ + "/tree.json\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(world.passportCalls("startGameJson").size(), 1u);
  EXPECT_EQ(world.gameRequests("login", "PassportLogin").size(), 1u);
  // Exactly one request for each of these calls: a missing download fails here, and so does a
  // repeated one.
  for (const auto& [script, call] : std::vector<std::pair<std::string, std::string>>{
           {"card", "GetAllCard"}, {"card", "GetAllSkill"}, {"rune", "GetAllRune"}, {"mapstage", "GetMapStageALL"}})
    EXPECT_EQ(world.gameRequests(script, call).size(), 1u) << call;
  EXPECT_FALSE(world.gameRequests("user", "GetUserinfo").empty());
  EXPECT_EQ(tree().find("\"mc_CreateRoleUI\""), std::string::npos);
  EXPECT_EQ(tree().find("\"PassportView\""), std::string::npos);
}

TEST_F(CardClientWorld, ANewPlayerReachesRoleCreation) {
  testsupport::World world({scenario("default"), scenario("newplayer")});
  ASSERT_TRUE(world.ok()) << world.error();
  // This run has its own script because the shared one waits for ActionView, while a new player is
  // expected to stop at role creation.
  auto r = run(world,
               "wait 4800\ntap 480 320\nwait 300\ntapname btn_agree\nwait 300\ntapname btn_udid\n"
               "idle 60000\nwait 300\nexpect mc_CreateRoleUI\nexpect btn_start\ndump " +
                   dir_ + "/tree.json\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(world.gameRequests("user", "GetKey").empty());
  EXPECT_NE(tree().find("\"mc_CreateRoleUI\""), std::string::npos);
}

}  // namespace
