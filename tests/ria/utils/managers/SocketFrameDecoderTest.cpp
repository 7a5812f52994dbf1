/*
 * Drives the decoder with hand-built byte streams and checks which frames come out, when they come
 * out and what stays buffered. Two helpers write the wire bytes, and feed() appends them slice by
 * slice, calling next() until it stops answering Frame. The tests cover split and joined frames,
 * lengths outside the accepted range, the largest frame and a cap read from the settings. A
 * decoder keeps its partial input and its failed state between calls, so the order of append, next
 * and clear matters throughout.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Settings.h"
#include "ria/utils/managers/SocketFrameDecoder.h"

using ria::SocketFrameDecoder;

namespace {

// A frame as the servers write it: length (2 + body), id, body.
std::string frame(int16_t id, const std::string& body) {
  // The length counts the two id bytes but not its own four, and both numbers go out low byte
  // first. frame(4001, four bytes) has length 6 and starts 06 00 00 00 a1 0f, ten bytes in all.
  std::string out;
  uint32_t len = static_cast<uint32_t>(body.size() + 2);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(len >> (8 * i)));
  out.push_back(static_cast<char>(id & 0xff));
  out.push_back(static_cast<char>((id >> 8) & 0xff));
  return out + body;
}

// Writes a length with nothing behind it, negative ones included. The cast to unsigned comes
// before the shift so that the bits move as a plain pattern: -1 becomes four 0xff bytes.
std::string lengthOnly(int32_t len) {
  std::string out;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(static_cast<uint32_t>(len) >> (8 * i)));
  return out;
}

// A copy of what one frame held, so results from several feed() calls can be collected and
// compared after the decoder has moved on.
struct Seen {
  int16_t type;
  int32_t len;
  std::string body;
};

// Feeds the stream in the given slices and drains after each one.
std::vector<Seen> feed(SocketFrameDecoder& d, const std::string& stream, const std::vector<size_t>& slices) {
  std::vector<Seen> out;
  size_t at = 0;
  for (size_t n : slices) {
    // The slices are not checked against the stream, so their sum must not exceed its size. Bytes
    // beyond the last slice are never appended.
    d.append(reinterpret_cast<const uint8_t*>(stream.data() + at), n);
    at += n;
    for (;;) {
      auto r = d.next();
      // NeedMore and Malformed both end the drain here. A caller that has to tell them apart must
      // ask the decoder itself.
      if (r.status != SocketFrameDecoder::Status::Frame) break;
      out.push_back({r.frame.type, r.frame.len, platform::toString(r.frame.message.bytes())});
    }
  }
  return out;
}

}  // namespace

TEST(SocketFrameDecoder, FramesComeOutWholeHoweverTheBytesArrive) {
  // The three frames take 6, 10 and 11 bytes, 27 in all. The slice sizes below are cut against
  // these numbers.
  const std::string a = frame(5003, "");
  const std::string b = frame(4001, std::string("\x01\x00\x00\x00", 4));
  const std::string c = frame(-2, "hello");
  const std::string all = a + b + c;
  struct Case {
    const char* what;
    std::vector<size_t> slices;
    std::vector<size_t> framesAfterEachSlice;
  };
  // Second row: 4 bytes hold just the first length, 2 more complete frame a, and the other 21
  // bring b and c. Last row: after 4 + 5 bytes, a is out and 3 bytes of b's length are waiting, so
  // the count is 1.
  const Case cases[] = {
      {"all at once", {all.size()}, {3}},
      {"length then the rest", {4, 2, all.size() - 6}, {0, 1, 3}},
      {"two and a half, then the rest", {a.size() + b.size() + 3, c.size() - 3}, {2, 3}},
      {"exactly four bytes, then five", {4, 5, all.size() - 9}, {0, 1, 3}},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.what);
    SocketFrameDecoder d;
    std::vector<Seen> seen;
    size_t at = 0;
    for (size_t i = 0; i < cs.slices.size(); ++i) {
      // One slice for each call, on the same decoder, makes the frame count visible after each
      // step. The substring starts at the bytes not yet fed, because feed() counts from the front
      // of what it is given.
      auto more = feed(d, all.substr(at), {cs.slices[i]});
      at += cs.slices[i];
      seen.insert(seen.end(), more.begin(), more.end());
      EXPECT_EQ(seen.size(), cs.framesAfterEachSlice[i]) << "after slice " << i;
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].type, 5003);
    EXPECT_EQ(seen[0].len, 2);
    EXPECT_EQ(seen[0].body, "");
    EXPECT_EQ(seen[1].type, 4001);
    EXPECT_EQ(seen[1].len, 6);
    EXPECT_EQ(seen[2].type, -2);
    EXPECT_EQ(seen[2].body, "hello");
    EXPECT_EQ(d.buffered(), 0u);
  }
}

TEST(SocketFrameDecoder, ByteByByteKeepsTheRestAndReadsTheBodyLittleEndian) {
  std::string stream = frame(4008, std::string("\x2a\x00\x00\x00\x07\x00", 6)) + frame(4006, "x");
  SocketFrameDecoder d;
  // The frames take 12 and 7 bytes. Leaving out the last 3 of 19 feeds 16 single bytes: the whole
  // first frame and the 4 length bytes of the second.
  std::vector<size_t> ones(stream.size() - 3, 1);
  auto seen = feed(d, stream, ones);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(d.buffered(), 4u) << "the second frame's first bytes are kept";

  SocketFrameDecoder again;
  again.append(reinterpret_cast<const uint8_t*>(stream.data()), stream.size());
  auto r = again.next();
  ASSERT_EQ(r.status, SocketFrameDecoder::Status::Frame);
  // The id has already been consumed, so the message starts at its body: 2a 00 00 00 reads as 42
  // and 07 00 as 7.
  EXPECT_EQ(r.frame.message.position(), 0u);
  EXPECT_EQ(r.frame.message.readInt(), 42);
  EXPECT_EQ(r.frame.message.readShort(), 7);
  EXPECT_TRUE(r.frame.message.ok());
}

TEST(SocketFrameDecoder, BadLengthsFailAtOnceAndKeepNothing) {
  // Lengths below 2 cannot even hold the id. The smallest int is written as a subtraction because
  // 2147483648 does not fit an int before the minus is applied.
  const int32_t bad[] = {0, 1, -1, -2147483647 - 1, SocketFrameDecoder::kMaxLength + 1, 0x7fffffff};
  for (int32_t len : bad) {
    SCOPED_TRACE(len);
    SocketFrameDecoder d;
    // A good frame first: it still comes out.
    std::string stream = frame(1, "ok") + lengthOnly(len) + std::string(64, 'z');
    d.append(reinterpret_cast<const uint8_t*>(stream.data()), stream.size());
    EXPECT_EQ(d.next().status, SocketFrameDecoder::Status::Frame);
    auto r = d.next();
    EXPECT_EQ(r.status, SocketFrameDecoder::Status::Malformed);
    EXPECT_NE(r.error.find("bad frame length"), std::string::npos);
    EXPECT_TRUE(d.failed());
    EXPECT_EQ(d.buffered(), 0u);
    // Nothing more is taken until the decoder is cleared.
    d.append(reinterpret_cast<const uint8_t*>(stream.data()), stream.size());
    EXPECT_EQ(d.buffered(), 0u);
    EXPECT_EQ(d.next().status, SocketFrameDecoder::Status::Malformed);
    d.clear();
    d.append(reinterpret_cast<const uint8_t*>(stream.data()), stream.size());
    EXPECT_EQ(d.next().status, SocketFrameDecoder::Status::Frame);
  }
}

TEST(SocketFrameDecoder, TheLargestFrameIsWaitedForAndDelivered) {
  SocketFrameDecoder d;
  // Six bytes: the length and the id. The length is exactly at the limit, so the answer must be
  // NeedMore and not Malformed.
  std::string head = lengthOnly(SocketFrameDecoder::kMaxLength) + std::string("\x05\x00", 2);
  d.append(reinterpret_cast<const uint8_t*>(head.data()), head.size());
  EXPECT_EQ(d.next().status, SocketFrameDecoder::Status::NeedMore);
  // Two less than the length, which already counted the id.
  std::string body(SocketFrameDecoder::kMaxLength - 2, 'b');
  d.append(reinterpret_cast<const uint8_t*>(body.data()), body.size());
  auto r = d.next();
  ASSERT_EQ(r.status, SocketFrameDecoder::Status::Frame);
  EXPECT_EQ(r.frame.type, 5);
  EXPECT_EQ(r.frame.message.length(), body.size());
  EXPECT_EQ(d.buffered(), 0u);
}

TEST(SocketFrameDecoderCapTest, TheCapIsASettingAndALengthAboveItIsMalformed) {
  auto& settings = platform::Settings::instance();
  // The cap a setting gives: the longest length still taken.
  auto capOf = [&](const char* value) {
    settings.set("socket_max_frame_bytes", value);
    int32_t taken = 0;
    // The lengths rise and the loop stops at the first one refused, so the result is the largest
    // accepted. With "16", 2 and 16 pass and 17 is refused, giving 16. Each length gets a fresh
    // decoder, since earlier headers would otherwise still be buffered.
    for (int32_t len : {2, 16, 17, SocketFrameDecoder::kMaxLength, SocketFrameDecoder::kMaxLength + 1}) {
      SocketFrameDecoder d;
      const std::string head = lengthOnly(len);
      d.append(reinterpret_cast<const uint8_t*>(head.data()), head.size());
      if (d.next().status == SocketFrameDecoder::Status::Malformed) break;
      taken = len;
    }
    return taken;
  };
  EXPECT_EQ(capOf("16"), 16);
  EXPECT_EQ(capOf("2"), 2);
  // One value too small to hold an id, one that is no number and one too large for 32 bits.
  for (const char* fallback : {"1", "nonsense", "99999999999"})
    EXPECT_EQ(capOf(fallback), SocketFrameDecoder::kMaxLength) << fallback << " falls back to the built-in cap";

  settings.set("socket_max_frame_bytes", "16");
  SocketFrameDecoder d;
  // 14 body bytes and 2 id bytes make a length of exactly 16.
  const std::string ok = frame(7, std::string(14, 'x'));
  d.append(reinterpret_cast<const uint8_t*>(ok.data()), ok.size());
  EXPECT_EQ(d.next().status, SocketFrameDecoder::Status::Frame) << "16 is within the cap";
  const std::string over = lengthOnly(17);
  d.append(reinterpret_cast<const uint8_t*>(over.data()), over.size());
  EXPECT_EQ(d.next().status, SocketFrameDecoder::Status::Malformed) << "17 is not, and is not waited for";
  EXPECT_EQ(d.buffered(), 0u);
  // The settings object is shared, so a cap left behind would reach decoders in later tests.
  settings.erase("socket_max_frame_bytes");
}
