#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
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
    ClientSlot place;
    return runProcess(argv, 300000);
  }
  static std::string scenario(const std::string& name) { return std::string(CARD_TEST_DATA_DIR) + "/world/" + name; }
  std::string treeText() const {
    std::ifstream f(dir_ + "/tree.json");
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  }

  // A display tree that the script dumped with dump(name).
  nlohmann::json tree(const std::string& name) const {
    std::ifstream f(dir_ + "/" + name + ".json");
    return nlohmann::json::parse(f, nullptr, false);
  }
  // The script line that dumps the display tree as name.
  std::string dump(const std::string& name) const { return "dump " + dir_ + "/" + name + ".json\n"; }
  // The script lines of one step: a tap on the object tapName, the
  // program idle (at most idleMs) for what the tap asked, at most waitMs
  // for the object waitName to show (no wait when it is empty), half a
  // second to settle, and the dump name.
  std::string tapStep(const std::string& tapName, const std::string& waitName, const std::string& dumpName,
                      int idleMs = 3000, int waitMs = 10000) const {
    return "tapname " + tapName + "\nidle " + std::to_string(idleMs) + "\n" +
           (waitName.empty() ? std::string() : "waitfor " + std::to_string(waitMs) + " " + waitName + "\n") +
           "wait 500\n" + dump(dumpName);
  }
  // The first visible node of that name, depth first, whose ancestors are
  // visible too.
  static const nlohmann::json* node(const nlohmann::json& n, const std::string& name) {
    if (!n.is_object() || !n.value("visible", false)) return nullptr;
    if (n.value("name", "") == name) return &n;
    if (auto it = n.find("children"); it != n.end())
      for (const auto& c : *it)
        if (const nlohmann::json* found = node(c, name)) return found;
    return nullptr;
  }
  // That node's text; "<missing>" without the node.
  static std::string text(const nlohmann::json& t, const std::string& name) {
    const nlohmann::json* n = node(t, name);
    return n ? n->value("text", "<no text>") : "<missing>";
  }

  std::string dir_;

 private:
  std::string prefix_;
};

}  // namespace testsupport
