#pragma once
#include <cstdint>

namespace platform {

// The runtime's Math.random: uniform in [0, 1). Seedable so that tests can
// repeat a run.
double random();
void seedRandom(uint64_t seed);

}  // namespace platform
