#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/core/Random.h"

namespace {

// One generator for every draw: seeded alike, the fractions and the whole
// numbers come again in the same order; a whole number below n is one of
// 0 .. n - 1, each of them drawn in time.
TEST(RuntimeRandom, SeededDrawsRepeatAndWholeNumbersStayBelowTheirBound) {
  auto draws = [] {
    std::vector<double> out;
    for (int i = 0; i < 20; ++i) out.push_back(i % 2 ? platform::random() : double(platform::randomBelow(1000)));
    return out;
  };
  platform::seedRandom(7);
  const std::vector<double> first = draws();
  platform::seedRandom(7);
  EXPECT_EQ(draws(), first);
  platform::seedRandom(8);
  EXPECT_NE(draws(), first);

  std::set<uint64_t> seen;
  for (int i = 0; i < 500; ++i) {
    const uint64_t n = platform::randomBelow(5);
    ASSERT_LT(n, 5u);
    seen.insert(n);
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(platform::randomBelow(1), 0u);
  EXPECT_EQ(platform::randomBelow(0), 0u) << "nothing to draw from";
}

}  // namespace
