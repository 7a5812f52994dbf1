#include <gtest/gtest.h>

#include "card/view/arena/ArenaUI.h"

using card::arena::ArenaUI;

// The countdown text that many screens show.
TEST(ArenaUITime, CountdownTexts) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {-1, "00:00"},          {-0.5, "00:00"},   {0, "00:00"},       {59, "00:59"},
      {60, "01:00"},          {3600, "1:00:00"}, {3725, "1:02:05"},  {25 * 3600 + 1, "25:00:01"},
      {5.5, "00:05.5"},       {600, "10:00"},    {65, "01:05"},
  };
  for (const auto& c : cases) EXPECT_EQ(ArenaUI::formToTimeString(c.seconds), c.text) << c.seconds;
  // 3725 = 3600 + 2 * 60 + 5; the two arguments replace the colons.
  EXPECT_EQ(ArenaUI::formToTimeString(3725, "h", "m"), "1h02m05");
}
