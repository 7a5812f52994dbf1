#include "platform/core/KeyedHash.h"

#include <bit>
#include <chrono>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "platform/core/Random.h"

namespace platform {

namespace {

constexpr uint64_t rotl(uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

uint64_t littleEndian64(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
  return v;
}

// SipHash's state, and its rounds: one per block of eight bytes taken in,
// three once the last is in.
struct SipState {
  uint64_t v0, v1, v2, v3;

  static SipState of(const std::array<uint8_t, 16>& key) {
    const uint64_t k0 = littleEndian64(key.data()), k1 = littleEndian64(key.data() + 8);
    return {k0 ^ 0x736f6d6570736575ull, k1 ^ 0x646f72616e646f6dull, k0 ^ 0x6c7967656e657261ull,
            k1 ^ 0x7465646279746573ull};
  }
  void round() {
    v0 += v1;
    v1 = rotl(v1, 13);
    v1 ^= v0;
    v0 = rotl(v0, 32);
    v2 += v3;
    v3 = rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = rotl(v1, 17);
    v1 ^= v2;
    v2 = rotl(v2, 32);
  }
  void absorb(uint64_t m) {
    v3 ^= m;
    round();
    v0 ^= m;
  }
  uint64_t finish() {
    v2 ^= 0xff;
    round();
    round();
    round();
    return v0 ^ v1 ^ v2 ^ v3;
  }
};

uint64_t sipHash13(SipState s, std::string_view text) {
  const auto* p = reinterpret_cast<const uint8_t*>(text.data());
  const size_t whole = text.size() & ~size_t{7};
  for (size_t i = 0; i < whole; i += 8) s.absorb(littleEndian64(p + i));
  uint64_t last = uint64_t{text.size() & 0xff} << 56;
  for (size_t i = whole; i < text.size(); ++i) last |= uint64_t{p[i]} << (8 * (i - whole));
  s.absorb(last);
  return s.finish();
}

std::array<uint8_t, 16> processKey() {
  std::array<uint8_t, 16> key{};
#ifdef CARD_REPEATABLE_RUNS
  // A fuzzing build: the same key in every process, so that a run from a
  // fixed seed takes the same paths each time it is run.
  for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(i * 29 + 7);
  return key;
#endif
  if (const std::optional<std::string> bytes = systemRandomBytes(key.size())) {
    std::memcpy(key.data(), bytes->data(), key.size());
    return key;
  }
  // The system's source failed: the next best unpredictable bits, still
  // different in every process.
  std::random_device device;
  std::seed_seq seeds{device(), device(), device(), device(),
                      static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())};
  std::array<uint32_t, 4> words{};
  seeds.generate(words.begin(), words.end());
  std::memcpy(key.data(), words.data(), key.size());
  return key;
}

}  // namespace

uint64_t sipHash13(const std::array<uint8_t, 16>& key, std::string_view text) {
  return sipHash13(SipState::of(key), text);
}

namespace {

// The state every hash of this process starts from: its key, drawn once.
const SipState& processState() {
  static const SipState state = SipState::of(processKey());
  return state;
}

}  // namespace

uint64_t keyedHash(std::string_view text) { return sipHash13(processState(), text); }

uint64_t keyedIdHash(uint64_t id) {
  // What sipHash13 does with a text of eight bytes: the bytes, then a last
  // block that holds only their count.
  SipState s = processState();
  s.absorb(id);
  s.absorb(uint64_t{8} << 56);
  return s.finish();
}

}  // namespace platform
