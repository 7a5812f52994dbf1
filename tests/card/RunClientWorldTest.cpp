#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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
    std::ofstream(client) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$STUB_ARGS\"\n"
                             "mkdir -p screenshots && : > screenshots/stub.png\n";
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

}  // namespace
