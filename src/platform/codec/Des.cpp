/*
 * Encrypts and decrypts with DES through OpenSSL. The four public calls only choose mode and
 * direction for run, which checks the sizes, drives one cipher context and trims the output. The
 * ciphers come from a shared object built on first use, and a loading problem stored there is
 * returned by each later call.
 */
#include "platform/codec/Des.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Log.h"

namespace platform {

namespace {

// An empty problem means that both ciphers were fetched; test it before using either pointer.
struct Ciphers {
  EVP_CIPHER* ecb = nullptr;
  EVP_CIPHER* cbc = nullptr;
  std::string problem;
};

// Loaded once and kept for the life of the process: unloading a provider
// while a cipher fetched from it is alive is not allowed.
const Ciphers& ciphers() {
  // A function-local static is initialised once, even with several threads calling. A failure is
  // kept as well: it is logged a single time and loading is not tried again.
  static const Ciphers loaded = [] {
    Ciphers c;
    OSSL_PROVIDER* legacy = OSSL_PROVIDER_load(nullptr, "legacy");
    OSSL_PROVIDER* standard = OSSL_PROVIDER_load(nullptr, "default");
    if (!legacy) {
      c.problem = "DES is unavailable: the OpenSSL legacy provider could not be loaded";
    } else if (!standard) {
      c.problem = "DES is unavailable: the OpenSSL default provider could not be loaded";
    } else {
      c.ecb = EVP_CIPHER_fetch(nullptr, "DES-ECB", nullptr);
      c.cbc = EVP_CIPHER_fetch(nullptr, "DES-CBC", nullptr);
      if (!c.ecb || !c.cbc) c.problem = "DES is unavailable: OpenSSL offers no DES-ECB or DES-CBC";
    }
    // Leave no stale entries in OpenSSL's error queue for the TLS code.
    ERR_clear_error();
    if (!c.problem.empty()) Log::error("codec", c.problem);
    return c;
  }();
  return loaded;
}

ErrorOr<Bytes> run(bool cbc, bool encrypt, const Bytes& key, const Bytes* iv, const Bytes& input) {
  const Ciphers& c = ciphers();
  if (!c.problem.empty()) return ErrorText{c.problem};
  // OpenSSL receives the key and the vector as bare pointers without a length, so a short buffer
  // has to be stopped here or it would be read past its end.
  if (key.size() != Des::kBlockSize) {
    return ErrorText{"DES key must be 8 bytes, not " + std::to_string(key.size())};
  }
  if (cbc && (!iv || iv->size() != Des::kBlockSize)) {
    return ErrorText{"DES-CBC initialisation vector must be 8 bytes, not " + std::to_string(iv ? iv->size() : 0)};
  }
  // Only decryption refuses empty input. Encrypting nothing is valid and gives one block made of
  // padding.
  if (!encrypt && (input.empty() || input.size() % Des::kBlockSize != 0)) {
    return ErrorText{"DES cipher text must be a non-empty multiple of 8 bytes, not " + std::to_string(input.size())};
  }
  // OpenSSL takes and returns lengths as int; the margin leaves room for the padding block.
  if (input.size() > static_cast<size_t>(INT32_MAX) - 2 * Des::kBlockSize) return ErrorText{"DES input is too large"};

  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 8 bytes: 5 bytes become 8, and 8 become 16, so one extra block is enough.
  Bytes out(input.size() + Des::kBlockSize);
  int written = 0;
  int last = 0;
  bool ok = ctx && EVP_CipherInit_ex2(ctx.get(), cbc ? c.cbc : c.ecb, key.data(), cbc ? iv->data() : nullptr,
                                      encrypt ? 1 : 0, nullptr) == 1;
  ok = ok && EVP_CIPHER_CTX_set_padding(ctx.get(), 1) == 1;
  ok = ok && EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) == 1;
  // Writes behind what the update produced. When decrypting, this is the step that checks the
  // padding, so its failure is kept apart from ok to give its own message.
  bool finished = ok && EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) == 1;
  ERR_clear_error();
  if (!ok) return ErrorText{"DES could not run"};
  if (!finished) {
    if (!encrypt) return ErrorText{"DES padding is wrong: wrong key or damaged data"};
    return ErrorText{"DES could not finish"};
  }
  // Cuts the spare room: for 5 bytes of plain text the buffer has 13, written is 0 and last is 8,
  // leaving 8.
  out.resize(static_cast<size_t>(written + last));
  return out;
}

}  // namespace

ErrorOr<Bytes> Des::encryptEcb(const Bytes& key, const Bytes& plain) { return run(false, true, key, nullptr, plain); }
ErrorOr<Bytes> Des::decryptEcb(const Bytes& key, const Bytes& cipher) {
  return run(false, false, key, nullptr, cipher);
}
ErrorOr<Bytes> Des::encryptCbc(const Bytes& key, const Bytes& iv, const Bytes& plain) {
  return run(true, true, key, &iv, plain);
}
ErrorOr<Bytes> Des::decryptCbc(const Bytes& key, const Bytes& iv, const Bytes& cipher) {
  return run(true, false, key, &iv, cipher);
}

// Asking triggers the same one-time load as a real call.
ErrorOr<void> Des::available() {
  const Ciphers& c = ciphers();
  if (!c.problem.empty()) return ErrorText{c.problem};
  return {};
}

}  // namespace platform
