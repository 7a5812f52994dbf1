#pragma once
#include <array>
#include <cstdint>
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

}  // namespace platform
