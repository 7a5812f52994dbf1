#include "platform/codec/Zlib.h"

#include <zlib.h>

#include <algorithm>
#include <string>

namespace platform {

namespace {

// zlib counts in uInt; feeding at most this much per call keeps buffers over
// 4 GiB correct without relying on the size of uInt.
constexpr size_t kChunk = size_t{1} << 20;

std::string zlibMessage(const z_stream& zs, int code) {
  std::string text = zs.msg ? zs.msg : zError(code);
  return text;
}

// windowBits 15 is the zlib format, -15 raw deflate.
ErrorOr<Bytes> deflateWith(const Bytes& input, int level, int windowBits) {
  if (level < -1 || level > 9) return ErrorText{"compression level " + std::to_string(level) + " is out of range"};
  z_stream zs{};
  int rc = deflateInit2(&zs, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
  if (rc != Z_OK) return ErrorText{"deflate could not start: " + zlibMessage(zs, rc)};
  Bytes out;
  size_t consumed = 0;
  uint8_t buffer[64 * 1024];
  do {
    size_t take = std::min(kChunk, input.size() - consumed);
    // zlib never writes through next_in; the cast only satisfies its old API.
    zs.next_in = const_cast<Bytef*>(input.data() + consumed);
    zs.avail_in = static_cast<uInt>(take);
    consumed += take;
    int flush = consumed == input.size() ? Z_FINISH : Z_NO_FLUSH;
    do {
      zs.next_out = buffer;
      zs.avail_out = sizeof(buffer);
      rc = deflate(&zs, flush);
      if (rc == Z_STREAM_ERROR) {
        deflateEnd(&zs);
        return ErrorText{"deflate failed"};
      }
      out.insert(out.end(), buffer, buffer + (sizeof(buffer) - zs.avail_out));
    } while (zs.avail_out == 0);
  } while (consumed < input.size());
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) return ErrorText{"deflate did not finish the stream"};
  return out;
}

ErrorOr<Bytes> inflateWith(const Bytes& input, size_t maxOutput, int windowBits) {
  if (input.empty()) return ErrorText{"compressed data is empty"};
  z_stream zs{};
  int rc = inflateInit2(&zs, windowBits);
  if (rc != Z_OK) return ErrorText{"inflate could not start: " + zlibMessage(zs, rc)};
  Bytes out;
  size_t consumed = 0;
  uint8_t buffer[64 * 1024];
  std::string problem;
  for (;;) {
    if (zs.avail_in == 0 && consumed < input.size()) {
      size_t take = std::min(kChunk, input.size() - consumed);
      zs.next_in = const_cast<Bytef*>(input.data() + consumed);
      zs.avail_in = static_cast<uInt>(take);
      consumed += take;
    }
    zs.next_out = buffer;
    zs.avail_out = sizeof(buffer);
    rc = inflate(&zs, Z_NO_FLUSH);
    size_t produced = sizeof(buffer) - zs.avail_out;
    if (produced > maxOutput - out.size()) {
      problem = "uncompressed data is larger than the limit of " + std::to_string(maxOutput) + " bytes";
      break;
    }
    out.insert(out.end(), buffer, buffer + produced);
    if (rc == Z_STREAM_END) break;
    if (rc == Z_NEED_DICT) {
      problem = "compressed data needs a preset dictionary";
      break;
    }
    if (rc == Z_DATA_ERROR || rc == Z_MEM_ERROR || rc == Z_STREAM_ERROR) {
      problem = "compressed data is corrupt: " + zlibMessage(zs, rc);
      break;
    }
    // All input handed over, room left in the output and still no end of
    // stream: inflate has nothing more to work with, so the data was cut short.
    if (zs.avail_in == 0 && consumed == input.size() && zs.avail_out != 0) {
      problem = "compressed data is truncated";
      break;
    }
  }
  inflateEnd(&zs);
  if (!problem.empty()) return ErrorText{problem};
  return out;
}

}  // namespace

ErrorOr<Bytes> Zlib::compress(const Bytes& input, int level) { return deflateWith(input, level, 15); }
ErrorOr<Bytes> Zlib::uncompress(const Bytes& input, size_t maxOutput) { return inflateWith(input, maxOutput, 15); }
ErrorOr<Bytes> Zlib::deflateRaw(const Bytes& input, int level) { return deflateWith(input, level, -15); }
ErrorOr<Bytes> Zlib::inflateRaw(const Bytes& input, size_t maxOutput) { return inflateWith(input, maxOutput, -15); }

}  // namespace platform
