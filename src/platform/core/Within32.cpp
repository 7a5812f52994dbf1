/*
 * Sums and differences are worked out in 64 bits with the compiler's overflow check, and the
 * result is then clamped into the 32-bit range.
 */
#include "platform/core/Within32.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {
constexpr int64_t kLeast = std::numeric_limits<int32_t>::min();
constexpr int64_t kMost = std::numeric_limits<int32_t>::max();
}  // namespace

int32_t within32(int64_t v) { return static_cast<int32_t>(std::clamp(v, kLeast, kMost)); }

int32_t plus32(int64_t a, int64_t b) {
  int64_t sum = 0;
  // Beyond even 64 bits only b's sign can have carried it there.
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? static_cast<int32_t>(kMost) : static_cast<int32_t>(kLeast);
  return within32(sum);
}

int32_t minus32(int64_t a, int64_t b) {
  int64_t difference = 0;
  // The true result passes the 64-bit top only when b is negative: 0 minus the least int64 gives
  // 2147483647.
  if (__builtin_sub_overflow(a, b, &difference))
    return b < 0 ? static_cast<int32_t>(kMost) : static_cast<int32_t>(kLeast);
  return within32(difference);
}

}  // namespace platform
