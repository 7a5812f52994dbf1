/*
 * Turns a typed year, month and day into the server's date text, or into nothing. acceptText
 * parses the fields, takes today's local date and leaves the decision to accept, which reads no
 * clock and so gives the same result for the same two dates.
 */
#include "card/model/shop/MinorBirthday.h"

#include <cctype>
#include <ctime>

namespace card::shop {

namespace {

std::optional<int> wholeNumber(const std::string& text) {
  // At most six digits keep v below 1,000,000, so the int cannot overflow; a sign, a space or an
  // empty field refuses.
  if (text.empty() || text.size() > 6) return std::nullopt;
  int v = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

int MinorBirthday::daysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

std::optional<std::string> MinorBirthday::accept(const Date& b, const Date& today) {
  if (b.year < 1900 || b.month < 1 || b.month > 12 || b.day < 1 || b.day > daysInMonth(b.year, b.month))
    return std::nullopt;
  const int lastYear = today.year - 1;
  // Compares year, then month, then day: with today at 2024-5-10, a birthday of 2023-5-10 passes
  // and 2023-5-11 is refused.
  const bool oldEnough = b.year < lastYear || (b.year == lastYear && b.month < today.month) ||
                         (b.year == lastYear && b.month == today.month && b.day <= today.day);
  if (!oldEnough) return std::nullopt;
  return std::to_string(b.year) + "-" + std::to_string(b.month) + "-" + std::to_string(b.day);
}

std::optional<std::string> MinorBirthday::acceptText(const std::string& year, const std::string& month,
                                                     const std::string& day) {
  auto y = wholeNumber(year);
  auto m = wholeNumber(month);
  auto d = wholeNumber(day);
  if (!y || !m || !d) return std::nullopt;
  return accept({*y, *m, *d}, localToday());
}

MinorBirthday::Date MinorBirthday::localToday() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace card::shop
