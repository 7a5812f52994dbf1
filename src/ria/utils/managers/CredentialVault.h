#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/codec/ErrorOr.h"
#include "platform/core/Json.h"

namespace ria {

// Seals the credentials the client keeps on the device (the saved passport
// result with its login key, the account's game password) with AES-256-GCM,
// so that the local store's database alone gives none of them away.
//
// The key is kept outside the store: a file of 32 random bytes beside the
// storage folder ("<storage folder>.key" in its parent folder), readable
// only by the user (0600), made on first use. A key file that is not a
// plain file of ours is never used; one of the wrong length is set aside and
// a new key made (what was sealed under the old one then reads as nothing,
// which only means logging in again). A vault with no key file path keeps
// its key for this run only.
//
// A sealed value is a small object {"$sealed": "aes-256-gcm", "data":
// Base64 of nonce, cipher text and tag}; the context (store and key) is
// bound into the tag, so a sealed value moved to another key does not open.
//
// A keyed digest ({"$keyed": "hmac-sha256", "data": hexadecimal}) stands
// for a secret text that only has to be recognised again (the settings a
// saved login was made with): an HMAC-SHA256 under a key derived from the
// vault's, so that someone who reads the store cannot test a guess of the
// text against it. It too is bound to its context.
class CredentialVault {
 public:
  static constexpr const char* SEALED_MARK = "$sealed";
  static constexpr const char* CIPHER_NAME = "aes-256-gcm";
  static constexpr const char* KEYED_MARK = "$keyed";
  static constexpr const char* DIGEST_NAME = "hmac-sha256";

  // The key file for a storage folder; empty when the folder has no name to
  // put beside it (an empty setting, the root).
  static std::string keyPathFor(const std::string& storageDir);

  explicit CredentialVault(std::string keyPath);
  ~CredentialVault();
  CredentialVault(const CredentialVault&) = delete;
  CredentialVault& operator=(const CredentialVault&) = delete;

  const std::string& keyPath() const { return keyPath_; }

  // Whether the value is a whole sealed value in form (exactly the mark
  // naming this cipher and data that can hold a nonce, a value and a tag);
  // it may still not open.
  static bool isSealed(const platform::Json& value);
  // The value sealed under the key; fails only when there is no usable key
  // (or the cipher itself fails).
  platform::ErrorOr<platform::Json> seal(const platform::Json& value, std::string_view context);
  // The value back; fails for a value sealed under another key or context,
  // or changed since.
  platform::ErrorOr<platform::Json> open(const platform::Json& sealed, std::string_view context);

  // Whether the value is a whole keyed digest in form (exactly the mark
  // naming this digest and its hexadecimal data).
  static bool isKeyedDigest(const platform::Json& value);
  // Whether the text is exactly length lower-case hexadecimal digits.
  static bool isLowerHex(std::string_view text, size_t length);
  // The keyed digest of the text; fails only when there is no usable key.
  platform::ErrorOr<platform::Json> keyedDigest(std::string_view text, std::string_view context);
  // Whether the value is the keyed digest of the text in that context
  // (compared in constant time); false for anything else or without a key.
  bool matchesKeyedDigest(const platform::Json& value, std::string_view text, std::string_view context);

 private:
  static constexpr size_t KEY_SIZE = 32;
  // Loads or makes the key once; later calls answer from memory.
  platform::ErrorOr<void> ensureKey();
  platform::ErrorOr<void> loadOrCreate();

  std::string keyPath_;
  std::array<uint8_t, KEY_SIZE> key_{};
  bool haveKey_ = false;
  std::string keyProblem_;  // why there is no key, once found out
};

}  // namespace ria
