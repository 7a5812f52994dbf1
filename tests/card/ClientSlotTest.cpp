#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/Process.h"

namespace {

// The places live in TMPDIR: each case takes a folder of its own, so the
// suite's own places elsewhere are not touched.
class ClientPlaces : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/client-places-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    const char* old = std::getenv("TMPDIR");
    old_ = old ? old : "";
    hadOld_ = old != nullptr;
    setenv("TMPDIR", dir_.c_str(), 1);
  }
  void TearDown() override {
    if (hadOld_) {
      setenv("TMPDIR", old_.c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
    testsupport::runProcess({"rm", "-rf", dir_});
  }
  std::string dir_, old_;
  bool hadOld_ = false;
};

TEST_F(ClientPlaces, ATestTakesItsPlacesTogetherAndWaitsForTheRest) {
  const int n = testsupport::ClientSlot::places();
  ASSERT_GE(n, 2);
  {
    testsupport::ClientSlot most(testsupport::ClientSlot::Places{n - 1});
    EXPECT_EQ(most.held(), n - 1);
    // One place is left: two clients together wait for a second one and,
    // when the wait runs out, go ahead with the one there was.
    testsupport::ClientSlot pair(testsupport::ClientSlot::Places{2}, 200);
    EXPECT_EQ(pair.held(), 1);
  }
  {
    testsupport::ClientSlot most(testsupport::ClientSlot::Places{n - 1});
    testsupport::ClientSlot one(200);
    EXPECT_EQ(one.held(), 1);
    testsupport::ClientSlot none(200);
    EXPECT_EQ(none.held(), 0);
  }
  // Asking for more than the machine has takes all of them.
  testsupport::ClientSlot all(testsupport::ClientSlot::Places{n + 5});
  EXPECT_EQ(all.held(), n);
}

}  // namespace
