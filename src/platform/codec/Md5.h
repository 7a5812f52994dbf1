#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/codec/Bytes.h"

namespace platform {

// MD5 digests through OpenSSL's EVP interface. MD5 is only used where the
// server asks for it (signing request parameters, cache names); it is not a
// protection of anything.
//
// Every input is valid, so these return plain values. The one failure left is
// OpenSSL refusing MD5 altogether (a FIPS-only configuration): then hex()
// returns an empty text and digest() all zeros, and the reason is logged.
class Md5 {
 public:
  using Digest = std::array<uint8_t, 16>;

  static Digest digest(std::string_view data);
  static Digest digest(const Bytes& data);
  // 32 lower-case hexadecimal digits.
  static std::string hex(std::string_view data);
  static std::string hex(const Bytes& data);
  static std::string toHex(const Digest& digest);
};

}  // namespace platform
