#pragma once
#include <cstdint>

#include "platform/core/Json.h"

namespace platform {

// One of the shared conversions of answers (next to those in Value.h):
// seconds left of a countdown or cooldown read from an answer. Whole
// seconds (truncated), 0 for none, never below 0 nor above maxSeconds. A
// figure too large for the reader's type holds the most it may, where the
// int() coercion would wrap it into a negative one.
int32_t toSecondsLeft(const Json& v, int32_t maxSeconds = INT32_MAX);

}  // namespace platform
