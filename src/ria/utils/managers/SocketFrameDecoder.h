#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ria/utils/managers/SocketFrame.h"

namespace ria {

// Reassembles the frames of a byte stream: a signed 32-bit little-endian
// length L, then L bytes holding a 16-bit packet id and the body. Bytes are
// appended as they arrive; next() hands out one complete frame at a time,
// taking it out of the buffer before the caller sees it, so a handler that
// fails never gets the same frame again.
//
// A length below 2 (no room for the id) or above kMaxLength is malformed:
// the decoder stops there, keeps nothing, and takes no more bytes until
// clear(). It never waits for the rest of such a frame, so a bad length
// cannot stall the stream or make the buffer grow without bound: after
// next() answers NeedMore the buffer holds less than one frame of at most
// kMaxLength + 4 bytes.
class SocketFrameDecoder {
 public:
  static constexpr int32_t kMinLength = 2;
  static constexpr int32_t kMaxLength = 4 * 1024 * 1024;

  enum class Status { Frame, NeedMore, Malformed };
  struct Result {
    Status status = Status::NeedMore;
    SocketFrame frame;
    std::string error;
  };

  // Ignored once the decoder has failed.
  void append(const uint8_t* data, size_t size);
  Result next();

  // Bytes received and not yet handed out.
  size_t buffered() const { return buffer_.size() - head_; }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  // Forgets every byte and the failure (a new connection starts afresh).
  void clear();

 private:
  void compact();

  std::vector<uint8_t> buffer_;
  // Start of the bytes not handed out yet; the front is dropped lazily so
  // that many small frames in one arrival cost no copying per frame.
  size_t head_ = 0;
  std::string error_;
};

}  // namespace ria
