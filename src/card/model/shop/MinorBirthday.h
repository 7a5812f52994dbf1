#pragma once
#include <optional>
#include <string>

namespace card::shop {

// The birthday check of the under-age spending protection: a birthday is
// taken when it is a real calendar date from 1900 on that lies at least one
// year before today. Month and day are range-checked, so that a typing
// slip such as month 13 is refused instead of sent to the server.
class MinorBirthday {
 public:
  struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
  };
  // The date as the server takes it ("1999-3-7", no leading zeros), or none
  // when it is refused ("dateInputError").
  static std::optional<std::string> accept(const Date& birthday, const Date& today);
  // Reads the three fields as whole numbers (anything else refuses) and
  // checks them against the local date.
  static std::optional<std::string> acceptText(const std::string& year, const std::string& month,
                                               const std::string& day);
  static Date localToday();
  static int daysInMonth(int year, int month);
};

}  // namespace card::shop
