/*
 * Checks compression and decompression in the zlib format and as raw deflate. Inputs are packed
 * and unpacked again, a stream made by zlib itself is read, and damaged or cut streams must fail
 * with a fitting message. The last test checks the cap on output size, both a given one and the
 * default. Two helpers make the data: one gives repeatable noise, the other a small stream that
 * inflates to a huge size.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/codec/Zlib.h"

using namespace platform;

namespace {

// A linear congruential generator with a fixed seed: the same bytes on every run, yet hard to
// compress. The uint32_t wraps around by design, and the top byte is taken because the low bits of
// such a generator repeat quickly.
Bytes patterned(size_t size) {
  Bytes b(size);
  uint32_t x = 12345;
  for (auto& v : b) v = static_cast<uint8_t>((x = x * 1103515245 + 12345) >> 24);
  return b;
}

// Streams total zero bytes through deflate without ever holding them: a
// small buffer that inflates far past any sane size.
Bytes zeroBomb(size_t total) {
  // Zeroed fields, among them null allocator pointers, make zlib use its own allocator.
  z_stream zs{};
  deflateInit(&zs, 9);
  Bytes zeros(1 << 20, 0), out;
  uint8_t buffer[16384];
  for (size_t fed = 0;;) {
    // The last piece may be shorter than the buffer; 65 MiB goes in as 65 pieces of 1 MiB.
    size_t take = std::min(zeros.size(), total - fed);
    zs.next_in = zeros.data();
    zs.avail_in = static_cast<uInt>(take);
    fed += take;
    // Z_FINISH may come only with the last piece, since it ends the stream.
    int flush = fed == total ? Z_FINISH : Z_NO_FLUSH;
    int rc;
    // A full output buffer means deflate may have more to give, so it is called again until room
    // is left over. Only then is the piece used up and next_in free to be set anew.
    do {
      zs.next_out = buffer;
      zs.avail_out = sizeof buffer;
      rc = deflate(&zs, flush);
      out.insert(out.end(), buffer, buffer + sizeof buffer - zs.avail_out);
    } while (zs.avail_out == 0);
    // Z_STREAM_END can come only after Z_FINISH, so this is the loop's one way out.
    if (rc == Z_STREAM_END) break;
  }
  deflateEnd(&zs);
  return out;
}

}  // namespace

TEST(Zlib, RoundTripsInBothFormats) {
  const std::vector<Bytes> inputs = {{}, toBytes("a"), toBytes(std::string(10000, 'x')), patterned(3 << 20)};
  for (const Bytes& input : inputs) {
    SCOPED_TRACE(input.size());
    auto packed = Zlib::compress(input);
    ASSERT_TRUE(packed.ok()) << packed.error();
    // The zlib format: deflate method, 32K window, header checksum.
    ASSERT_GE(packed->size(), 2u);
    EXPECT_EQ((*packed)[0], 0x78);
    // The first two bytes, read as one big-endian number, must divide by 31: 0x789c is 30876, or
    // 31 * 996.
    EXPECT_EQ((((*packed)[0] << 8) | (*packed)[1]) % 31, 0);
    auto back = Zlib::uncompress(*packed);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(*back, input);

    // Raw deflate has neither header nor checksum, so it needs its own pair of calls.
    auto raw = Zlib::deflateRaw(input, 1);
    ASSERT_TRUE(raw.ok()) << raw.error();
    auto rawBack = Zlib::inflateRaw(*raw);
    ASSERT_TRUE(rawBack.ok()) << rawBack.error();
    EXPECT_EQ(*rawBack, input);
  }
}

TEST(Zlib, ReadsDataMadeElsewhere) {
  // "hello" as zlib's compress() writes it at the default level.
  const Bytes hello = {0x78, 0x9c, 0xcb, 0x48, 0xcd, 0xc9, 0xc9, 0x07, 0x00, 0x06, 0x2c, 0x02, 0x15};
  auto out = Zlib::uncompress(hello);
  ASSERT_TRUE(out.ok()) << out.error();
  EXPECT_EQ(toString(*out), "hello");
  // Bytes after a complete stream are ignored, as zlib's uncompress does.
  Bytes padded = hello;
  padded.insert(padded.end(), {0, 0, 0});
  EXPECT_EQ(toString(Zlib::uncompress(padded).value()), "hello");
}

TEST(Zlib, BadInputGivesAnError) {
  Bytes good = Zlib::compress(patterned(5000)).value();
  Bytes badCheck = good;
  // The last byte belongs to the Adler-32 checksum, so the body still inflates and only the final
  // comparison fails.
  badCheck.back() ^= 0xff;
  Bytes badBody = good;
  // Starts past the two header bytes, so the header stays valid and the fault is met in the
  // deflate data.
  for (size_t i = 10; i < 40; ++i) badBody[i] = 0xff;
  const struct {
    const char* what;
    Bytes input;
    const char* expected;
  } cases[] = {
      {"empty", {}, "empty"},
      {"not compressed", toBytes("plain text, not zlib"), "corrupt"},
      {"header only", Bytes(good.begin(), good.begin() + 2), "truncated"},
      {"cut short", Bytes(good.begin(), good.end() - 10), "truncated"},
      {"checksum wrong", badCheck, "corrupt"},
      {"body damaged", badBody, "corrupt"},
      {"raw deflate where zlib is wanted", Zlib::deflateRaw(patterned(100)).value(), "corrupt"},
  };
  for (const auto& c : cases) {
    auto out = Zlib::uncompress(c.input);
    EXPECT_FALSE(out.ok()) << c.what;
    EXPECT_NE(out.error().find(c.expected), std::string::npos) << c.what << ": " << out.error();
    // A failed result still holds an empty Bytes; no partly inflated data is handed out.
    EXPECT_TRUE(out->empty()) << c.what;
  }
  // Ten bytes from behind the zlib header are the start of a raw stream without its end. Level 12
  // lies above zlib's highest, 9.
  EXPECT_FALSE(Zlib::inflateRaw(Bytes(good.begin() + 2, good.begin() + 12)).ok());
  EXPECT_FALSE(Zlib::compress(toBytes("x"), 12).ok());
}

TEST(Zlib, OutputIsCappedAgainstBombs) {
  Bytes thousand = Zlib::compress(Bytes(1000, 7)).value();
  // The limit is inclusive: 1000 bytes pass under a limit of 1000 and fail under 999.
  EXPECT_TRUE(Zlib::uncompress(thousand, 1000).ok());
  auto over = Zlib::uncompress(thousand, 999);
  EXPECT_FALSE(over.ok());
  EXPECT_NE(over.error().find("limit"), std::string::npos) << over.error();
  EXPECT_FALSE(Zlib::inflateRaw(Zlib::deflateRaw(Bytes(1000, 7)).value(), 999).ok());

  // 65 MiB of zeros is about 65 KiB compressed; the default cap stops it.
  Bytes bomb = zeroBomb(size_t{65} << 20);
  // Shows that the packed input is small, so the refusal below is about the size of the output.
  ASSERT_LT(bomb.size(), 200u * 1024);
  auto out = Zlib::uncompress(bomb);
  EXPECT_FALSE(out.ok());
  EXPECT_NE(out.error().find("limit"), std::string::npos) << out.error();
}
