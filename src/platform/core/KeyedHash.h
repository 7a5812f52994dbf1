#pragma once
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace platform {

// SipHash-2-4: a hash keyed with a secret, so that nobody who does not know
// the key can make texts that share a hash. An index of texts that come
// from outside (the keys of an answer's objects) hashes with keyedHash, whose
// key is drawn at random once per process, so that no answer can choose
// what reading it costs.
uint64_t sipHash24(const std::array<uint8_t, 16>& key, std::string_view text);

// sipHash24 under this process's own random key.
uint64_t keyedHash(std::string_view text);

// The hash of every table keyed by something from outside: texts and ids of
// answers, socket frames, battle records, static data, files, chat and
// settings. The standard library's hashes are fixed and known (the string
// hash has a fixed seed, an integer is its own hash), so a sender could
// choose keys that all fall into one bucket and make each insertion compare
// with every key before it. Transparent, so a std::string table is looked up
// with a std::string_view without a copy.
//
// Not noexcept on purpose: the table then keeps each entry's hash, so
// growing it never hashes a key twice.
struct KeyedHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return static_cast<size_t>(keyedHash(text)); }
  template <std::integral T>
  size_t operator()(T id) const {
    const auto wide = static_cast<uint64_t>(id);
    char bytes[sizeof wide];
    std::memcpy(bytes, &wide, sizeof wide);
    return static_cast<size_t>(keyedHash(std::string_view(bytes, sizeof bytes)));
  }
};

}  // namespace platform
