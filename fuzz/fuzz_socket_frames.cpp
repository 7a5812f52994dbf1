// Arbitrary byte streams, cut into arbitrary slices, through the socket
// frame decoder: no crash, no hang, every frame within its length, and the
// buffer never holding more than one frame plus the latest slice.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ria/utils/managers/SocketFrameDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using ria::SocketFrameDecoder;
  if (size == 0) return 0;
  // The first byte picks how the rest is cut: slices of 1 to 64 bytes, the
  // lengths drawn from a small generator it seeds.
  uint32_t seed = data[0] * 2654435761u + 1;
  ++data;
  --size;
  SocketFrameDecoder d;
  size_t at = 0;
  while (at < size) {
    seed = seed * 1103515245u + 12345u;
    size_t slice = 1 + (seed >> 16) % 64;
    if (slice > size - at) slice = size - at;
    d.append(data + at, slice);
    at += slice;
    for (;;) {
      SocketFrameDecoder::Result r = d.next();
      if (r.status == SocketFrameDecoder::Status::NeedMore) break;
      if (r.status == SocketFrameDecoder::Status::Malformed) {
        if (d.buffered() != 0) std::abort();
        // A new connection starts afresh on the same decoder.
        d.clear();
        break;
      }
      if (r.frame.len < SocketFrameDecoder::kMinLength || r.frame.len > SocketFrameDecoder::kMaxLength) std::abort();
      if (r.frame.message.length() != static_cast<size_t>(r.frame.len) - 2) std::abort();
      // Reading past the body fails quietly.
      r.frame.message.setPosition(r.frame.message.length());
      (void)r.frame.message.readInt();
      if (r.frame.message.ok()) std::abort();
    }
    if (d.buffered() > static_cast<size_t>(SocketFrameDecoder::kMaxLength) + 4 + 64) std::abort();
  }
  return 0;
}
