// Arbitrary bytes as peak-war frames: the stream goes through the frame
// decoder with a small cap, and every frame's body through the readers of
// its packet type (match found, battle payload plain or zlib, player
// state, chat line, entry answer). No crash, no hang, the buffer bounded
// by the cap, inflation bounded by the payload cap, and a payload read
// within the limits of every answer (nesting, members) and its own
// (rounds).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "card/chat/ChatUtil.h"
#include "card/controller/peakWar/PeakWarPackets.h"
#include "platform/core/Settings.h"
#include "platform/core/Value.h"
#include "ria/utils/managers/SocketFrameDecoder.h"

namespace {

using card::chat::ChatUtil;
using P = card::peakWar::PeakWarPackets;

// A payload read is an object within the limits: its battle's rounds
// counted, its nesting within every answer's (toText walks all of it).
void checkPayload(platform::ByteArray& body) {
  auto j = P::readPayload(body);
  if (!j) return;
  if (!j->is_object()) std::abort();
  const platform::Json& battle = platform::member(platform::member(*j, "data"), "Battle");
  if (battle.is_array() && battle.size() > P::kMaxRounds) std::abort();
  (void)platform::toText(*j);
}

void readBody(int16_t type, platform::ByteArray& body) {
  switch (type) {
    case P::MATCH_FOUND:
      (void)P::readMatchFound(body);
      break;
    case P::BATTLE_START:
    case P::RE_ENTRY:
      checkPayload(body);
      break;
    case P::ROUND_DATA:
      (void)ChatUtil::readString(body);
      checkPayload(body);
      break;
    case P::PLAYER_PLAYED:
    case P::PLAYER_STATE_PUSH:
      (void)ChatUtil::readString(body);
      (void)body.readShort();
      break;
    case P::CHAT_PUSH:
      for (int i = 0; i < 3; ++i) (void)ChatUtil::readString(body);
      break;
    default:
      (void)body.readInt();
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool capped = [] {
    platform::Settings::instance().set(P::MAX_INFLATED_SETTING, std::to_string(1 << 20));
    platform::Settings::instance().set("socket_max_frame_bytes", std::to_string(64 * 1024));
    return true;
  }();
  (void)capped;
  if (size < 2) return 0;
  constexpr int32_t kCap = 64 * 1024;
  ria::SocketFrameDecoder d;
  // The first byte cuts the stream into slices of 1 to 256 bytes.
  const size_t slice = 1 + data[0];
  ++data;
  --size;
  for (size_t at = 0; at < size; at += slice) {
    const size_t n = slice < size - at ? slice : size - at;
    d.append(data + at, n);
    for (;;) {
      auto r = d.next();
      if (r.status == ria::SocketFrameDecoder::Status::NeedMore) break;
      if (r.status == ria::SocketFrameDecoder::Status::Malformed) {
        if (d.buffered() != 0) std::abort();
        d.clear();
        break;
      }
      if (r.frame.len > kCap) std::abort();
      readBody(r.frame.type, r.frame.message);
    }
    if (d.buffered() > static_cast<size_t>(kCap) + 4 + slice) std::abort();
  }
  // The body readers alone, on the whole input.
  platform::ByteArray body(data, size);
  body.setEndian(platform::ByteArray::Endian::Little);
  checkPayload(body);
  return 0;
}
