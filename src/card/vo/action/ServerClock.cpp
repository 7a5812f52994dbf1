/*
 * Reads the server's time text into a vector of numbers, advances it by a second and writes it out
 * in English. parse() either returns a fully checked time or an empty vector, and step() and
 * text() do nothing with a vector that is too short. That makes the empty vector the one sign of a
 * stopped clock, so callers need no separate flag.
 */
#include "card/vo/action/ServerClock.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace card::action {

namespace {

// A piece of the text as a decimal number: digits only, at most nine of
// them, so that no piece overflows.
bool readPiece(const std::string& piece, int32_t& out) {
  // Nine digits give at most 999999999, which fits 32 bits. The result is written on success
  // alone, so a refused piece leaves the caller's number as it was.
  if (piece.empty() || piece.size() > 9) return false;
  int32_t v = 0;
  for (char c : piece) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  return true;
}

std::string twoDigits(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

}  // namespace

ServerClock::Time ServerClock::parse(const platform::Json& servertime) {
  if (!servertime.is_string()) return {};
  const std::string& text = servertime.get_ref<const std::string&>();
  Time t;
  size_t from = 0;
  // The bound includes the text's end so that a trailing "-" yields one more, empty piece, which
  // readPiece refuses: "2016-7-" fails at its third piece.
  while (from <= text.size()) {
    size_t to = text.find('-', from);
    if (to == std::string::npos) to = text.size();
    int32_t v = 0;
    if (!readPiece(text.substr(from, to - from), v)) return {};
    t.push_back(v);
    from = to + 1;
  }
  // The clock is read only when every piece it steps is in range; a bad
  // answer leaves it empty rather than showing a date that never was.
  if (!running(t)) return {};
  const int year = t[0], month = t[1], day = t[2];
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(month, year)) return {};
  if (t[3] > 23 || t[4] > 59 || t[5] > 59) return {};
  return t;
}

bool ServerClock::isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int ServerClock::daysInMonth(int month, int year) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 31;
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Carries run from the smallest unit up, since each needs the one below it settled. 2016-12-31
// 23:59:59 becomes second 60, minute 60, hour 24 and day 32, and ends as 2017-1-1 00:00:00.
void ServerClock::step(Time& t) {
  if (!running(t)) return;
  int32_t& year = t[0];
  int32_t& month = t[1];
  int32_t& day = t[2];
  t[5] += 1;
  t[4] += t[5] / 60;
  t[5] %= 60;
  t[3] += t[4] / 60;
  t[4] %= 60;
  day += t[3] / 24;
  t[3] %= 24;
  while (day > daysInMonth(month, year)) {
    day -= daysInMonth(month, year);
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
}

std::string ServerClock::monthName(int month) {
  static const char* kNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
  return month >= 1 && month <= 12 ? kNames[month - 1] : kNames[0];
}

std::string ServerClock::ordinal(int day) {
  const char* suffix = "th";
  // Days 11, 12 and 13 are in none of these tests and so keep "th".
  if (day == 1 || day == 21 || day == 31) suffix = "st";
  if (day == 2 || day == 22) suffix = "nd";
  if (day == 3 || day == 23) suffix = "rd";
  return std::to_string(day) + suffix;
}

std::string ServerClock::text(const Time& t) {
  if (!running(t)) return {};
  const int hour = t[3];
  const char* marker = hour < 12 ? "AM" : hour == 12 ? "NOON" : "";
  return monthName(t[1]) + " " + ordinal(t[2]) + ", " + std::to_string(t[0]) + " " + twoDigits(hour) + ":" +
         twoDigits(t[4]) + ":" + twoDigits(t[5]) + " " + marker;
}

}  // namespace card::action
