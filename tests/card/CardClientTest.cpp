/*
 * Runs the card client as a child process and judges it from outside: by its exit code, its
 * printed output, and the screenshots and tree dumps its script commands leave behind. The fixture
 * gives a test its own temporary folder and fake HTTP server, writes a script into that folder and
 * starts the program with its addresses set to that server. The client's storage lies in the same
 * folder, so a second run within a test finds what the first one saved. The option tests build
 * their own command lines instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/FakeHttpServer.h"
#include "support/Fixtures.h"
#include "support/Process.h"

namespace fs = std::filesystem;

namespace {
class CardClient : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = testsupport::makeTempDir("card-client"); }
  // The folder of a failed test stays on disk, so its script, pictures and dump can still be
  // looked at.
  void TearDown() override {
    if (!HasFailure()) testsupport::removeTree(dir_);
  }
  std::string write(const std::string& name, const std::string& text) {
    std::string p = dir_ + "/" + name;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a child process opens it.
    std::ofstream(p) << text;
    return p;
  }
  // Against the fake game and passport server: the settings point every
  // address of the client at it.
  testsupport::ProcessResult run(const std::string& script) {
    // A later call in the same test overwrites this script, while the storage folder carries over
    // from the run before.
    std::string path = write("run.script", script);
    return testsupport::runProcess(
        {CARD_CLIENT_PATH, "--headless", "--storage", dir_ + "/storage", "--set", "http_root=" + server_.url("/game/"),
         "--set", "passport_root=" + server_.url("/pass/"), "--set", "agreement_url=" + server_.url("/terms.html"),
         "--script", path},
        60000);
  }
  std::string dir_;
  testsupport::FakeHttpServer server_;
};
}  // namespace

TEST_F(CardClient, ScriptWalksThroughTheLogoAndTermsToTheLogin) {
  std::string logo = dir_ + "/logo.png", terms = dir_ + "/terms.png", shot = dir_ + "/login.png",
              dump = dir_ + "/tree.json";
  // The loader's second, then the logo's fade-in, then the tap.
  auto r = run("# a comment\nwait 1000\nwait 3700\nscreenshot " + logo +
               "\ntap 480 320\nwait 100\nexpect btn_agree\nscreenshot " + terms +
               "\ntapname btn_agree\nwait 200\nexpect mc_northEnLoginPanel\nexpect btn_udid\n"
               "drag 100 100 300 300 200\nkey back\nwait 100\nexpect InfoView\nkey back\nwait 100\n"
               "tapname CANCEL\nwait 100\ndeactivate\nactivate\nidle 500\n"
               "dump " +
               dump + "\nscreenshot " + shot + "\nquit\nexpect never_reached\n");
  // The script ends with an expect for a name that is not there, placed after quit. Code 0
  // therefore also shows that quit ended the run before that line was reached.
  ASSERT_EQ(r.exitCode, 0) << r.output;
  for (const std::string& png : {logo, terms, shot}) {
    ASSERT_TRUE(fs::exists(png)) << png;
    // 960 by 640: the PNG header holds width and height big-endian at 16..23.
    std::ifstream f(png, std::ios::binary);
    // The bytes must be unsigned: 960 is 3 * 256 + 192, and 192 in a signed char would be negative
    // and spoil the sum.
    unsigned char head[24];
    f.read(reinterpret_cast<char*>(head), 24);
    EXPECT_EQ((head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19], 960);
    EXPECT_EQ((head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23], 640);
  }
  std::ifstream d(dump);
  // With exceptions switched off, broken JSON gives a discarded value, so the check below reports
  // it instead of a parse error being thrown.
  auto tree = nlohmann::json::parse(d, nullptr, false);
  ASSERT_FALSE(tree.is_discarded());
  EXPECT_EQ(tree["class"], "Stage");
  std::string text = tree.dump();
  // The searches include the JSON quotes, so only a whole string matches and not a part of a
  // longer name.
  EXPECT_NE(text.find("\"mc_northEnLoginPanel\""), std::string::npos);
  EXPECT_EQ(text.find("\"LogoView\""), std::string::npos);
  // One back-key question, closed with "CANCEL".
  EXPECT_EQ(text.find("\"InfoView\""), std::string::npos);
  // Nothing but the fake servers was asked for anything.
  for (const auto& req : server_.requests()) EXPECT_EQ(req.header("Host").rfind("127.0.0.1", 0), 0u) << req.path;

  // The next start goes from the tap straight to the login.
  r = run("wait 4700\ntap 480 320\nwait 200\nexpect mc_northEnLoginPanel\ndump " + dump + "\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  std::ifstream d2(dump);
  std::string second((std::istreambuf_iterator<char>(d2)), std::istreambuf_iterator<char>());
  // The first run accepted the terms and both runs share one storage folder, so the terms view
  // must be gone from this dump.
  EXPECT_EQ(second.find("\"UserAgreementView\""), std::string::npos);
}

TEST_F(CardClient, TheBackKeysOkEndsTheProgramWithCodeZero) {
  auto r =
      run("wait 4700\ntap 480 320\nwait 100\ntapname btn_agree\nwait 100\nkey back\nwait 100\n"
          "tapname OK\nwait 100\nexpect never_there\n");
  // If the program went on after OK, the script's last line would fail and the code would not be
  // 0.
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output.find("never_there"), std::string::npos) << r.output;
}

TEST_F(CardClient, BadLinesAndMissingNamesFailNamingTheLine) {
  struct Case {
    const char* script;
    const char* expect;
  } cases[] = {
      {"wait 10\njump 3\n", "line 2"},
      {"wait\n", "line 1"},
      {"wait 10\n\n# c\ntapname no_such_thing\n", "line 4"},
      {"expect no_such_thing\n", "line 1"},
      {"tap 1\n", "line 1"},
      {"key home\n", "line 1"},
  };
  for (auto& c : cases) {
    auto r = run(c.script);
    EXPECT_NE(r.exitCode, 0) << c.script;
    EXPECT_NE(r.output.find(c.expect), std::string::npos) << c.script << " -> " << r.output;
  }
}

TEST_F(CardClient, HelpVersionAndBadOptions) {
  auto help = testsupport::runProcess({CARD_CLIENT_PATH, "--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("--script"), std::string::npos);
  auto ver = testsupport::runProcess({CARD_CLIENT_PATH, "--version"});
  EXPECT_EQ(ver.exitCode, 0);
  EXPECT_NE(ver.output.find("1.8.0"), std::string::npos);
  auto bad = testsupport::runProcess({CARD_CLIENT_PATH, "--frobnicate"});
  // Refused options end with code 2, while a script that fails at one of its lines ends with 1, as
  // the bad numbers further down do.
  EXPECT_EQ(bad.exitCode, 2);
  auto badSet = testsupport::runProcess({CARD_CLIENT_PATH, "--headless", "--set", "novalue"});
  EXPECT_EQ(badSet.exitCode, 2);
}

TEST_F(CardClient, FoldersAreNoFilesAndBadNumbersNoValues) {
  const std::string storage = dir_ + "/storage";
  const std::string script = write("ok.script", "wait 100\nquit\n");
  // A folder given as the settings file or the script: a clear error.
  auto config = testsupport::runProcess(
      {CARD_CLIENT_PATH, "--headless", "--storage", storage, "--config", dir_, "--script", script}, 120000);
  EXPECT_EQ(config.exitCode, 2) << config.output;
  EXPECT_NE(config.output.find(dir_ + " is a folder, not a file"), std::string::npos) << config.output;
  auto folderScript =
      testsupport::runProcess({CARD_CLIENT_PATH, "--headless", "--storage", storage, "--script", dir_}, 120000);
  EXPECT_NE(folderScript.exitCode, 0) << folderScript.output;
  EXPECT_NE(folderScript.output.find("is a folder, not a file"), std::string::npos) << folderScript.output;

  // A wait no run could reach ends the run at once, naming the line.
  for (const char* bad : {"wait 99999999999999999999\n", "wait 1e999\n", "drag 0 0 100 100 1e999\n"}) {
    auto r = run(std::string("wait 10\n") + bad);
    EXPECT_EQ(r.exitCode, 1) << bad << r.output;
    EXPECT_NE(r.output.find("line 2 '"), std::string::npos) << bad << r.output;
  }

  // A mistyped name is pointed out once, wherever it came from (a frame
  // rate no integer holds is refused at start: SettingsWorld tests it).
  write("settings.txt", "fram_rate=30\n");
  // The mistyped name comes in three ways with three values: 30 from the file, 31 from --set and
  // 32 from the environment. The correctly spelled frame_rate goes along as a counter-check.
  auto r =
      testsupport::runProcess({CARD_CLIENT_PATH, "--headless", "--storage", storage, "--config", dir_ + "/settings.txt",
                               "--set", "frame_rate=30", "--set", "fram_rate=31", "--script", script},
                              120000, {{"CARD_SET_fram_rate", "32"}});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const std::string warning = "unknown setting 'fram_rate' is ignored";
  ASSERT_NE(r.output.find(warning), std::string::npos) << r.output;
  // The second search starts one character after the first hit, so finding nothing means the
  // warning was printed exactly once.
  EXPECT_EQ(r.output.find(warning, r.output.find(warning) + 1), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("frame_rate'"), std::string::npos) << r.output;
}
