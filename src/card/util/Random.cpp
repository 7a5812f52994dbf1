/*
 * Draws random numbers, characters and colours, all from the platform's uniform draw. Plain
 * numbers go through number() and integer(). Text specs are first turned by bounds() into a flat
 * list of pairs, low then high plus one, from which pick() chooses one whole number; string, bit
 * and color then turn that number into text or a channel. Two outcomes stay apart on the way: a
 * malformed list is an error, while a list whose pairs are all empty gives an empty optional.
 */
#include "card/util/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/Random.h"
#include "platform/core/Split.h"
#include "platform/core/Value.h"
#include "platform/display/HtmlText.h"

namespace card::util {

namespace {

// A bound as the game's int coercion reads it: truncated and wrapped to 32
// bits, anything not a number 0.
int64_t bound(double v) { return platform::toInt32(platform::Json(v)); }

double characterCode(const std::string& part) {
  const std::u32string codes = platform::utf8::decode(part);
  return codes.empty() ? std::numeric_limits<double>::quiet_NaN() : static_cast<double>(codes[0]);
}

double numberOf(const std::string& part) {
  double v = 0;
  return platform::parseNumber(part, v) ? v : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

double Random::number(double n) { return platform::random() * n; }

int64_t Random::integer(double n) {
  const double v = std::floor(number(n));
  // An infinite or NaN n gives 0, and the clamp keeps the cast inside int64_t, where an
  // out-of-range conversion would be undefined.
  if (!std::isfinite(v)) return 0;
  return static_cast<int64_t>(std::clamp(v, -9.2e18, 9.2e18));
}

bool Random::boolean() { return integer(2) == 1; }

int Random::wave() { return static_cast<int>(integer(2)) * 2 - 1; }

// The floor comes after a is added, so a fractional a can yield less than a: range(0.5, 3) gives
// 0, 1 or 2.
double Random::range(double a, double b, bool floor) {
  const double v = number(b - a) + a;
  return floor ? std::floor(v) : v;
}

std::vector<double> Random::bounds(const std::string& spec, Spec kind) {
  std::vector<double> out;
  for (const std::string& piece : platform::split(spec, ',')) {
    const std::vector<std::string> parts = platform::split(piece, '-');
    if (parts.size() > 2) continue;
    auto read = [kind](const std::string& p) { return kind == Spec::Characters ? characterCode(p) : numberOf(p); };
    const double x = read(parts[0]);
    out.push_back(x);
    // The 1 makes the inclusive end exclusive. As characters, "0-9" gives 48 and 58, and a lone
    // "A" gives 65 and 66. An unreadable single part gives NaN twice, which pick() reads as 0 and
    // 0, an empty pair.
    out.push_back((parts.size() == 2 ? read(parts[1]) : x) + 1);
  }
  return out;
}

platform::ErrorOr<std::optional<int64_t>> Random::pick(const std::vector<double>& bounds) {
  if (bounds.empty() || bounds.size() % 2 != 0)
    return platform::ErrorText{"a bounds list needs an even number of values, and at least two"};
  // The pool is counted rather than filled: a wide range such as 0 to 2^31
  // costs nothing, and the value at each place is the same.
  auto span = [&bounds](size_t i) {
    const int64_t a = bound(bounds[i]), b = bound(bounds[i + 1]);
    return std::pair<int64_t, int64_t>(std::min(a, b), std::max(a, b));
  };
  int64_t size = 0;
  for (size_t i = 0; i < bounds.size(); i += 2) {
    const auto [lo, hi] = span(i);
    // Both ends are 32-bit values, so each difference is below 2^32 and fits easily in 64 bits.
    size += hi - lo;
  }
  if (size <= 0) return std::optional<int64_t>();
  // integer() could return size itself if the product were rounded up; the min keeps the index
  // inside the pool.
  int64_t at = std::min(integer(static_cast<double>(size)), size - 1);
  for (size_t i = 0; i < bounds.size(); i += 2) {
    const auto [lo, hi] = span(i);
    // Walks the pairs as if laid end to end. For "0-9,A-Z,a-z" the sizes are 10, 26 and 26; index
    // 40 becomes 30, then 4, and 97 + 4 is "e".
    if (at < hi - lo) return std::optional<int64_t>(lo + at);
    at -= hi - lo;
  }
  return std::optional<int64_t>();
}

platform::ErrorOr<std::optional<double>> Random::ranges(const std::vector<double>& bounds, bool floor) {
  const auto picked = pick(bounds);
  if (!picked) return platform::ErrorText{picked.error()};
  if (!*picked) return std::optional<double>();
  // The fraction is a second draw: the pair 3, 5 gives 3 or 4 when floored, otherwise a value in
  // [3, 5).
  return std::optional<double>(static_cast<double>(**picked) + (floor ? 0 : platform::random()));
}

platform::ErrorOr<std::string> Random::string(const std::string& spec) {
  const auto picked = pick(bounds(spec, Spec::Characters));
  if (!picked) return platform::ErrorText{picked.error()};
  if (!*picked) return std::string();
  // A character code is one 16-bit unit; a lone surrogate half is no character.
  char32_t code = static_cast<char32_t>(static_cast<uint64_t>(**picked) & 0xFFFF);
  if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD;
  std::string out;
  platform::utf8::append(out, code);
  return out;
}

platform::ErrorOr<std::string> Random::bit(int n, const std::string& spec) {
  std::string out;
  // With n at 0 or below the spec is not looked at, so even a malformed one gives "" and no error.
  for (int i = 0; i < n; ++i) {
    const auto one = string(spec);
    if (!one) return one;
    out += *one;
  }
  return out;
}

platform::ErrorOr<uint32_t> Random::color(const std::string& r, const std::string& g, const std::string& b) {
  std::string hex;
  bool none = false;
  for (const std::string* spec : {&r, &g, &b}) {
    const auto picked = pick(bounds(*spec, Spec::Numbers));
    if (!picked) return platform::ErrorText{picked.error()};
    if (!*picked) {
      // The remaining channels are still read, so a malformed spec among them is reported as an
      // error rather than hidden by the 0.
      none = true;
      continue;
    }
    const int64_t v = **picked;
    std::string text;
    // The empty test makes 0 yield one digit. Picks of 255, 7 and 16 become "ff", "07" and "10",
    // so 0xff0710. Channels should stay within 0 to 255: 256 would become "0100" and shift the
    // channels before it.
    for (uint64_t u = static_cast<uint64_t>(v < 0 ? -v : v); text.empty() || u > 0; u /= 16)
      text.insert(text.begin(), "0123456789abcdef"[u % 16]);
    if (v < 0) text.insert(text.begin(), '-');
    if (text.size() != 2) text.insert(text.begin(), '0');
    hex += text;
  }
  // A channel without a number, or a negative one, leaves a text that is no
  // hexadecimal number: the colour reads as 0.
  if (none || hex.find('-') != std::string::npos) return 0u;
  uint64_t value = 0;
  for (char c : hex) value = value * 16 + static_cast<uint64_t>(c <= '9' ? c - '0' : c - 'a' + 10);
  return static_cast<uint32_t>(value);
}

}  // namespace card::util
