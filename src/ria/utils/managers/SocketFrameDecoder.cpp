#include "ria/utils/managers/SocketFrameDecoder.h"

#include "platform/core/Settings.h"

namespace ria {

namespace {

int32_t readLength(const uint8_t* p) {
  uint32_t v = uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
  return static_cast<int32_t>(v);
}

int16_t readId(const uint8_t* p) { return static_cast<int16_t>(static_cast<uint16_t>(p[0] | p[1] << 8)); }

// The cap on a frame's length: the setting "socket_max_frame_bytes" when it
// holds a number from kMinLength to 1 GiB, else kMaxLength. Read per frame
// head, so a changed setting holds from the next frame on.
int32_t maxLength() {
  const int64_t v = platform::Settings::instance().getInt("socket_max_frame_bytes", SocketFrameDecoder::kMaxLength);
  if (v < SocketFrameDecoder::kMinLength || v > (int64_t{1} << 30)) return SocketFrameDecoder::kMaxLength;
  return static_cast<int32_t>(v);
}

// Dropping the delivered front once it is both large and most of the buffer
// keeps the copying linear in the bytes received.
constexpr size_t kCompactAt = 64 * 1024;

}  // namespace

void SocketFrameDecoder::append(const uint8_t* data, size_t size) {
  if (failed() || size == 0) return;
  buffer_.insert(buffer_.end(), data, data + size);
}

SocketFrameDecoder::Result SocketFrameDecoder::next() {
  Result r;
  if (failed()) {
    r.status = Status::Malformed;
    r.error = error_;
    return r;
  }
  if (buffered() < 4) return r;
  const uint8_t* p = buffer_.data() + head_;
  int32_t length = readLength(p);
  if (length < kMinLength || length > maxLength()) {
    error_ = "bad frame length " + std::to_string(length);
    buffer_.clear();
    buffer_.shrink_to_fit();
    head_ = 0;
    r.status = Status::Malformed;
    r.error = error_;
    return r;
  }
  size_t whole = static_cast<size_t>(length) + 4;
  if (buffered() < whole) {
    compact();
    return r;
  }
  r.status = Status::Frame;
  r.frame.len = length;
  r.frame.type = readId(p + 4);
  r.frame.message = platform::ByteArray(p + 6, static_cast<size_t>(length) - 2);
  r.frame.message.setEndian(platform::ByteArray::Endian::Little);
  head_ += whole;
  compact();
  return r;
}

void SocketFrameDecoder::compact() {
  if (head_ == buffer_.size()) {
    buffer_.clear();
    head_ = 0;
  } else if (head_ >= kCompactAt && head_ * 2 >= buffer_.size()) {
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(head_));
    head_ = 0;
  }
}

void SocketFrameDecoder::clear() {
  buffer_.clear();
  buffer_.shrink_to_fit();
  head_ = 0;
  error_.clear();
}

}  // namespace ria
