#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/SecondsLeft.h"

namespace {

using platform::Json;

// Seconds left read from an answer: what int() would wrap or keep negative
// lands in the range of a countdown.
TEST(SecondsLeft, AreWholeSecondsFromNoneToTheMostAllowed) {
  struct Case {
    const char* value;
    int32_t max;
    int32_t left;
  };
  const std::vector<Case> cases{
      {"90", INT32_MAX, 90},
      {"\"90\"", INT32_MAX, 90},
      {"90.9", INT32_MAX, 90},
      {"0.5", INT32_MAX, 0},
      {"-1", INT32_MAX, 0},
      {"-0.5", INT32_MAX, 0},
      {"-4294967296", INT32_MAX, 0},
      {"2147483648", INT32_MAX, INT32_MAX},  // int() wraps it to the lowest int
      {"4294967295", INT32_MAX, INT32_MAX},  // int() makes it -1
      {"1e300", INT32_MAX, INT32_MAX},
      {"null", INT32_MAX, 0},
      {"\"soon\"", INT32_MAX, 0},
      {"[5]", INT32_MAX, 0},
      {"true", INT32_MAX, 1},
      {"86400", 3600, 3600},
      {"59", 3600, 59},
      {"10", -5, 0},  // a bound below none allows none
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.value) + " up to " + std::to_string(k.max));
    EXPECT_EQ(platform::toSecondsLeft(Json::parse(k.value), k.max), k.left);
  }
  EXPECT_EQ(platform::toSecondsLeft(Json::parse("-7")), 0) << "the default bound";
}

}  // namespace
