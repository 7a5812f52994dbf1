#include "ria/utils/managers/CredentialVault.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/codec/Base64.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/FdIo.h"
#include "platform/time/Clock.h"

namespace ria {

namespace fs = std::filesystem;
using platform::Bytes;
using platform::ErrorOr;
using platform::ErrorText;
using platform::Json;

namespace {

const char* kLog = "store";
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

std::string systemError() { return std::strerror(errno); }

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

using platform::fdio::readExactly;
using platform::fdio::writeAll;

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

constexpr size_t kDigestSize = 32;

// The key and the nonces, from the system's random source (the one place
// a fuzzing build makes repeatable).
bool drawRandom(uint8_t* out, size_t n) {
  std::optional<std::string> bytes = platform::systemRandomBytes(n);
  if (!bytes) return false;
  std::memcpy(out, bytes->data(), n);
  OPENSSL_cleanse(bytes->data(), bytes->size());
  return true;
}

bool hmacSha256(const uint8_t* key, size_t keySize, std::string_view data, uint8_t* out) {
  unsigned int n = 0;
  return HMAC(EVP_sha256(), key, static_cast<int>(keySize), reinterpret_cast<const uint8_t*>(data.data()), data.size(),
              out, &n) != nullptr &&
         n == kDigestSize;
}

std::string hex(const uint8_t* bytes, size_t n) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

}  // namespace

bool CredentialVault::isLowerHex(std::string_view text, size_t length) {
  if (text.size() != length) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string CredentialVault::keyPathFor(const std::string& storageDir) {
  if (storageDir.empty()) return {};
  std::error_code ec;
  fs::path dir = fs::absolute(storageDir, ec);
  if (ec) return {};
  dir = dir.lexically_normal();
  if (!dir.has_filename()) dir = dir.parent_path();
  std::string name = dir.filename().string();
  if (name.empty() || name == "." || name == ".." || dir == dir.root_path()) return {};
  return (dir.parent_path() / (name + ".key")).string();
}

CredentialVault::CredentialVault(std::string keyPath) : keyPath_(std::move(keyPath)) {}

CredentialVault::~CredentialVault() { OPENSSL_cleanse(key_.data(), key_.size()); }

bool CredentialVault::isSealed(const Json& value) {
  // Exactly the two members seal() writes: damage to any byte of them
  // (the mark, the cipher's name, the data's text) makes it no sealed value.
  if (!value.is_object() || value.size() != 2) return false;
  auto mark = value.find(SEALED_MARK);
  auto data = value.find("data");
  if (mark == value.end() || *mark != CIPHER_NAME || data == value.end() || !data->is_string()) return false;
  // Base64 as encode() writes it, of a nonce, a value of one byte at least
  // and a tag.
  const std::string& text = data->get_ref<const std::string&>();
  ErrorOr<Bytes> bytes = platform::Base64::decode(text);
  return bytes && bytes->size() > kNonceSize + kTagSize && platform::Base64::encode(*bytes) == text;
}

ErrorOr<void> CredentialVault::ensureKey() {
  if (haveKey_) return {};
  if (!keyProblem_.empty()) return ErrorText{keyProblem_};
  if (keyPath_.empty()) {
    // Nowhere to keep a key: one for this run, so that what this run seals
    // still opens while it lasts.
    if (!drawRandom(key_.data(), key_.size())) {
      keyProblem_ = "no random bytes for the credential key";
      return ErrorText{keyProblem_};
    }
    platform::Log::warn(kLog, "no storage folder: credentials are sealed under a key for this run only");
    haveKey_ = true;
    return {};
  }
  ErrorOr<void> made = loadOrCreate();
  if (!made) {
    keyProblem_ = made.error();
    platform::Log::error(kLog, "credential key unavailable: " + keyProblem_);
    return made;
  }
  haveKey_ = true;
  return {};
}

ErrorOr<void> CredentialVault::loadOrCreate() {
  // Two tries: the second follows setting aside a damaged key file, or
  // another process making the file between our look and our link.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Fd fd(::open(keyPath_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() >= 0) {
      struct stat st {};
      if (fstat(fd.get(), &st) != 0) return ErrorText{"key file could not be read: " + systemError()};
      if (!S_ISREG(st.st_mode)) return ErrorText{"key file is not a plain file"};
      if (st.st_uid != geteuid()) return ErrorText{"key file belongs to another user"};
      if (st.st_size == static_cast<off_t>(KEY_SIZE)) {
        if ((st.st_mode & 077) != 0) {
          // Someone widened it; a key others may read is narrowed again.
          if (fchmod(fd.get(), 0600) != 0) return ErrorText{"key file could not be made private: " + systemError()};
          platform::Log::warn(kLog, "credential key file was readable by others; made private again");
        }
        if (!readExactly(fd.get(), key_.data(), key_.size())) {
          return ErrorText{"key file could not be read: " + systemError()};
        }
        return {};
      }
      // The wrong length: a key cut short (or something else). Keep it aside
      // for inspection and make a new one.
      std::string aside =
          keyPath_ + ".damaged-" + std::to_string(static_cast<long long>(platform::realWallMs() / 1000));
      if (::rename(keyPath_.c_str(), aside.c_str()) != 0) {
        return ErrorText{"damaged key file could not be set aside: " + systemError()};
      }
      platform::Log::error(kLog, "credential key file had the wrong length; set aside, new key made");
      continue;
    }
    if (errno == ELOOP) return ErrorText{"key file is a link"};
    if (errno != ENOENT) return ErrorText{"key file could not be opened: " + systemError()};

    // The key sits beside the storage folder, in a folder of the user's
    // own (the key file itself is made 0600 below).
    std::error_code ec;
    fs::path parent = fs::path(keyPath_).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    // Made under a temporary name and linked into place, which fails when
    // the key appeared meanwhile: the file is never seen half written, and
    // a key already there is never replaced.
    std::string temp = keyPath_ + ".new-XXXXXX";
    Fd out(::mkstemp(temp.data()));
    if (out.get() < 0) return ErrorText{"key file could not be made: " + systemError()};
    bool ok = fchmod(out.get(), 0600) == 0 && drawRandom(key_.data(), key_.size()) &&
              writeAll(out.get(), key_.data(), key_.size()) && fsync(out.get()) == 0;
    if (!ok) {
      std::string why = systemError();
      ::unlink(temp.c_str());
      return ErrorText{"key file could not be written: " + why};
    }
    int linked = ::link(temp.c_str(), keyPath_.c_str());
    int linkErrno = errno;
    ::unlink(temp.c_str());
    if (linked == 0) {
      platform::Log::info(kLog, "credential key made");
      return {};
    }
    if (linkErrno != EEXIST) {
      errno = linkErrno;
      return ErrorText{"key file could not be put in place: " + systemError()};
    }
  }
  return ErrorText{"key file keeps changing"};
}

ErrorOr<Json> CredentialVault::seal(const Json& value, std::string_view context) {
  if (auto k = ensureKey(); !k) return ErrorText{k.error()};
  std::string plain = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (plain.size() > (1u << 24)) return ErrorText{"credential too large to seal"};

  Bytes out(kNonceSize + plain.size() + kTagSize);
  if (!drawRandom(out.data(), kNonceSize)) return ErrorText{"no random bytes for a nonce"};
  CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int n = 0;
  bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) == 1 &&
            EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key_.data(), out.data()) == 1 &&
            EVP_EncryptUpdate(ctx.get(), nullptr, &n, reinterpret_cast<const uint8_t*>(context.data()),
                              static_cast<int>(context.size())) == 1 &&
            EVP_EncryptUpdate(ctx.get(), out.data() + kNonceSize, &n, reinterpret_cast<const uint8_t*>(plain.data()),
                              static_cast<int>(plain.size())) == 1;
  int tail = 0;
  ok = ok && EVP_EncryptFinal_ex(ctx.get(), out.data() + kNonceSize + n, &tail) == 1 &&
       EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                           out.data() + kNonceSize + plain.size()) == 1;
  OPENSSL_cleanse(plain.data(), plain.size());
  if (!ok) return ErrorText{"credential could not be sealed"};
  return Json{{SEALED_MARK, CIPHER_NAME}, {"data", platform::Base64::encode(out)}};
}

ErrorOr<Json> CredentialVault::open(const Json& sealed, std::string_view context) {
  if (!isSealed(sealed)) return ErrorText{"not a whole sealed credential"};
  ErrorOr<Bytes> bytes = platform::Base64::decode(sealed["data"].get_ref<const std::string&>());
  if (!bytes) return ErrorText{"sealed credential is damaged"};
  if (auto k = ensureKey(); !k) return ErrorText{k.error()};

  const Bytes& in = *bytes;
  size_t cipherSize = in.size() - kNonceSize - kTagSize;
  std::string plain(cipherSize, '\0');
  Bytes tag(in.end() - kTagSize, in.end());
  CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int n = 0;
  bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) == 1 &&
            EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key_.data(), in.data()) == 1 &&
            EVP_DecryptUpdate(ctx.get(), nullptr, &n, reinterpret_cast<const uint8_t*>(context.data()),
                              static_cast<int>(context.size())) == 1 &&
            EVP_DecryptUpdate(ctx.get(), reinterpret_cast<uint8_t*>(plain.data()), &n, in.data() + kNonceSize,
                              static_cast<int>(cipherSize)) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag.data()) == 1;
  int tail = 0;
  // The tag is checked here: a wrong key, context or a changed byte fails.
  ok = ok && EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<uint8_t*>(plain.data()) + n, &tail) == 1;
  if (!ok) {
    OPENSSL_cleanse(plain.data(), plain.size());
    return ErrorText{"sealed credential does not open under this key"};
  }
  Json value = platform::parseJson(plain);
  OPENSSL_cleanse(plain.data(), plain.size());
  if (value.is_discarded()) return ErrorText{"sealed credential holds no value"};
  return value;
}

bool CredentialVault::isKeyedDigest(const Json& value) {
  // Exactly what keyedDigest() writes, as isSealed() does for a seal.
  if (!value.is_object() || value.size() != 2) return false;
  auto mark = value.find(KEYED_MARK);
  auto data = value.find("data");
  if (mark == value.end() || *mark != DIGEST_NAME || data == value.end() || !data->is_string()) return false;
  return isLowerHex(data->get_ref<const std::string&>(), 2 * kDigestSize);
}

ErrorOr<Json> CredentialVault::keyedDigest(std::string_view text, std::string_view context) {
  if (auto k = ensureKey(); !k) return ErrorText{k.error()};
  // A key of its own, derived from the vault's: the cipher's key is never
  // used for anything else.
  uint8_t digestKey[kDigestSize], digest[kDigestSize];
  std::string message(context);
  message += '\0';
  message.append(text);
  const bool ok = hmacSha256(key_.data(), key_.size(), "keyed digest", digestKey) &&
                  hmacSha256(digestKey, sizeof digestKey, message, digest);
  OPENSSL_cleanse(digestKey, sizeof digestKey);
  OPENSSL_cleanse(message.data(), message.size());
  if (!ok) return ErrorText{"no keyed digest could be made"};
  return Json{{KEYED_MARK, DIGEST_NAME}, {"data", hex(digest, sizeof digest)}};
}

bool CredentialVault::matchesKeyedDigest(const Json& value, std::string_view text, std::string_view context) {
  if (!isKeyedDigest(value)) return false;
  ErrorOr<Json> mine = keyedDigest(text, context);
  if (!mine) return false;
  const std::string& theirs = value["data"].get_ref<const std::string&>();
  const std::string& ours = (*mine)["data"].get_ref<const std::string&>();
  return theirs.size() == ours.size() && CRYPTO_memcmp(theirs.data(), ours.data(), ours.size()) == 0;
}

}  // namespace ria
