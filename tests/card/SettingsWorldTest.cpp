#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/WorldRun.h"

namespace {

// The real program, headless, against the local world: the settings screen
// and the tickets from the menu, and settings that outlive the program.
class SettingsWorld : public testsupport::WorldRun {
 protected:
  SettingsWorld() : WorldRun("settings-world") {}
  static const nlohmann::json* node(const nlohmann::json& n, const std::string& name) {
    if (!n.is_object()) return nullptr;
    if (n.value("name", "") == name && n.value("visible", false)) return &n;
    if (auto it = n.find("children"); it != n.end())
      for (const auto& c : *it)
        if (const nlohmann::json* found = node(c, name)) return found;
    return nullptr;
  }
  std::string state(const std::string& name) {
    nlohmann::json t = nlohmann::json::parse(treeText(), nullptr, false);
    const nlohmann::json* n = node(t, name);
    return n ? n->value("text", "<no text>") : "<missing>";
  }
};

const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n";
const char* kAgainToLobby =
    "wait 4800\ntap 480 320\nidle 60000\nwait 300\nidle 60000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n";

TEST_F(SettingsWorld, SwitchesSurviveARestartTheAvatarChoiceIsSentAndTicketsOpenFromTheMenu) {
  testsupport::World world({scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  auto r = run(world, std::string(kToLobby) +
                          "expect MainView\ntapname btn_menu\nwait 300\ntapname btn_setting\nwait 300\n"
                          "expect SettingsView\ntapname mc_musicClose\ntapname mc_autoFightOpen\nwait 100\n"
                          "tapname btn_editHeadIcon\nidle 60000\nwait 300\nexpect mc_HeadIconSelect\n"
                          "tapname btn_Return\nidle 60000\nwait 300\ntapname btn_Return\nwait 300\n"
                          "tapname btn_appeal\nidle 60000\nwait 500\nexpect appeal_mailItemUI\ndump " +
                          dir_ + "/tree.json\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(world.gameRequests("user", "GetAvatarCardIds").size(), 1u);
  ASSERT_EQ(world.gameRequests("user", "EditAvatar").size(), 1u);
  EXPECT_EQ(world.gameRequests("user", "EditAvatar")[0].params.at("Avatar"), "0") << "no picture tapped: the default";
  EXPECT_EQ(world.gameRequests("ticket", "GetTickets").size(), 1u);
  EXPECT_NE(node(nlohmann::json::parse(treeText(), nullptr, false), "MailListView"), nullptr);

  // The second start, with the saved login: the switches as they were left.
  r = run(world, std::string(kAgainToLobby) +
                     "expect MainView\ntapname btn_menu\nwait 300\ntapname btn_setting\nwait 300\n"
                     "expect SettingsView\ndump " +
                     dir_ + "/tree.json\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(state("mc_musicClose"), "lit");
  EXPECT_EQ(state("mc_musicOpen"), "dim");
  EXPECT_EQ(state("mc_audioOpen"), "lit");
  EXPECT_EQ(state("mc_autoFightOpen"), "lit");
}

}  // namespace
