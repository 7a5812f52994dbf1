/*
 * Checks that plus32, minus32 and within32 stop at the nearer end of the 32-bit range instead of
 * wrapping round.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/core/Within32.h"

namespace {

constexpr int64_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int64_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();

// A figure plus or minus another, at the ends of both ranges: summed whole,
// then held within the 32-bit range.
TEST(Within32, AFigurePlusOrMinusAnotherIsHeldAtTheEndsOfItsRange) {
  // For {100, kMin32} the difference is 100 + 2147483648 = 2147483748, past the top, so INT32_MAX.
  // For {kMin64, kMax64} the difference does not even fit 64 bits, yet the answer must still be
  // INT32_MIN.
  const struct {
    int64_t a, b;
    int32_t plus, minus;
  } cases[] = {
      {5, 3, 8, 2},
      {kMax32, 1, INT32_MAX, INT32_MAX - 1},
      {kMin32, 1, INT32_MIN + 1, INT32_MIN},
      {100, kMin32, INT32_MIN + 100, INT32_MAX},
      {kMin32, kMin32, INT32_MIN, 0},
      {kMax32, kMax32, INT32_MAX, 0},
      {kMax32, kMin32, -1, INT32_MAX},
      {kMax64, kMax64, INT32_MAX, 0},
      {kMin64, kMax64, -1, INT32_MIN},
      {kMax64, kMin64, -1, INT32_MAX},
      {kMin64, kMin64, INT32_MIN, 0},
      {0, kMin64, INT32_MIN, INT32_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b));
    EXPECT_EQ(platform::plus32(c.a, c.b), c.plus);
    EXPECT_EQ(platform::minus32(c.a, c.b), c.minus);
  }
  // kMax32 is an int64_t, so adding 1 gives a true 2147483648 and does not overflow before the
  // call.
  EXPECT_EQ(platform::within32(kMax32 + 1), INT32_MAX);
  EXPECT_EQ(platform::within32(kMin32 - 1), INT32_MIN);
  EXPECT_EQ(platform::within32(-7), -7);
}

}  // namespace
