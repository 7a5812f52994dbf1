#pragma once
#include <cstdint>

namespace platform {

// A figure from an answer (a purse, a count, a price) is a 32-bit whole
// number, and so are the records and screens that keep it. A figure worked
// out from one plus or minus another is summed in 64 bits and held at the
// ends of the 32-bit range, so that a figure at the edge of its range stays
// there instead of turning into its opposite.

// v held within the 32-bit range.
int32_t within32(int64_t v);
// a + b, held within the 32-bit range.
int32_t plus32(int64_t a, int64_t b);
// a - b, held within the 32-bit range.
int32_t minus32(int64_t a, int64_t b);

}  // namespace platform
