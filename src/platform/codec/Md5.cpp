/*
 * Computes MD5 digests with OpenSSL and formats them as hex. All the public hashing calls go
 * through md5Into, which reports success as a bool; digest drops that result, while hex uses it to
 * choose between digits and an empty text.
 */
#include "platform/codec/Md5.h"

#include <openssl/evp.h>

#include <memory>

#include "platform/core/Log.h"

namespace platform {

namespace {

bool md5Into(const void* data, size_t size, Md5::Digest& out) {
  out.fill(0);
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  unsigned int length = 0;
  bool ok = ctx && EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) == 1 &&
            EVP_DigestUpdate(ctx.get(), data, size) == 1 && EVP_DigestFinal_ex(ctx.get(), out.data(), &length) == 1 &&
            length == out.size();
  // A failed step may have left part of a digest in out, so it is zeroed again.
  if (!ok) {
    out.fill(0);
    Log::error("codec", "MD5 is not available from OpenSSL");
  }
  return ok;
}

}  // namespace

Md5::Digest Md5::digest(std::string_view data) {
  Digest d;
  md5Into(data.data(), data.size(), d);
  return d;
}

Md5::Digest Md5::digest(const Bytes& data) {
  Digest d;
  md5Into(data.data(), data.size(), d);
  return d;
}

std::string Md5::toHex(const Digest& digest) {
  static const char* hexDigits = "0123456789abcdef";
  std::string out;
  out.reserve(32);
  for (uint8_t b : digest) {
    // High half first, so the byte 0x4f gives "4f".
    out += hexDigits[b >> 4];
    out += hexDigits[b & 15];
  }
  return out;
}

std::string Md5::hex(std::string_view data) {
  Digest d;
  // Without this test a failure would look like a real digest of 32 zeros.
  return md5Into(data.data(), data.size(), d) ? toHex(d) : std::string();
}

std::string Md5::hex(const Bytes& data) {
  Digest d;
  return md5Into(data.data(), data.size(), d) ? toHex(d) : std::string();
}

}  // namespace platform
