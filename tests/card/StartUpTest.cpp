#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/Fixtures.h"
#include "support/Process.h"

namespace fs = std::filesystem;

namespace {

// The real program started on an assets folder of the test's own making:
// what it needs missing or damaged, it stops before any screen with one
// message and a failing exit code, instead of running on with raw keys.
class StartUp : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = testsupport::makeTempDir("start-up"); }
  void TearDown() override {
    if (!HasFailure()) testsupport::removeTree(dir_);
  }
  void writeTable(const std::string& text) {
    fs::create_directories(dir_ + "/assets/lang");
    std::ofstream(dir_ + "/assets/lang/EN.json") << text;
  }
  testsupport::ProcessResult start(const std::string& assets) {
    std::ofstream(dir_ + "/run.script") << "quit\n";
    return testsupport::runProcess({CARD_CLIENT_PATH, "--headless", "--storage", dir_ + "/storage", "--set",
                                    "assets_dir=" + assets, "--script", dir_ + "/run.script"},
                                   120000);
  }
  std::string dir_;
};

TEST_F(StartUp, MissingOrDamagedAssetsStopTheClientWithOneMessageAndAFailingCode) {
  struct Case {
    const char* what;
    const char* table;  // nullptr: no table file
    bool folder;
    std::string says;
  };
  const std::string table = dir_ + "/assets/lang/EN.json";
  const Case cases[] = {
      {"no assets folder", nullptr, false,
       "card-client: the assets folder " + dir_ + "/assets that the setting assets_dir names does not exist\n"},
      {"no language table", nullptr, true,
       "card-client: cannot read localisation table " + table + " (in the assets folder " + dir_ +
           "/assets, named by the setting assets_dir)\n"},
      {"a table that does not parse", "{\"title\": \"CARD", true,
       "card-client: localisation table " + table + " is not valid JSON (in the assets folder " + dir_ +
           "/assets, named by the setting assets_dir)\n"},
      {"a table that is no object", "[\"a\", \"b\"]", true,
       "card-client: localisation table " + table + " is not a JSON object of texts"},
      {"a table without texts", "{}", true, "card-client: localisation table " + table + " holds no texts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::removeTree(dir_ + "/assets");
    if (c.folder) fs::create_directories(dir_ + "/assets");
    if (c.table) writeTable(c.table);
    testsupport::ProcessResult r = start(dir_ + "/assets");
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_EQ(r.output.rfind(c.says, 0), 0u) << r.output;
    // One message, and nothing of the game was started.
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    EXPECT_FALSE(fs::exists(dir_ + "/storage")) << "the storage folder was made";
  }

  // The same folder with a sound table starts; a relative setting is taken
  // from the current folder.
  writeTable("{\"hint1\": \"Cards of one race fight better together.\"}");
  testsupport::ProcessResult r = testsupport::runProcess(
      {"/bin/sh", "-c", "cd \"$1\" && shift && exec \"$@\"", "sh", dir_, CARD_CLIENT_PATH, "--headless", "--storage",
       dir_ + "/storage", "--set", "assets_dir=assets", "--script", dir_ + "/run.script"},
      120000);
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

}  // namespace
