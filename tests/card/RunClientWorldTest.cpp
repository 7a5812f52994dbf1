#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "support/Fixtures.h"
#include "support/Process.h"

namespace {

namespace fs = std::filesystem;

// scripts/run-client.sh without a display, as a newcomer runs it, with a
// stand-in for the client that writes down what it was started with: the
// real local world starts or not, and the script names what it plays. The
// script runs from a copy of the tree (its own folder, the test data and
// the world beside a stand-in client), so that nothing lands in the source
// tree.
class RunClientWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testsupport::makeTempDir("run-client-world");
    const fs::path source = fs::path(CARD_TEST_DATA_DIR).parent_path().parent_path();
    fs::create_directories(dir_ + "/scripts");
    fs::create_directories(dir_ + "/bin");
    fs::copy_file(source / "scripts/run-client.sh", dir_ + "/scripts/run-client.sh");
    fs::create_directory_symlink(source / "tests", dir_ + "/tests");
    fs::create_symlink(fs::path(CARD_CLIENT_PATH).parent_path() / "card-world", dir_ + "/bin/card-world");
    const std::string client = dir_ + "/bin/card-client";
    // It keeps something in the storage folder it is given, as the client
    // does; STUB_MODE makes it fail, or wait until it is ended.
    std::ofstream(client)
        << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$STUB_ARGS\"\n"
           "storage=; previous=\n"
           "for a in \"$@\"; do [ \"$previous\" = --storage ] && storage=\"$a\"; previous=\"$a\"; done\n"
           "mkdir -p \"$storage/data\" && echo stores > \"$storage/local.db\"\n"
           "[ \"$STUB_MODE\" = none ] || { mkdir -p screenshots && : > screenshots/stub.png; }\n"
           "case \"$STUB_MODE\" in\n"
           "  again) echo again > screenshots/again.png ;;\n"
           "  fail) exit 3 ;;\n"
           "  wait) : > \"$STUB_ARGS.started\"; exec sleep 600 ;;\n"
           "esac\n";
    chmod(client.c_str(), 0755);
  }
  void TearDown() override {
    if (!HasFailure()) testsupport::removeTree(dir_);
  }
  std::string dir_;
};

TEST_F(RunClientWorld, ServerSettingsInEveryDocumentedFormSkipTheWorldAndTheScriptPlayedIsNamed) {
  std::ofstream(dir_ + "/servers.txt") << "http_root=http://127.0.0.1:9/\n";
  std::ofstream(dir_ + "/mine.script") << "quit\n";
  struct Case {
    const char* what;
    std::vector<std::string> args;
    testsupport::EnvChanges env;
    bool world;          // the local world is started
    std::string script;  // what the client plays
  } cases[] = {
      {"nothing given", {}, {}, true, "scripts/demo.script"},
      {"a scenario", {}, {{"WORLD_SCENARIO", "maze"}}, true, "scripts/demo-maze.script"},
      {"the crafting scenario", {}, {{"WORLD_SCENARIO", "crafting"}}, true, "scripts/demo-crafting.script"},
      {"the environment in upper case",
       {},
       {{"CARD_SET_HTTP_ROOT", "http://127.0.0.1:9/"}},
       false,
       "scripts/demo.script"},
      {"the environment in lower case",
       {},
       {{"CARD_SET_http_root", "http://127.0.0.1:9/"}},
       false,
       "scripts/demo.script"},
      {"the passport in mixed case",
       {},
       {{"CARD_SET_Passport_Root", "http://127.0.0.1:9/"}},
       false,
       "scripts/demo.script"},
      {"an empty value gives none", {}, {{"CARD_SET_HTTP_ROOT", ""}}, true, "scripts/demo.script"},
      {"--set in upper case", {"--set", "HTTP_ROOT=http://127.0.0.1:9/"}, {}, false, "scripts/demo.script"},
      {"--set passport_root", {"--set", "passport_root=http://127.0.0.1:9/"}, {}, false, "scripts/demo.script"},
      {"--config", {"--config", dir_ + "/servers.txt"}, {}, false, "scripts/demo.script"},
      {"another setting", {"--set", "cdn_root=http://127.0.0.1:9/"}, {}, true, "scripts/demo.script"},
      {"a script of one's own", {"--script", dir_ + "/mine.script"}, {}, true, dir_ + "/mine.script"},
  };
  for (Case& c : cases) {
    const std::string argsFile = dir_ + "/args.txt";
    fs::remove(argsFile);
    std::vector<std::string> argv{"bash", dir_ + "/scripts/run-client.sh"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    testsupport::EnvChanges env{{"DISPLAY", std::nullopt},
                                {"WAYLAND_DISPLAY", std::nullopt},
                                {"WORLD_SCENARIO", std::nullopt},
                                {"CARD_SET_HTTP_ROOT", std::nullopt},
                                {"CARD_SET_PASSPORT_ROOT", std::nullopt},
                                {"CARD_BUILD_DIR", dir_ + "/bin"},
                                {"RUN_CLIENT_SKIP_BUILD", "1"},
                                {"STUB_ARGS", argsFile}};
    for (const auto& [name, value] : c.env) env[name] = value;
    auto r = testsupport::runProcess(argv, 120000, env);
    ASSERT_EQ(r.exitCode, 0) << c.what << "\n" << r.output;
    std::ifstream f(argsFile);
    const std::string args((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(r.output.find("the local world runs on") != std::string::npos, c.world) << c.what << "\n" << r.output;
    EXPECT_EQ(args.find("http_root=http://127.0.0.1:") != std::string::npos, c.world) << c.what << "\n" << args;
    EXPECT_NE(r.output.find("running headless with " + c.script + "\n"), std::string::npos) << c.what << "\n"
                                                                                            << r.output;
    // The client plays that script, given once.
    const std::string scriptArg = "--script\n" + c.script + "\n";
    const size_t at = args.find(scriptArg);
    EXPECT_NE(at, std::string::npos) << c.what << "\n" << args;
    EXPECT_EQ(args.find("--script\n", at + 1), std::string::npos) << c.what << "\n" << args;
  }
}

// A headless run names the pictures it wrote, new or written again, not
// those an earlier run left; and whether the client ends, fails or the run
// is stopped with Ctrl-C, the run's temporary storage goes with it.
TEST_F(RunClientWorld, AHeadlessRunNamesOnlyItsOwnPicturesAndLeavesNoStorageBehind) {
  fs::create_directories(dir_ + "/screenshots");
  fs::create_directories(dir_ + "/tmp");
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
  for (const char* old : {"old-1.png", "old-2.png", "again.png"}) {
    std::ofstream(dir_ + "/screenshots/" + old) << "an earlier run's";
    fs::last_write_time(dir_ + "/screenshots/" + old, longAgo);
  }
  const std::string argsFile = dir_ + "/args.txt";
  auto env = [&](const char* mode) {
    return testsupport::EnvChanges{{"DISPLAY", std::nullopt},
                                   {"WAYLAND_DISPLAY", std::nullopt},
                                   {"WORLD_SCENARIO", std::nullopt},
                                   {"CARD_SET_HTTP_ROOT", "http://127.0.0.1:9/"},
                                   {"CARD_SET_PASSPORT_ROOT", std::nullopt},
                                   {"CARD_BUILD_DIR", dir_ + "/bin"},
                                   {"RUN_CLIENT_SKIP_BUILD", "1"},
                                   {"TMPDIR", dir_ + "/tmp"},
                                   {"STUB_ARGS", argsFile},
                                   {"STUB_MODE", mode}};
  };
  // The storage folder the stand-in was given, which it filled.
  auto storageGiven = [&] {
    std::ifstream f(argsFile);
    std::string line, previous;
    while (std::getline(f, line)) {
      if (previous == "--storage") return line;
      previous = line;
    }
    return std::string();
  };
  auto leftInTmp = [&] {
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir_ + "/tmp")) left.push_back(e.path().string());
    return left;
  };
  const std::vector<std::string> none;

  struct Case {
    const char* mode;
    int exitCode;
    std::string named;  // what the run says after it
  };
  const Case cases[] = {
      {"", 0, "run-client: screenshots written to " + dir_ + "/screenshots/:\nscreenshots/stub.png\n"},
      {"again", 0,
       "run-client: screenshots written to " + dir_ + "/screenshots/:\nscreenshots/again.png\nscreenshots/stub.png\n"},
      {"fail", 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    fs::remove(dir_ + "/screenshots/stub.png");
    auto r = testsupport::runProcess({"bash", dir_ + "/scripts/run-client.sh"}, 120000, env(c.mode));
    ASSERT_EQ(r.exitCode, c.exitCode) << r.output;
    const std::string storage = storageGiven();
    ASSERT_FALSE(storage.empty());
    EXPECT_EQ(storage.rfind(dir_ + "/tmp/", 0), 0u) << storage;
    EXPECT_FALSE(fs::exists(storage)) << r.output;
    EXPECT_EQ(leftInTmp(), none);
    if (!c.named.empty()) {
      const size_t at = r.output.find("run-client: screenshots written to ");
      ASSERT_NE(at, std::string::npos) << r.output;
      EXPECT_EQ(r.output.substr(at), c.named);
    }
    EXPECT_EQ(r.output.find("old-1.png"), std::string::npos) << r.output;
  }

  // A run that writes no picture says so.
  fs::remove(dir_ + "/screenshots/stub.png");
  auto r = testsupport::runProcess({"bash", dir_ + "/scripts/run-client.sh"}, 120000, env("none"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("run-client: this run wrote no screenshots\n"), std::string::npos) << r.output;

  // Ctrl-C while the client runs: the client ends, the storage goes, the
  // run ends as interrupted.
  fs::remove(argsFile + ".started");
  testsupport::ChildProcess::Options o;
  o.argv = {"bash", dir_ + "/scripts/run-client.sh"};
  o.env = env("wait");
  o.logPath = dir_ + "/interrupted.log";
  std::string error;
  auto run = testsupport::ChildProcess::spawn(o, error);
  ASSERT_TRUE(run) << error;
  ASSERT_TRUE(testsupport::eventually([&] { return fs::exists(argsFile + ".started"); }, 60000));
  const std::string storage = storageGiven();
  ASSERT_TRUE(fs::exists(storage + "/local.db"));
  ::kill(run->pid(), SIGINT);
  const std::optional<int> code = run->wait(60000);
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, 130);
  EXPECT_FALSE(fs::exists(storage));
  EXPECT_EQ(leftInTmp(), none);
}

}  // namespace
