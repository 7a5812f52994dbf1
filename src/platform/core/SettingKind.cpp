/*
 * Decides whether the text of a setting is a value its kind can take, and words what was wanted
 * when it is not. Each factory builds a kind from a type and fills only the fields that type uses,
 * so min_, max_, option_ and choices_ have a meaning only together with type_. problem() switches
 * on the type, runs the matching check and falls back on describe() for its answer, so the message
 * always states the very limits that were checked.
 */
#include "platform/core/SettingKind.h"

#include <cctype>
#include <cmath>

#include "platform/core/Value.h"
#include "platform/ports/WebAddress.h"

namespace platform {

namespace {

std::string lower(std::string s) {
  // Through unsigned char, since tolower is undefined for a negative char other than EOF.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A whole number from the whole text, as getInt reads it, within the range.
bool wholeNumber(const std::string& text, int64_t min, int64_t max) {
  // parseNumber reads an empty text as 0, which would pass any range that holds 0.
  if (text.find_first_not_of(" \t") == std::string::npos) return false;
  double d = 0;
  // The value counts, not the spelling: "1e3" and "5.0" pass as 1000 and 5, "1.5" does not.
  if (!parseNumber(text, d) || !std::isfinite(d) || d != std::trunc(d)) return false;
  return d >= static_cast<double>(min) && d <= static_cast<double>(max);
}

// A host name (letters, digits, '-' between dots) or an IPv4 address.
bool hostName(const std::string& host) {
  if (host.empty() || host.size() > 253) return false;
  size_t start = 0;
  // With <= a text ending in a dot gets one more turn: for "a." start reaches 2, the label is
  // empty and the name is refused.
  while (start <= host.size()) {
    size_t dot = host.find('.', start);
    if (dot == std::string::npos) dot = host.size();
    const std::string label = host.substr(start, dot - start);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    for (char c : label)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
    start = dot + 1;
  }
  return true;
}

std::string joined(const std::vector<std::string>& choices) {
  std::string out;
  for (size_t i = 0; i < choices.size(); ++i) {
    // Three choices a, b and c read "a, b or c".
    if (i > 0) out += i + 1 == choices.size() ? " or " : ", ";
    out += choices[i];
  }
  return out;
}

}  // namespace

SettingKind SettingKind::text() { return SettingKind(Type::Text); }

SettingKind SettingKind::integer(int64_t min, int64_t max) {
  SettingKind k(Type::Integer);
  k.min_ = min;
  k.max_ = max;
  return k;
}

SettingKind SettingKind::flag() { return SettingKind(Type::Flag); }

SettingKind SettingKind::address(bool mayBeEmpty) {
  SettingKind k(Type::Address);
  k.option_ = mayBeEmpty;
  return k;
}

SettingKind SettingKind::host(bool withPort) {
  SettingKind k(Type::Host);
  k.option_ = withPort;
  return k;
}

SettingKind SettingKind::size(int min, int max) {
  SettingKind k(Type::Size);
  k.min_ = min;
  k.max_ = max;
  return k;
}

SettingKind SettingKind::oneOf(std::vector<std::string> choices) {
  SettingKind k(Type::OneOf);
  k.choices_ = std::move(choices);
  return k;
}

SettingKind SettingKind::integers(int count) {
  SettingKind k(Type::Integers);
  // The wanted count is kept in min_; max_ stays unused for this type.
  k.min_ = count;
  return k;
}

std::optional<bool> SettingKind::parseFlag(const std::string& value) {
  const std::string v = lower(value);
  if (v == "on" || v == "true" || v == "1") return true;
  if (v == "off" || v == "false" || v == "0") return false;
  return std::nullopt;
}

bool SettingKind::parseSize(const std::string& value, int min, int max, int& width, int& height) {
  // Cut at the first small 'x'; a second one, as in "1x2x3", lands in the height and fails there
  // as no digit.
  const size_t cross = value.find('x');
  if (cross == std::string::npos) return false;
  auto side = [&](const std::string& digits, int& out) {
    // At most nine digits, so stoll cannot throw for overflow and the number fits an int.
    if (digits.empty() || digits.size() > 9) return false;
    for (char c : digits)
      if (c < '0' || c > '9') return false;
    const long long n = std::stoll(digits);
    if (n < min || n > max) return false;
    out = static_cast<int>(n);
    return true;
  };
  // Both sides are read into locals first, so a refused text leaves the caller's width and height
  // as they were.
  int w = 0, h = 0;
  if (!side(value.substr(0, cross), w) || !side(value.substr(cross + 1), h)) return false;
  width = w;
  height = h;
  return true;
}

std::string SettingKind::problem(const std::string& value) const {
  bool good = true;
  switch (type_) {
    case Type::Text:
      break;
    case Type::Integer:
      good = wholeNumber(value, min_, max_);
      break;
    case Type::Flag:
      good = parseFlag(value).has_value();
      break;
    case Type::Address:
      good = (option_ && value.empty()) || isWebAddress(value);
      break;
    case Type::Host: {
      std::string host = value;
      if (option_) {
        // The port is optional: without a colon the whole text is the host and good stays true.
        if (size_t colon = value.rfind(':'); colon != std::string::npos) {
          host = value.substr(0, colon);
          const std::string port = value.substr(colon + 1);
          // Digits only, because wholeNumber alone would also take "+80" or "8e1"; an empty port
          // passes the digit test but is refused by wholeNumber as blank.
          good = port.find_first_not_of("0123456789") == std::string::npos && wholeNumber(port, 1, 65535);
        }
      }
      good = good && hostName(host);
      break;
    }
    case Type::Size: {
      int w = 0, h = 0;
      good = parseSize(value, static_cast<int>(min_), static_cast<int>(max_), w, h);
      break;
    }
    case Type::OneOf: {
      good = false;
      // Both sides are lowered, so a choice may be declared in any case; with no choices every
      // value is refused.
      for (const std::string& c : choices_) good = good || lower(value) == lower(c);
      break;
    }
    case Type::Integers: {
      int64_t count = 0;
      size_t start = 0;
      // The <= gives a trailing comma its own empty piece, which wholeNumber refuses. "1,2,3,4"
      // takes four turns and leaves start at 8, past its size of 7. Blanks around a number are
      // allowed, as parseNumber trims them.
      while (good && start <= value.size()) {
        size_t comma = value.find(',', start);
        if (comma == std::string::npos) comma = value.size();
        good = wholeNumber(value.substr(start, comma - start), INT32_MIN, INT32_MAX);
        ++count;
        start = comma + 1;
      }
      good = good && count == min_;
      break;
    }
  }
  return good ? std::string() : describe();
}

std::string SettingKind::describe() const {
  switch (type_) {
    case Type::Text:
      return "a text";
    case Type::Integer:
      return "a whole number from " + std::to_string(min_) + " to " + std::to_string(max_);
    case Type::Flag:
      return "on or off (true or false, 1 or 0)";
    case Type::Address:
      return option_ ? "an http or https address, or nothing" : "an http or https address";
    case Type::Host:
      return option_ ? "a host name, with :PORT after it or without" : "a host name";
    case Type::Size:
      return "WIDTHxHEIGHT, each from " + std::to_string(min_) + " to " + std::to_string(max_);
    case Type::OneOf:
      return joined(choices_);
    case Type::Integers:
      return std::to_string(min_) + " whole numbers separated by commas";
  }
  return "";
}

}  // namespace platform
