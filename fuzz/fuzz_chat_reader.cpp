// Arbitrary byte streams, cut into arbitrary slices, through the chat's
// frame reader and record decoder and on into the client's dispatcher: no
// crash, no hang, a malformed length stops the stream with nothing kept,
// the buffer never holds more than one frame plus the latest slice, and a
// record decodes only from a body that holds all its fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "card/chat/ChatClient.h"
#include "card/chat/ChatDecoder.h"
#include "platform/app/Runtime.h"
#include "ria/utils/managers/SocketFrameDecoder.h"

namespace {

class CountingHandler : public card::chat::ChatPackHandler {
 public:
  bool handlePack(const std::string&, const card::chat::ChatPack*) override {
    ++calls;
    return true;
  }
  size_t calls = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using ria::SocketFrameDecoder;
  if (size == 0) return 0;
  uint32_t seed = data[0] * 2654435761u + 1;
  ++data;
  --size;
  // The heartbeat answer starts the client's timer, on a virtual clock.
  static platform::Runtime runtime(std::make_unique<platform::VirtualClock>(0));
  CountingHandler handler;
  card::chat::ChatClient client("1", "n", "k", "127.0.0.1", 1, &handler);
  SocketFrameDecoder reader;
  size_t at = 0;
  size_t frames = 0;
  while (at < size) {
    seed = seed * 1103515245u + 12345u;
    size_t slice = 1 + (seed >> 16) % 64;
    if (slice > size - at) slice = size - at;
    reader.append(data + at, slice);
    at += slice;
    for (;;) {
      SocketFrameDecoder::Result r = reader.next();
      if (r.status == SocketFrameDecoder::Status::NeedMore) break;
      if (r.status == SocketFrameDecoder::Status::Malformed) {
        if (reader.buffered() != 0) std::abort();
        reader.clear();  // the reconnection starts afresh
        break;
      }
      ++frames;
      if (r.frame.message.length() != static_cast<size_t>(r.frame.len) - 2) std::abort();
      auto pack = card::chat::ChatDecoder::decode(r.frame.type, r.frame.message);
      if (pack && pack->type != r.frame.type) std::abort();
      if (pack && !card::chat::ChatDecoder::knows(r.frame.type)) std::abort();
      client.dispatch(r.frame.type, r.frame.len, r.frame.message);
    }
    if (reader.buffered() > static_cast<size_t>(SocketFrameDecoder::kMaxLength) + 4 + 64) std::abort();
  }
  if (handler.calls > frames) std::abort();
  return 0;
}
