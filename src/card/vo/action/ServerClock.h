#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace card::action {

// The game server's clock as the events tab shows it: [year, month 1-12,
// day, hour 0-23, minute, second], read from an events answer's
// "servertime" ("2016-7-4-17-42-6"), stepped one second at a time with the
// carries into the next minute, hour, day, month and year (leap years
// counted), and written out in English ("July 4th, 2016 17:42:06 ").
class ServerClock {
 public:
  using Time = std::vector<int32_t>;

  // The pieces of a servertime text, or nothing: anything but a text of at
  // least six whole numbers joined by "-" whose month, day (within its
  // month) and time of day are in range gives an empty clock, which stays
  // stopped and hidden.
  static Time parse(const platform::Json& servertime);
  // A clock that holds at least six values runs and shows.
  static bool running(const Time& t) { return t.size() >= 6; }
  // One second on, with every carry; a clock that does not run is left.
  static void step(Time& t);
  // "Month Dth, YYYY HH:MM:SS M": the marker is "AM" before noon, "NOON"
  // from 12:00 to 12:59 and empty after, so that the text then ends with
  // the blank. Empty for a clock that does not run.
  static std::string text(const Time& t);

  // English month name; a month outside 1 to 12 gives "January".
  static std::string monthName(int month);
  // "1st", "2nd", "3rd", "4th" ... "11th", "21st", "31st".
  static std::string ordinal(int day);
  static bool isLeapYear(int year);
  // The days of a month (1 to 12) in that year; 31 outside that range.
  static int daysInMonth(int month, int year);
};

}  // namespace card::action
