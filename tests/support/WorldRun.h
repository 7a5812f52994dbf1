#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/Fixtures.h"
#include "support/Process.h"
#include "support/world/World.h"

namespace testsupport {

// A test that runs the real program headless against the local world: a
// scratch folder per test (kept when the test fails, for a look), the
// client started with a script and the world's settings, and the display
// tree the script dumped to "<dir>/tree.json".
class WorldRun : public ::testing::Test {
 protected:
  explicit WorldRun(std::string prefix) : prefix_(std::move(prefix)) {}
  void SetUp() override { dir_ = makeTempDir(prefix_); }
  void TearDown() override {
    if (!HasFailure()) removeTree(dir_);
  }
  ProcessResult run(World& world, const std::string& script) {
    const std::string path = dir_ + "/run.script";
    std::ofstream(path) << script;
    std::vector<std::string> argv{CARD_CLIENT_PATH, "--headless", "--storage", dir_ + "/storage", "--script", path};
    for (const std::string& s : world.clientSettings()) {
      argv.push_back("--set");
      argv.push_back(s);
    }
    return runProcess(argv, 90000);
  }
  static std::string scenario(const std::string& name) { return std::string(CARD_TEST_DATA_DIR) + "/world/" + name; }
  std::string treeText() const {
    std::ifstream f(dir_ + "/tree.json");
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  }

  std::string dir_;

 private:
  std::string prefix_;
};

}  // namespace testsupport
