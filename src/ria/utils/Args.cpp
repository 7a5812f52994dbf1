/*
 * Converts a value held in std::any to the number, integer, flag or text that argAt wants when the
 * stored type is not exactly the one asked for. Each conversion tries the possible stored types in
 * turn, since std::any_cast matches only the exact type, and leaves JSON values to the platform
 * functions. On a false result the output is left unwritten and argAt returns its fallback.
 */
#include "ria/utils/Args.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Json.h"
#include "platform/core/Value.h"

namespace ria::detail {

namespace {
template <class N>
bool numberOf(const std::any& a, double& out) {
  if (const N* p = std::any_cast<N>(&a)) {
    out = static_cast<double>(*p);
    return true;
  }
  return false;
}

// int64_t is an alias of long or long long depending on the platform, so both are listed beside
// it.
bool arithmetic(const std::any& a, double& out) {
  return numberOf<int>(a, out) || numberOf<double>(a, out) || numberOf<int64_t>(a, out) || numberOf<uint32_t>(a, out) ||
         numberOf<uint64_t>(a, out) || numberOf<float>(a, out) || numberOf<long>(a, out) ||
         numberOf<long long>(a, out) || numberOf<unsigned long long>(a, out) || numberOf<short>(a, out) ||
         numberOf<unsigned short>(a, out) || numberOf<int8_t>(a, out) || numberOf<uint8_t>(a, out) ||
         numberOf<bool>(a, out);
}

// Exact integers first, so that large 64-bit values do not pass through a
// double and lose their last digits.
bool exactInteger(const std::any& a, int64_t& out) {
  if (auto* p = std::any_cast<int>(&a)) return out = *p, true;
  if (auto* p = std::any_cast<int64_t>(&a)) return out = *p, true;
  if (auto* p = std::any_cast<long long>(&a)) return out = static_cast<int64_t>(*p), true;
  if (auto* p = std::any_cast<uint32_t>(&a)) return out = *p, true;
  if (auto* p = std::any_cast<short>(&a)) return out = *p, true;
  if (auto* p = std::any_cast<bool>(&a)) return out = *p ? 1 : 0, true;
  return false;
}

int64_t clampToInt64(double d) {
  if (std::isnan(d)) return 0;
  // The constant is 2^63, one above the largest int64_t; casting a double outside the range is
  // undefined. So 1e19 gives the maximum, while -3.7 reaches the cast and becomes -3.
  if (d >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
  if (d <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(d);
}
}  // namespace

bool anyNumber(const std::any& a, double& out) {
  if (arithmetic(a, out)) return true;
  if (auto* j = std::any_cast<platform::Json>(&a)) return out = platform::toNumber(*j), true;
  if (auto* s = std::any_cast<std::string>(&a)) return out = platform::toNumber(platform::Json(*s)), true;
  return false;
}

bool anyInteger(const std::any& a, int64_t& out) {
  if (exactInteger(a, out)) return true;
  if (auto* j = std::any_cast<platform::Json>(&a)) return out = platform::toInt(*j), true;
  double d = 0;
  if (!anyNumber(a, d)) return false;
  out = clampToInt64(d);
  return true;
}

bool anyFlag(const std::any& a, bool& out) {
  if (auto* j = std::any_cast<platform::Json>(&a)) return out = platform::toFlag(*j), true;
  // Text is set when it is not empty, so "0" and "false" both give true.
  if (auto* s = std::any_cast<std::string>(&a)) return out = !s->empty(), true;
  double d = 0;
  if (!arithmetic(a, d)) return false;
  out = d != 0 && !std::isnan(d);
  return true;
}

bool anyText(const std::any& a, std::string& out) {
  if (auto* j = std::any_cast<platform::Json>(&a)) return out = platform::toText(*j), true;
  int64_t n = 0;
  // A bool is kept out here because exactInteger accepts it and true would read "1".
  if (!std::any_cast<bool>(&a) && exactInteger(a, n)) return out = std::to_string(n), true;
  if (auto* b = std::any_cast<bool>(&a)) return out = *b ? "true" : "false", true;
  double d = 0;
  if (arithmetic(a, d)) return out = platform::formatNumber(d), true;
  return false;
}

}  // namespace ria::detail
