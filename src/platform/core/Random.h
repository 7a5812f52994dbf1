#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The one draw at random of the whole client for everything that is not a
// secret (tips, random fills, picks, request prefixes): one generator, so
// that a run seeded alike draws alike and its pictures repeat.

// The runtime's Math.random: uniform in [0, 1).
double random();
// Uniform among 0 .. n - 1; 0 when n is 0.
uint64_t randomBelow(uint64_t n);
// Starts the draws again from seed: a headless run and a run given the
// setting random_seed do so before anything is drawn.
void seedRandom(uint64_t seed);

// n bytes from the system's random source (getrandom), for secrets and
// tokens that nobody may guess; none when the source fails. Never seeded
// (a fuzzing build, CARD_REPEATABLE_RUNS, draws a fixed stream instead).
std::optional<std::string> systemRandomBytes(size_t n);
// The same as lower-case hexadecimal (2n characters), or "" on failure.
std::string systemRandomHex(size_t n);

}  // namespace platform
