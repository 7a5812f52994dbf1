#pragma once
// Keys that all share one value of the standard library's string hash
// (libstdc++'s std::hash<std::string> on 64-bit machines), whose seed is
// fixed and known: what a hostile answer would send to make an index keyed
// by that hash compare each key with every one before it. Each key is 16
// printable ASCII letters: the first 8 count, the last 8 are worked out
// backwards from the hash's steps so that the hash's state after them is
// the same for every key. (The hash's state after whole 8-byte blocks is
// all there is to it: texts of one length and one state have one hash.)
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

// One 8-byte step of the hash.
constexpr uint64_t step(uint64_t hash, uint64_t block) { return (hash ^ (shiftMix(block * kMul) * kMul)) * kMul; }

// n 16-letter texts that take the hash's state from `from` to `to`.
inline std::vector<std::string> pieces(uint64_t from, uint64_t to, size_t n) {
  constexpr uint64_t inv = inverse(kMul);
  std::vector<std::string> out;
  std::string piece(16, ' ');
  for (uint64_t count = 0; out.size() < n; ++count) {
    // The first half: the count in letters 'A' to 'Z' and 'a' to 'z'.
    uint64_t c = count;
    for (size_t i = 0; i < 8; ++i, c /= 52)
      piece[i] = static_cast<char>(c % 52 < 26 ? 'A' + c % 52 : 'a' + c % 52 - 26);
    const uint64_t after = step(from, load(piece, 0));
    // The second half that takes that state to the target.
    const uint64_t mixed = (after ^ (to * inv)) * inv;
    const uint64_t block = shiftMix(mixed) * inv;
    bool printable = true;
    for (size_t i = 0; i < 8 && printable; ++i) {
      const auto b = static_cast<uint8_t>(block >> (8 * i));
      printable = b >= 0x20 && b < 0x7f && b != '"' && b != '\\';
      piece[8 + i] = static_cast<char>(b);
    }
    if (printable) out.push_back(piece);
  }
  return out;
}

// The state after a 16-letter piece of zeros.
constexpr uint64_t zeros(uint64_t from) { return step(step(from, 0x3030303030303030), 0x3030303030303030); }

// The keys if they share one std::hash value, else none (the library's
// string hash is not the one worked against, and nothing collides).
inline std::vector<std::string> ifShared(std::vector<std::string> keys) {
  const size_t shared = std::hash<std::string>{}(keys.empty() ? std::string() : keys[0]);
  for (const std::string& k : keys)
    if (std::hash<std::string>{}(k) != shared) return {};
  return keys;
}

}  // namespace colliding

// n distinct keys of one std::hash value; empty where the library's string
// hash is not the one worked against (then nothing collides).
inline std::vector<std::string> collidingKeys(size_t n) {
  using namespace colliding;
  constexpr uint64_t start = kSeed ^ (16 * kMul);
  return ifShared(pieces(start, zeros(start), n));
}

// As collidingKeys, 32 letters each and made far faster, for tens of
// thousands of keys: each key is one of k first halves that all take the
// hash to one state followed by one of k second halves that all take that
// state to one end, k * k keys from 2 * k worked-out halves.
inline std::vector<std::string> manyCollidingKeys(size_t n) {
  using namespace colliding;
  size_t k = 1;
  while (k * k < n) ++k;
  constexpr uint64_t start = kSeed ^ (32 * kMul);
  const std::vector<std::string> first = pieces(start, zeros(start), k);
  const std::vector<std::string> second = pieces(zeros(start), zeros(zeros(start)), k);
  std::vector<std::string> keys;
  keys.reserve(n);
  for (size_t i = 0; keys.size() < n; ++i) keys.push_back(first[i / k] + second[i % k]);
  return ifShared(std::move(keys));
}

}  // namespace testsupport
