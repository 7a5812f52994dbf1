/*
 * Exercises a growable byte buffer whose reads and writes share one position and one byte order.
 * Writes leave the position behind what they wrote, so a test rewinds or sets it before reading
 * the same buffer back. A read or write that cannot be done in full sets an error that stays until
 * it is cleared, while compression reports through its own result. The tests compare raw bytes as
 * well as values, so a mistake made alike in reading and writing still shows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/codec/ByteArray.h"

using namespace platform;
using Endian = ByteArray::Endian;

TEST(ByteArray, BigEndianByDefaultAndSwitchable) {
  ByteArray b;
  EXPECT_EQ(b.endian(), Endian::Big);
  b.writeInt(0x01020304);
  b.writeShort(0x0506);
  b.writeDouble(1.0);
  EXPECT_EQ(b.bytes(), (Bytes{1, 2, 3, 4, 5, 6, 0x3f, 0xf0, 0, 0, 0, 0, 0, 0}));

  ByteArray l;
  l.setEndian(Endian::Little);
  l.writeInt(0x01020304);
  l.writeShort(0x0506);
  l.writeFloat(1.0f);
  // The 16-bit length prefix follows the chosen byte order too: two bytes of text give 2, 0 here,
  // not 0, 2.
  l.writeUTF("hi");
  EXPECT_EQ(l.bytes(), (Bytes{4, 3, 2, 1, 6, 5, 0, 0, 0x80, 0x3f, 2, 0, 'h', 'i'}));

  // The same bytes read the other way round.
  ByteArray r(Bytes{1, 2, 3, 4});
  r.setEndian(Endian::Little);
  EXPECT_EQ(r.readUnsignedInt(), 0x04030201u);
}

TEST(ByteArray, EveryKindRoundTripsInBothOrders) {
  for (Endian e : {Endian::Big, Endian::Little}) {
    ByteArray b;
    b.setEndian(e);
    b.writeBoolean(true);
    b.writeByte(-2);
    b.writeByte(0x1ff);  // only the low 8 bits
    b.writeShort(-12345);
    b.writeShort(0x12345);  // only the low 16 bits
    b.writeInt(std::numeric_limits<int32_t>::min());
    b.writeUnsignedInt(0xfedcba98u);
    b.writeFloat(-1.5f);
    b.writeDouble(3.141592653589793);
    b.writeDouble(std::numeric_limits<double>::quiet_NaN());
    b.writeUTF("h\xc3\xa9llo \xe4\xb8\x96");
    b.writeUTFBytes("tail");
    b.writeBytes(Bytes{0, 255});
    EXPECT_EQ(b.position(), b.length());

    // The reads must come in the order of the writes, since the buffer keeps no type marks. Only
    // writeUTF stores a length; the text from writeUTFBytes needs its size, 4, from the reader.
    b.setPosition(0);
    EXPECT_TRUE(b.readBoolean());
    EXPECT_EQ(b.readByte(), -2);
    EXPECT_EQ(b.readUnsignedByte(), 0xff);
    EXPECT_EQ(b.readShort(), -12345);
    EXPECT_EQ(b.readUnsignedShort(), 0x2345);
    EXPECT_EQ(b.readInt(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(b.readUnsignedInt(), 0xfedcba98u);
    EXPECT_EQ(b.readFloat(), -1.5f);
    EXPECT_EQ(b.readDouble(), 3.141592653589793);
    // NaN is unequal even to itself, so EXPECT_EQ would fail on a correct round trip.
    EXPECT_TRUE(std::isnan(b.readDouble()));
    EXPECT_EQ(b.readUTF(), "h\xc3\xa9llo \xe4\xb8\x96");
    EXPECT_EQ(b.readUTFBytes(4), "tail");
    EXPECT_EQ(b.readBytes(2), (Bytes{0, 255}));
    EXPECT_EQ(b.bytesAvailable(), 0u);
    EXPECT_TRUE(b.ok()) << b.error();
  }
}

TEST(ByteArray, ReadingPastTheEndFailsSafely) {
  ByteArray b(Bytes{1, 2, 3});
  b.setPosition(1);
  // Two bytes are left at position 1 and four are asked for: the read gives 0 and does not move,
  // so the short read below still finds 2 and 3.
  EXPECT_EQ(b.readInt(), 0);
  EXPECT_FALSE(b.ok());
  EXPECT_NE(b.error().find("readInt of 4 bytes at position 1"), std::string::npos) << b.error();
  EXPECT_EQ(b.position(), 1u);
  // The flag stays, but reads that fit still work.
  EXPECT_EQ(b.readUnsignedShort(), 0x0203);
  EXPECT_FALSE(b.ok());
  EXPECT_EQ(b.readUnsignedByte(), 0);
  EXPECT_EQ(b.readDouble(), 0.0);
  EXPECT_EQ(b.readUTFBytes(1), "");
  EXPECT_TRUE(b.readBytes(1).empty());
  EXPECT_NE(b.error().find("readInt"), std::string::npos) << "the first failure is the one kept";
  b.clearError();
  EXPECT_TRUE(b.ok());

  // A length prefix promising more than is there fails as a whole.
  ByteArray u(Bytes{0, 9, 'a', 'b'});
  // The prefix promises nine bytes and two follow. The position returns to before the prefix, not
  // to just behind it.
  EXPECT_EQ(u.readUTF(), "");
  EXPECT_FALSE(u.ok());
  EXPECT_EQ(u.position(), 0u);

  // A position beyond the end reads nothing and writes fill the gap.
  ByteArray g(Bytes{7});
  g.setPosition(4);
  EXPECT_EQ(g.bytesAvailable(), 0u);
  EXPECT_FALSE(g.readBoolean());
  EXPECT_FALSE(g.ok());
  g.writeByte(9);
  EXPECT_EQ(g.bytes(), (Bytes{7, 0, 0, 0, 9}));

  ByteArray target;
  ByteArray source(Bytes{1, 2});
  // Three bytes are asked for and two are there. The error lands on the source, and the target
  // gets no partial copy.
  source.readBytes(target, 0, 3);
  EXPECT_FALSE(source.ok());
  EXPECT_EQ(target.length(), 0u);
}

TEST(ByteArray, LengthPositionAndClear) {
  ByteArray b(Bytes{1, 2, 3, 4, 5});
  b.setPosition(4);
  // Shortening pulls a position beyond the new end back to it, from 4 to 2; lengthening again
  // fills with zeros and does not bring the old 3 and 4 back.
  b.setLength(2);
  EXPECT_EQ(b.position(), 2u);
  b.setLength(4);
  EXPECT_EQ(b.bytes(), (Bytes{1, 2, 0, 0}));
  b.setPosition(1);
  b.writeShort(0x0909);  // overwrites in place
  EXPECT_EQ(b.bytes(), (Bytes{1, 9, 9, 0}));
  b.setEndian(Endian::Little);
  b.readBytes(0);
  b.setPosition(9);
  // Fails on purpose at position 9, so that clear() has an error as well as a position to reset.
  // The byte order is a setting and survives it.
  b.readByte();
  b.clear();
  EXPECT_EQ(b.length(), 0u);
  EXPECT_EQ(b.position(), 0u);
  EXPECT_TRUE(b.ok());
  EXPECT_EQ(b.endian(), Endian::Little);
  EXPECT_EQ(b.at(0), 0);
}

TEST(ByteArray, CopiesBetweenAndWithinBuffers) {
  ByteArray src(Bytes{1, 2, 3, 4});
  ByteArray dst;
  dst.writeBytes(src, 1, 2);
  EXPECT_EQ(dst.bytes(), (Bytes{2, 3}));
  // Without a count the copy runs from the offset to the source's end, here the single byte 4.
  dst.writeBytes(src, 3);
  EXPECT_EQ(dst.bytes(), (Bytes{2, 3, 4}));
  // Offset 5 lies beyond the four source bytes. The error is set on the buffer written to, and
  // must be cleared for the next check to prove anything.
  dst.writeBytes(src, 5);
  EXPECT_FALSE(dst.ok());
  dst.clearError();
  dst.writeBytes(src, 2, 3);
  EXPECT_FALSE(dst.ok());
  EXPECT_EQ(dst.length(), 3u);

  // Appending a buffer to itself reallocates it; the copy must come first.
  ByteArray self(Bytes(1000, 5));
  self.setPosition(self.length());
  self.writeBytes(self);
  EXPECT_EQ(self.bytes(), Bytes(2000, 5));

  src.setPosition(1);
  // The source stands at 1, so 2, 3, 4 are copied. The target holds three bytes, and the gap up to
  // offset 5 is filled with zeros.
  src.readBytes(dst, 5);  // all available, at offset 5
  EXPECT_EQ(dst.bytes(), (Bytes{2, 3, 4, 0, 0, 2, 3, 4}));
}

TEST(ByteArray, TextIsAlwaysValidUtf8) {
  // A stray continuation byte, a cut sequence, an overlong '/', a surrogate:
  // one replacement character each, the good text around them kept.
  ByteArray b(Bytes{'a', 0x80, 'b', 0xe4, 0xb8, 'c', 0xc0, 0xaf, 0xed, 0xa0, 0x80, 'd', 0xf0, 0x9f, 0x83, 0x8f});
  const std::string bad = "\xEF\xBF\xBD";
  EXPECT_EQ(b.readUTFBytes(b.length()), "a" + bad + "b" + bad + "c" + bad + bad + "d\xF0\x9F\x83\x8F");
  ByteArray bom(Bytes{0xef, 0xbb, 0xbf, 'o', 'k'});
  EXPECT_EQ(bom.toString(), "ok");

  ByteArray w;
  // A 16-bit prefix counts to 65535 at most. The longer text is refused whole, without even a
  // prefix written.
  w.writeUTF(std::string(70000, 'x'));
  EXPECT_FALSE(w.ok());
  EXPECT_EQ(w.length(), 0u);
}

TEST(ByteArray, CompressesInPlace) {
  ByteArray b;
  for (int i = 0; i < 500; ++i) b.writeUTFBytes("card ");
  Bytes original = b.bytes();
  ASSERT_TRUE(b.compress().ok());
  EXPECT_LT(b.length(), original.size());
  EXPECT_EQ(b.position(), b.length());
  // 0x78 is the usual first byte of a zlib stream, so compress() is seen to write that header.
  EXPECT_EQ(b.at(0), 0x78);
  ASSERT_TRUE(b.uncompress().ok());
  EXPECT_EQ(b.bytes(), original);
  EXPECT_EQ(b.position(), 0u);

  ASSERT_TRUE(b.deflate().ok());
  ASSERT_TRUE(b.inflate().ok());
  EXPECT_EQ(b.bytes(), original);

  // Over the cap or corrupt: the reason comes back and the bytes stay.
  ASSERT_TRUE(b.compress().ok());
  Bytes packed = b.bytes();
  // A successful uncompress would set the position to 0, so a 3 that is still there shows the
  // failure left it alone. The data unpacks to 2500 bytes, well over the cap of 100.
  b.setPosition(3);
  auto capped = b.uncompress(100);
  EXPECT_FALSE(capped.ok());
  EXPECT_EQ(b.bytes(), packed);
  EXPECT_EQ(b.position(), 3u);
  EXPECT_TRUE(b.ok()) << "a failed uncompress is not a failed read";
  ByteArray junk(toBytes("not compressed"));
  EXPECT_FALSE(junk.uncompress().ok());
  EXPECT_EQ(junk.toString(), "not compressed");
}
