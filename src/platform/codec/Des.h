#pragma once
#include "platform/codec/Bytes.h"
#include "platform/codec/ErrorOr.h"

namespace platform {

// Single DES in ECB and CBC modes with PKCS#5 padding, for the few exchanges
// that the server still protects this way.
//
// OpenSSL 3 keeps DES in its "legacy" provider. The first call loads the
// legacy and default providers into the default library context (the default
// one has to be named too, or loading any provider switches it off); when the
// legacy module is missing every call returns an error value instead.
//
// Keys and initialisation vectors are 8 bytes; key parity bits are ignored.
// Decryption checks the padding, so a wrong key or damaged data is nearly
// always reported rather than handing back garbage.
class Des {
 public:
  static constexpr size_t kBlockSize = 8;

  static ErrorOr<Bytes> encryptEcb(const Bytes& key, const Bytes& plain);
  static ErrorOr<Bytes> decryptEcb(const Bytes& key, const Bytes& cipher);
  static ErrorOr<Bytes> encryptCbc(const Bytes& key, const Bytes& iv, const Bytes& plain);
  static ErrorOr<Bytes> decryptCbc(const Bytes& key, const Bytes& iv, const Bytes& cipher);

  // Whether DES can be used at all here (the providers load and offer it).
  static ErrorOr<void> available();
};

}  // namespace platform
