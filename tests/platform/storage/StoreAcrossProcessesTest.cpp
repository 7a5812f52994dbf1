/*
 * Proves that a value written by one process can be read by another, by having the test binary run
 * itself with a filter that selects the writer. The environment variable carries the database path
 * and also picks the role: the writer skips without it, the parent test skips with it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/storage/KeyValueStore.h"
#include "support/Fixtures.h"
#include "support/Process.h"

using namespace platform;

namespace {
const char* kChildDb = "CARD_TEST_CHILD_DB";
}

// Run as a child process by the test below: writes one value and exits.
TEST(StoreAcrossProcesses, ChildWriter) {
  const char* db = std::getenv(kChildDb);
  if (!db) GTEST_SKIP() << "only run as a child";
  KeyValueStore store(db);
  Json v = Json::object();
  v["saved"] = "in another process";
  v["count"] = 7;
  ASSERT_TRUE(store.write("game", v).ok());
}

TEST(StoreAcrossProcesses, ValueSurvivesANewProcessAndDamageIsSetAside) {
  if (std::getenv(kChildDb)) GTEST_SKIP();
  std::string dir = testsupport::makeTempDir("store-proc");
  std::string db = dir + "/local.db";
  // Set before the child starts so that it inherits the path, and removed right after, or a
  // ChildWriter run later in this process would write instead of skipping.
  setenv(kChildDb, db.c_str(), 1);
  auto r = testsupport::runProcess(
      {"/proc/self/exe", "--gtest_filter=StoreAcrossProcesses.ChildWriter"}, 60000);
  unsetenv(kChildDb);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  {
    // The inner scope closes this store before its file is overwritten below.
    KeyValueStore store(db);
    Json v = store.read("game");
    EXPECT_EQ(v.value("saved", ""), "in another process");
    EXPECT_EQ(v.value("count", 0), 7);
  }
  // A damaged file is moved aside, reported, and the store starts empty.
  {
    std::ofstream(db, std::ios::binary | std::ios::trunc) << "this is not a database, just text";
  }
  KeyValueStore store(db);
  EXPECT_TRUE(store.recoveredFromDamage());
  EXPECT_TRUE(store.read("game").empty());
  EXPECT_TRUE(store.write("game", Json::object({{"again", true}})).ok());
  testsupport::removeTree(dir);
}
