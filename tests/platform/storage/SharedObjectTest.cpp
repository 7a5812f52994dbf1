/*
 * Checks that a SharedObject is one live object per name whose changes reach the key-value store
 * through flush or clear. Setting the database path, even to the same value, drops what was
 * loaded, and the tests use this to stand in for a restart. The path and the objects are static
 * state, so each test sets its path first and the fixture resets it afterwards.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SharedObject.h"
#include "support/Fixtures.h"

using namespace platform;

namespace {

class SharedObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testsupport::makeTempDir("sharedobject");
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override {
    // The path is reset before the folder goes, so the shared store no longer refers to a file
    // inside it. After a failure the folder stays on disk and its database can be examined.
    SharedObject::setDatabasePath("");
    if (!HasFailure()) testsupport::removeTree(dir_);
  }
  std::string dir_;
};

}  // namespace

TEST_F(SharedObjectTest, OneInstancePerNameFlushedToTheStore) {
  SharedObject::setDatabasePath(dir_ + "/so.db");
  SharedObject& user = SharedObject::getLocal("user");
  EXPECT_EQ(&SharedObject::getLocal("user"), &user);
  EXPECT_NE(&SharedObject::getLocal("other"), &user);
  EXPECT_EQ(user.data(), Json::object());
  user.data()["uid"] = 42;
  user.data()["music"] = true;
  // Unflushed changes stay in memory only.
  EXPECT_EQ(SharedObject::store().read("user"), Json::object());
  ASSERT_TRUE(user.flush().ok());

  // As the next run would: the same path, everything loaded afresh.
  SharedObject::setDatabasePath(dir_ + "/so.db");
  SharedObject& next = SharedObject::getLocal("user");
  EXPECT_EQ(next.data(), (Json{{"uid", 42}, {"music", true}}));

  ASSERT_TRUE(next.clear().ok());
  EXPECT_EQ(next.data(), Json::object());
  // Loading afresh shows that clear reached the store too, and that the name is gone rather than
  // kept with an empty object.
  SharedObject::setDatabasePath(dir_ + "/so.db");
  EXPECT_EQ(SharedObject::getLocal("user").data(), Json::object());
  EXPECT_TRUE(SharedObject::store().names().empty());
}

TEST_F(SharedObjectTest, WithoutAPathItLivesInMemory) {
  SharedObject::setDatabasePath("");
  SharedObject& so = SharedObject::getLocal("temp");
  so.data()["x"] = 1;
  ASSERT_TRUE(so.flush().ok());
  EXPECT_TRUE(SharedObject::store().inMemory());
  EXPECT_EQ(SharedObject::store().read("temp"), (Json{{"x", 1}}));

  // Data replaced by a non-object cannot be flushed; the stored copy stays.
  so.data() = 7;
  EXPECT_FALSE(so.flush().ok());
  EXPECT_EQ(SharedObject::store().read("temp"), (Json{{"x", 1}}));
}
