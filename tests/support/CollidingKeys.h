#pragma once
// Keys that all share one value of the standard library's string hash
// (libstdc++'s std::hash<std::string> on 64-bit machines), whose seed is
// fixed and known: what a hostile answer would send to make an index keyed
// by that hash compare each key with every one before it. Each key is 16
// printable ASCII letters: the first 8 count, the last 8 are worked out
// backwards from the hash's steps so that the hash's state after them is
// the same for every key.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

namespace colliding {

constexpr uint64_t kMul = (uint64_t{0xc6a4a793} << 32) + 0x5bd1e995;
constexpr uint64_t kSeed = 0xc70f6907;

constexpr uint64_t shiftMix(uint64_t v) { return v ^ (v >> 47); }

// The inverse of an odd number modulo 2^64 (Newton's steps).
constexpr uint64_t inverse(uint64_t a) {
  uint64_t x = a;
  for (int i = 0; i < 6; ++i) x *= 2 - a * x;
  return x;
}

inline uint64_t load(const std::string& s, size_t at) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(s[at + static_cast<size_t>(i)]);
  return v;
}

// One 8-byte step of the hash over 16-byte texts.
constexpr uint64_t step(uint64_t hash, uint64_t block) { return (hash ^ (shiftMix(block * kMul) * kMul)) * kMul; }

}  // namespace colliding

// n distinct keys of one std::hash value; empty where the library's string
// hash is not the one worked against (then nothing collides).
inline std::vector<std::string> collidingKeys(size_t n) {
  using namespace colliding;
  constexpr uint64_t start = kSeed ^ (16 * kMul);
  constexpr uint64_t inv = inverse(kMul);
  const uint64_t target = step(step(start, 0x3030303030303030), 0x3030303030303030);  // "0000000000000000"
  std::vector<std::string> keys;
  std::string key(16, ' ');
  for (uint64_t count = 0; keys.size() < n; ++count) {
    // The first half: the count in letters 'A' to 'Z' and 'a' to 'z'.
    uint64_t c = count;
    for (size_t i = 0; i < 8; ++i, c /= 52) key[i] = static_cast<char>(c % 52 < 26 ? 'A' + c % 52 : 'a' + c % 52 - 26);
    const uint64_t after = step(start, load(key, 0));
    // The second half that takes that state to the target.
    const uint64_t mixed = (after ^ (target * inv)) * inv;
    const uint64_t block = shiftMix(mixed) * inv;
    bool printable = true;
    for (size_t i = 0; i < 8 && printable; ++i) {
      const auto b = static_cast<uint8_t>(block >> (8 * i));
      printable = b >= 0x20 && b < 0x7f && b != '"' && b != '\\';
      key[8 + i] = static_cast<char>(b);
    }
    if (!printable) continue;
    keys.push_back(key);
  }
  const size_t shared = std::hash<std::string>{}(keys.empty() ? std::string() : keys[0]);
  for (const std::string& k : keys)
    if (std::hash<std::string>{}(k) != shared) return {};
  return keys;
}

}  // namespace testsupport
