/*
 * One text script of taps, waits and dumps drives the whole run, and nothing is asserted until the
 * program has quit with exit code 0. After that the checks draw on two sources: the requests the
 * local world recorded, and the screen trees that dump() saved at chosen moments and tree() reads
 * back by the same name. The dumps follow the path of a single worship: lobby, list, result, a
 * later look at the cooldown, and the lobby again.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/WorldRun.h"

namespace {

using nlohmann::json;

// The real program, headless, against the local world: from the lobby's
// worship button, the three top players; a worship of the first earns the
// coins, which the lobby shows, and its slot shows the cooldown that the
// next list brings.
class WorshipWorld : public testsupport::WorldRun {
 protected:
  WorshipWorld() : WorldRun("worship-world") {}
  testsupport::World world{{scenario("default")}};
  static bool shown(const json& t, const std::string& name) { return node(t, name) != nullptr; }
};

// The ActionView that comes up after login is closed and waited out first, so the script's tap on
// btn_worship finds it gone.
const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 8000\nwait 300\nidle 15000\nwait 1500\nidle 8000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n"
    "expect MainView\n";

TEST_F(WorshipWorld, AWorshipFromTheLobbyRaisesTheCoinsAndStartsTheCooldown) {
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script = std::string(kToLobby) + dump("lobby-before") + "tapname btn_worship\n" +
                             "waitfor 20000 WorshipView\nidle 8000\nwait 300\n" + dump("worship") +
                             "tapname btn_worship1\nidle 8000\nwait 700\n" + dump("worshipped") +
                             "wait 2000\n" + dump("later") + "tapname btn_close\nwaitgone 5000 WorshipView\nwait 500\n" +
                             "expect MainView\n" + dump("lobby") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // One list request fills the screen when it opens; the second follows the worship and brings the
  // new cooldown.
  EXPECT_EQ(world.gameRequests("worship", "GetWorshipUsers").size(), 2u);
  auto worships = world.gameRequests("worship", "Worship");
  ASSERT_EQ(worships.size(), 1u);
  EXPECT_EQ(worships[0].params.at("Type"), "1");

  json before = tree("lobby-before");
  EXPECT_EQ(text(before, "txt_gold"), "15800");

  json list = tree("worship");
  EXPECT_EQ(text(list, "txt_name1"), "Ysolde");
  EXPECT_EQ(text(list, "txt_num1"), "87%");
  EXPECT_EQ(text(list, "txt_name3"), "Mireille");
  EXPECT_TRUE(shown(list, "btn_worship1"));
  EXPECT_FALSE(shown(list, "mc_time1"));

  json after = tree("worshipped");
  EXPECT_EQ(text(after, "txt_reward"), "You got 500 coins");
  EXPECT_FALSE(shown(after, "btn_worship1")) << "the worshipped category waits for its cooldown";
  // Asserted rather than expected, because the node is dereferenced below.
  ASSERT_TRUE(shown(after, "mc_time1"));
  EXPECT_TRUE(shown(after, "btn_worship2"));
  EXPECT_EQ(text(after, "txt_today1"), "Worshipped 13 times today");
  const std::string first = text(*node(after, "mc_time1"), "txt_time");
  // The dump comes at least 700 ms after the tap, so one second may already have been counted off.
  EXPECT_TRUE(first == "05:00" || first == "04:59") << first;
  // Both times are zero-padded, so comparing them as strings orders them as times: "04:57" sorts
  // before "05:00".
  const std::string later = text(*node(tree("later"), "mc_time1"), "txt_time");
  EXPECT_LT(later, first) << "the screen counts the cooldown down";

  json lobby = tree("lobby");
  // 15800 before plus the 500 of the reward line.
  EXPECT_EQ(text(lobby, "txt_gold"), "16300");
  EXPECT_FALSE(shown(lobby, "WorshipView"));
}

}  // namespace
