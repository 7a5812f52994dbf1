#include "platform/core/SecondsLeft.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Value.h"

namespace platform {

int32_t toSecondsLeft(const Json& v, int32_t maxSeconds) {
  const double d = std::trunc(toNumber(v));
  const double most = std::max(0, maxSeconds);
  if (!(d > 0)) return 0;  // negative, zero or NaN: nothing left
  return d >= most ? static_cast<int32_t>(most) : static_cast<int32_t>(d);
}

}  // namespace platform
