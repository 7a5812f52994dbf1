#pragma once
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

// SipHash-1-3: a hash keyed with a secret, so that nobody who does not know
// the key can make texts that share a hash. An index of texts that come
// from outside (the keys of an answer's objects) hashes with keyedHash, whose
// key is drawn at random once per process, so that no answer can choose
// what reading it costs. One round a block and three at the end, where
// SipHash-2-4 takes two and four: the hash of a table's keys, whose results
// nobody outside the process sees, needs no more, and a load of the static
// data hashes every key of every record.
uint64_t sipHash13(const std::array<uint8_t, 16>& key, std::string_view text);

// sipHash13 under this process's own random key.
uint64_t keyedHash(std::string_view text);

// keyedHash of the eight bytes of id, least significant first, without
// making the text.
uint64_t keyedIdHash(uint64_t id);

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
    return static_cast<size_t>(keyedIdHash(static_cast<uint64_t>(id)));
  }
};

}  // namespace platform
