#pragma once
#include <cstddef>

#include "platform/codec/Bytes.h"
#include "platform/codec/ErrorOr.h"

namespace platform {

// Whole-buffer compression. compress/uncompress use the zlib format (two-byte
// header, deflate data, Adler-32 trailer), which is what ByteArray.compress
// produced on the original runtime; the raw variants are bare deflate data.
//
// Uncompressing stops with an error once the output would pass maxOutput, so
// a small hostile buffer cannot inflate into gigabytes. Bytes after the end of
// a complete stream are ignored, as zlib's own uncompress does.
class Zlib {
 public:
  static constexpr size_t kDefaultMaxOutput = size_t{64} << 20;  // 64 MiB

  // level: 0 (store) to 9 (best), -1 for zlib's default.
  static ErrorOr<Bytes> compress(const Bytes& input, int level = -1);
  static ErrorOr<Bytes> uncompress(const Bytes& input, size_t maxOutput = kDefaultMaxOutput);

  static ErrorOr<Bytes> deflateRaw(const Bytes& input, int level = -1);
  static ErrorOr<Bytes> inflateRaw(const Bytes& input, size_t maxOutput = kDefaultMaxOutput);
};

}  // namespace platform
