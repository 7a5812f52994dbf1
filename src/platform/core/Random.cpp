#include "platform/core/Random.h"

#include <sys/random.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>

namespace platform {

namespace {
#ifndef CARD_REPEATABLE_RUNS
// Where the draws of a run nobody seeded start: the system's random source
// (the clock only when that fails; nothing drawn here is a secret).
uint64_t unseededStart() {
  uint64_t start = 0;
  if (const std::optional<std::string> bytes = systemRandomBytes(sizeof start))
    std::memcpy(&start, bytes->data(), sizeof start);
  else
    start = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return start;
}
#endif

std::mt19937_64& engine() {
#ifdef CARD_REPEATABLE_RUNS
  // A fuzzing build: the same draws in every process (see KeyedHash.cpp).
  static std::mt19937_64 e{1};
#else
  static std::mt19937_64 e{unseededStart()};
#endif
  return e;
}
}  // namespace

double random() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine()); }

uint64_t randomBelow(uint64_t n) {
  if (n == 0) return 0;
  return std::uniform_int_distribution<uint64_t>(0, n - 1)(engine());
}

void seedRandom(uint64_t seed) { engine().seed(seed); }

std::optional<std::string> systemRandomBytes(size_t n) {
  std::string out(n, '\0');
#ifdef CARD_REPEATABLE_RUNS
  // A fuzzing build: a fixed stream of its own, so that what a run seals
  // or names at random (a cipher's nonce, the device id) is the same bytes
  // in every run. Nothing this build draws is a secret.
  static std::mt19937_64 stream{0x5eed};
  for (char& c : out) c = static_cast<char>(stream());
  return out;
#endif
  size_t got = 0;
  while (got < n) {
    const ssize_t r = getrandom(out.data() + got, n - got, 0);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return std::nullopt;
    got += static_cast<size_t>(r);
  }
  return out;
}

std::string systemRandomHex(size_t n) {
  const std::optional<std::string> bytes = systemRandomBytes(n);
  if (!bytes) return "";
  static const char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(n * 2);
  for (unsigned char c : *bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

}  // namespace platform
