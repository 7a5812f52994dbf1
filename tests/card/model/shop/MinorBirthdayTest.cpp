/*
 * Checks that a birthday is accepted only as a real calendar date from 1900 on and at least one
 * year before today, and comes back as year-month-day without leading zeros.
 */
#include "card/model/shop/MinorBirthday.h"

#include <gtest/gtest.h>

#include <tuple>

using card::shop::MinorBirthday;

TEST(MinorBirthdayTest, ABirthdayIsARealDateAtLeastAYearBack) {
  // A fixed today keeps the limit testable: 2025-6-15 is just one year back and passes, while one
  // day later is refused.
  const MinorBirthday::Date today{2026, 6, 15};
  struct Case {
    MinorBirthday::Date birthday;
    const char* want;  // nullptr: refused
  } cases[] = {
      {{1999, 3, 7}, "1999-3-7"},
      {{2025, 6, 15}, "2025-6-15"},  // exactly one year
      {{2025, 6, 16}, nullptr},
      {{2025, 5, 31}, "2025-5-31"},
      {{2025, 7, 1}, nullptr},
      {{2026, 1, 1}, nullptr},
      {{1899, 12, 31}, nullptr},
      {{1900, 1, 1}, "1900-1-1"},
      {{2000, 13, 1}, nullptr},
      {{2000, 0, 1}, nullptr},
      {{2000, 4, 31}, nullptr},
      {{2000, 2, 29}, "2000-2-29"},
      {{1900, 2, 29}, nullptr},
      {{2000, 1, 0}, nullptr},
  };
  for (const auto& c : cases) {
    auto got = MinorBirthday::accept(c.birthday, today);
    const std::string label = std::to_string(c.birthday.year) + "/" + std::to_string(c.birthday.month) + "/" +
                              std::to_string(c.birthday.day);
    if (c.want) {
      ASSERT_TRUE(got) << label;
      EXPECT_EQ(*got, c.want) << label;
    } else {
      EXPECT_FALSE(got) << label;
    }
  }
  // Refused are an empty text, a letter among digits, a sign and a year of eight digits.
  for (const auto& [y, m, d] : {std::tuple{"", "1", "1"}, {"19x9", "1", "1"}, {"-1999", "1", "1"},
                                 {"99999999", "1", "1"}})
    EXPECT_FALSE(MinorBirthday::acceptText(y, m, d)) << y;
  // acceptText is given no today, so the year lies far enough back to pass whatever the clock
  // says.
  EXPECT_EQ(MinorBirthday::acceptText("1990", "03", "07").value_or(""), "1990-3-7");
}
