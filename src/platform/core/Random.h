#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The runtime's Math.random: uniform in [0, 1). Seedable so that tests can
// repeat a run.
double random();
void seedRandom(uint64_t seed);

// n bytes from the system's random source (getrandom), for secrets and
// tokens that nobody may guess; none when the source fails. Never seeded
// (a fuzzing build, CARD_REPEATABLE_RUNS, draws a fixed stream instead).
std::optional<std::string> systemRandomBytes(size_t n);
// The same as lower-case hexadecimal (2n characters), or "" on failure.
std::string systemRandomHex(size_t n);

}  // namespace platform
