/*
 * Starts the client as a separate process and judges each run from outside: by its exit code and
 * output, the requests that a local world recorded, and the display tree that the script dumped.
 * Text scripts of waits, taps and expectations drive it, and the three lobby scripts differ in
 * what the start finds on disk. Runs within one test build on the storage that the run before left
 * behind, so their order matters. The last test needs no world, since its starts end before the
 * game does anything.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/WorldRun.h"

namespace {

// The real program, headless, against the local world: the settings screen
// and the tickets from the menu, and settings that outlive the program.
class SettingsWorld : public testsupport::WorldRun {
 protected:
  SettingsWorld() : WorldRun("settings-world") {}
  // Searches depth first and returns the first match that is itself visible. A hidden node of the
  // name is passed over, yet its children are still searched, and a hidden ancestor does not rule
  // a match out. The pointer leads into the tree given, so that tree must outlive it.
  static const nlohmann::json* node(const nlohmann::json& n, const std::string& name) {
    // A dump that failed to parse arrives as a discarded value, which is no object, and ends here
    // as not found.
    if (!n.is_object()) return nullptr;
    if (n.value("name", "") == name && n.value("visible", false)) return &n;
    if (auto it = n.find("children"); it != n.end())
      for (const auto& c : *it)
        if (const nlohmann::json* found = node(c, name)) return found;
    return nullptr;
  }
  // The two placeholders keep a failed comparison readable: "<missing>" when no visible node has
  // the name, "<no text>" when the node is there without a text.
  std::string state(const std::string& name) {
    nlohmann::json t = nlohmann::json::parse(treeText(), nullptr, false);
    const nlohmann::json* n = node(t, name);
    return n ? n->value("text", "<no text>") : "<missing>";
  }
};

// For a first start on empty storage: the terms must be agreed to before the login panel appears.
const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n";
// For a start with a saved login: one tap passes the logo, and neither the terms nor the login
// panel is touched.
const char* kAgainToLobby =
    "wait 4800\ntap 480 320\nidle 60000\nwait 300\nidle 60000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n";

TEST_F(SettingsWorld, SwitchesSurviveARestartTheAvatarChoiceIsSentAndTicketsOpenFromTheMenu) {
  testsupport::World world({scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  // Music goes off and auto-fight on; the avatar picker is opened and left with no picture chosen.
  // The tree is dumped last, with the tickets showing.
  auto r = run(world, std::string(kToLobby) +
                          "expect MainView\ntapname btn_menu\nwait 300\ntapname btn_setting\nwait 300\n"
                          "expect SettingsView\ntapname mc_musicClose\ntapname mc_autoFightOpen\nwait 100\n"
                          "tapname btn_editHeadIcon\nidle 60000\nwait 300\nexpect mc_HeadIconSelect\n"
                          "tapname btn_Return\nidle 60000\nwait 300\ntapname btn_Return\nwait 300\n"
                          "tapname btn_appeal\nidle 60000\nwait 500\nexpect appeal_mailItemUI\ndump " +
                          dir_ + "/tree.json\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(world.gameRequests("user", "GetAvatarCardIds").size(), 1u);
  // Must hold before the next line indexes the first request.
  ASSERT_EQ(world.gameRequests("user", "EditAvatar").size(), 1u);
  EXPECT_EQ(world.gameRequests("user", "EditAvatar")[0].params.at("Avatar"), "0") << "no picture tapped: the default";
  EXPECT_EQ(world.gameRequests("ticket", "GetTickets").size(), 1u);
  // Has to be checked before the second run, whose script dumps to the same path.
  EXPECT_NE(node(nlohmann::json::parse(treeText(), nullptr, false), "MailListView"), nullptr);

  // The second start, with the saved login: the switches as they were left.
  r = run(world, std::string(kAgainToLobby) +
                     "expect MainView\ntapname btn_menu\nwait 300\ntapname btn_setting\nwait 300\n"
                     "expect SettingsView\ndump " +
                     dir_ + "/tree.json\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(state("mc_musicClose"), "lit");
  EXPECT_EQ(state("mc_musicOpen"), "dim");
  // This switch was never tapped, so it shows that saving the others left it alone.
  EXPECT_EQ(state("mc_audioOpen"), "lit");
  EXPECT_EQ(state("mc_autoFightOpen"), "lit");
}

// A start after the first on this storage: the terms were agreed, the
// login screen waits for the quick login.
const char* kQuickLoginToLobby =
    "wait 4800\ntap 480 320\nwait 300\nidle 60000\nwaitfor 20000 mc_northEnLoginPanel\ntapname btn_udid\n"
    "idle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n";

// A body that is not JSON, or a callPara without the id, gives an empty string.
std::string udidOf(const testsupport::World::Request& call) {
  nlohmann::json body = nlohmann::json::parse(call.body, nullptr, false);
  return body.is_object() ? body["callPara"].value("udid", "") : "";
}

TEST_F(SettingsWorld, ASecondStartAgainstAnotherWorldPlaysThereWithTheSameAccount) {
  testsupport::World first({scenario("default")});
  ASSERT_TRUE(first.ok()) << first.error();
  auto r = run(first, std::string(kToLobby) + "expect MainView\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(first.gameRequests("login", "PassportLogin").size(), 1u);
  ASSERT_EQ(first.passportCalls("startGameJson").size(), 1u);

  // The next start is pointed at a world of its own while the first one
  // still runs: the saved login of the first must take it to neither.
  testsupport::World second({scenario("default")});
  ASSERT_TRUE(second.ok()) << second.error();
  // Taken once the first run has ended, so a single stray request from the second start would
  // raise the count.
  const size_t firstSeen = first.requests().size();
  r = run(second, std::string(kQuickLoginToLobby) + "expect MainView\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(first.requests().size(), firstSeen) << "the first world heard from the second start";
  ASSERT_EQ(second.passportCalls("startGameJson").size(), 1u);
  EXPECT_EQ(second.gameRequests("login", "PassportLogin").size(), 1u);
  EXPECT_EQ(udidOf(second.passportCalls("startGameJson")[0]), udidOf(first.passportCalls("startGameJson")[0]))
      << "the device's account is the same";

  // A start against the same world again signs in with its saved login.
  r = run(second, std::string(kAgainToLobby) + "expect MainView\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // The counts run over the world's whole life: the passport stays at one call while the game
  // login rises to two, so a saved login skips only the passport.
  EXPECT_EQ(second.passportCalls("startGameJson").size(), 1u) << "no new passport login";
  EXPECT_EQ(second.gameRequests("login", "PassportLogin").size(), 2u);
}

TEST_F(SettingsWorld, ServerSettingsInTheEnvironmentAreReadInAnyCase) {
  testsupport::World world({scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  // Every setting of the world as CARD_SET_<NAME> in upper case, as the
  // documentation writes them.
  testsupport::EnvChanges env;
  for (const std::string& s : world.clientSettings()) {
    // Cut at the first '=' only, so a value may contain more of them: "chat_port=70000" becomes
    // CARD_SET_CHAT_PORT with the value 70000.
    std::string name = s.substr(0, s.find('='));
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    env["CARD_SET_" + name] = s.substr(s.find('=') + 1);
  }
  const std::string script = dir_ + "/env.script";
  std::ofstream(script) << "wait 4800\ntap 480 320\nwait 300\ntapname btn_agree\nwait 300\ntapname btn_udid\n"
                           "idle 60000\nwait 300\nidle 60000\nquit\n";
  testsupport::ClientSlot place;
  // No --set is passed, so the environment alone can lead the client to this world.
  auto r = testsupport::runProcess({CARD_CLIENT_PATH, "--headless", "--storage", dir_ + "/storage", "--script", script},
                                   300000, env);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output.find("unknown setting"), std::string::npos) << r.output;
  // These two requests prove that the values were used, which a clean exit alone would not.
  EXPECT_EQ(world.passportCalls("startGameJson").size(), 1u);
  EXPECT_EQ(world.gameRequests("login", "PassportLogin").size(), 1u);
}

TEST_F(SettingsWorld, ABadValueStopsTheStartWithOneLineAndExitCodeTwo) {
  const std::string config = dir_ + "/settings.txt";
  std::ofstream(config) << "# a root without its scheme\nhttp_root=127.0.0.1:8080/\n";
  // One bad start: the extra arguments, the extra environment, and the exact message without its
  // program prefix.
  struct Case {
    std::vector<std::string> args;
    testsupport::EnvChanges env;
    std::string line;
  } cases[] = {
      {{"--set", "frame_rate=abc"}, {}, "the setting 'frame_rate' needs a whole number from 1 to 1000, got 'abc'"},
      {{"--set", "frame_rate=1e30"}, {}, "the setting 'frame_rate' needs a whole number from 1 to 1000, got '1e30'"},
      {{"--set", "audio=maybe"}, {}, "the setting 'audio' needs on or off (true or false, 1 or 0), got 'maybe'"},
      {{"--set", "socket_max_frame_bytes=-1"},
       {},
       "the setting 'socket_max_frame_bytes' needs a whole number from 2 to 1073741824, got '-1'"},
      {{"--set", "webview_embedded=yes"},
       {},
       "the setting 'webview_embedded' needs on or off (true or false, 1 or 0), got 'yes'"},
      {{"--set", "peakwar_entrance=perhaps"},
       {},
       "the setting 'peakwar_entrance' needs on or off (true or false, 1 or 0), got 'perhaps'"},
      {{},
       {{"CARD_SET_CHAT_PORT", "70000"}},
       "the setting 'chat_port' needs a whole number from 1 to 65535, got '70000'"},
      {{"--config", config}, {}, "the setting 'http_root' needs an http or https address, got '127.0.0.1:8080/'"},
      {{"--set", "PASSPORT_ROOT=key-1234"},
       {},
       "the setting 'passport_root' needs an http or https address, got a value that is not one"},
      {{"--window", "10x10"}, {}, "the setting 'window_size' needs WIDTHxHEIGHT, each from 160 to 16384, got '10x10'"},
  };
  // Should a bad value be accepted, the client quits at once with code 0 and the case fails
  // quickly instead of running into the timeout.
  const std::string script = dir_ + "/quit.script";
  std::ofstream(script) << "quit\n";
  for (const Case& c : cases) {
    std::vector<std::string> argv{CARD_CLIENT_PATH, "--headless", "--storage", dir_ + "/storage", "--script", script};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    auto r = testsupport::runProcess(argv, 60000, c.env);
    EXPECT_EQ(r.exitCode, 2) << c.line << "\n" << r.output;
    // Compares the whole output, so any additional line fails too. For PASSPORT_ROOT this also
    // proves that the name is reported in lower case and that the rejected value "key-1234" is not
    // echoed.
    EXPECT_EQ(r.output, "card-client: " + c.line + "\n") << c.line;
  }
}

}  // namespace
