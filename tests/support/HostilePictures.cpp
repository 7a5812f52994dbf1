/*
 * Builds PNG files in memory whose few megabytes expand to far more work for a decoder, and counts
 * what zlib inflates while they are decoded. Chunks are assembled from a type and data, repeated
 * or split to fill the size cap, and joined between a common start and end around the same small
 * picture. The multi-gigabyte streams are put together from one compressed block, so neither the
 * zeros nor their checksum are ever produced in full. The inflate() at the end stands in front of
 * zlib's own and adds each call's output to a process-wide counter, which inflatedBytes() reads.
 */
#include "support/HostilePictures.h"

#include <dlfcn.h>
#include <zlib.h>

#include <atomic>
#include <cstdlib>

namespace testsupport {

namespace {

// Atomic because decoders on several threads may inflate at the same time.
std::atomic<uint64_t> inflated{0};

// PNG and zlib store numbers with the highest byte first: 13, the length of an IHDR, becomes 0, 0,
// 0, 13.
std::string bigEndian32(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

// The picture cache's cap on a file.
constexpr size_t kCap = size_t{4} << 20;

// As many copies of a chunk as fit in `room` bytes.
std::string flood(const std::string& chunk, size_t room) {
  // Only whole chunks are added: a chunk of 3 bytes in a room of 10 gives 9 bytes. The chunk must
  // not be empty, or the loop would never end.
  std::string out;
  while (out.size() + chunk.size() <= room) out += chunk;
  return out;
}

// A stream cut into pixel-data chunks of `piece` bytes.
std::string idatChunks(const std::string& stream, size_t piece) {
  std::string out;
  // substr() shortens the last piece: 20000 bytes in pieces of 8192 give chunks of 8192, 8192 and
  // 3616.
  for (size_t at = 0; at < stream.size(); at += piece) out += pngChunk("IDAT", stream.substr(at, piece));
  return out;
}

std::string noise(size_t n) {
  std::string out(n, '\0');
  // A fixed seed gives the same bytes on each run. The top byte is used because the low bits of
  // such a generator repeat after short cycles.
  uint32_t x = 12345;
  for (char& c : out) {
    x = x * 1103515245u + 12345u;
    c = char(x >> 24);
  }
  return out;
}

}  // namespace

std::string pngChunk(const std::string& type, const std::string& data) {
  // The checksum covers type and data but not the length in front of them.
  const std::string body = type + data;
  const auto crc =
      uint32_t(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(body.data()), uInt(body.size())));
  return bigEndian32(uint32_t(data.size())) + body + bigEndian32(crc);
}

std::string pngStart(uint32_t width, uint32_t height, int colourType, int depth, int interlace) {
  // Thirteen bytes: two sizes of four, then depth, colour type, compression method, filter method
  // and interlace.
  const std::string header =
      bigEndian32(width) + bigEndian32(height) + std::string{char(depth), char(colourType), 0, 0, char(interlace)};
  return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header);
}

std::string pngEnd() { return pngChunk("IEND", ""); }

std::string zlibOf(const std::string& raw) {
  // compressBound() is the worst case, so the buffer is large enough; compress2() then sets size
  // to what was really used.
  uLongf size = compressBound(uLong(raw.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                uLong(raw.size()), 9) != Z_OK)
    std::abort();
  out.resize(size);
  return out;
}

std::string zlibOfTrailingZeros(const std::string& raw, uint64_t zeroMiB) {
  z_stream z{};
  if (deflateInit(&z, 9) != Z_OK) std::abort();
  std::string out;
  const auto pass = [&](const std::string& in, int flush) {
    std::string piece(deflateBound(&z, uLong(in.size())) + 64, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = uInt(in.size());
    z.next_out = reinterpret_cast<Bytef*>(piece.data());
    z.avail_out = uInt(piece.size());
    // Each pass has to take its whole input in one call; leftover input aborts, as the pieces are
    // joined on the assumption that they are complete.
    if (deflate(&z, flush) == Z_STREAM_ERROR || z.avail_in != 0) std::abort();
    piece.resize(piece.size() - z.avail_out);
    return piece;
  };
  out += pass(raw, Z_FULL_FLUSH);
  // After a full flush nothing refers back past it, so one mebibyte's block
  // stands for every one.
  const std::string mebibyte(size_t{1} << 20, '\0');
  const std::string block = zeroMiB > 0 ? pass(mebibyte, Z_FULL_FLUSH) : std::string();
  // Compresses a second mebibyte to prove that the block really comes out the same before it is
  // repeated thousands of times.
  if (zeroMiB > 1 && pass(mebibyte, Z_FULL_FLUSH) != block) std::abort();
  for (uint64_t i = 0; i < zeroMiB; ++i) out += block;
  // Holds the closing block and the four checksum bytes at its end, which cover only raw and the
  // one or two mebibytes passed in above.
  std::string last = pass("", Z_FINISH);
  deflateEnd(&z);
  // The checksum of what the stream holds, in place of that of what this
  // deflater saw.
  uLong sum = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(raw.data()), uInt(raw.size()));
  const uLong ofMebibyte =
      adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(mebibyte.data()), uInt(mebibyte.size()));
  // Combining needs just the two checksums and the length of the second part, so 3072 mebibytes
  // cost 3072 short steps.
  for (uint64_t i = 0; i < zeroMiB; ++i) sum = adler32_combine(sum, ofMebibyte, z_off_t{1} << 20);
  last.replace(last.size() - 4, 4, bigEndian32(uint32_t(sum)));
  return out + last;
}

std::string plainRows() {
  std::string rows;
  for (int y = 0; y < 16; ++y) {
    // Filter type 0 means that the row's bytes are stored as they are. With it a row has 1 + 16 *
    // 3 = 49 bytes, and the picture 784; the pixel at x 3, y 2 is 48, 32, 128.
    rows += '\0';
    for (int x = 0; x < 16; ++x) rows += std::string{char(x * 16), char(y * 16), char(0x80)};
  }
  return rows;
}

std::string plainPng() { return pngStart(16, 16) + pngChunk("IDAT", zlibOf(plainRows())) + pngEnd(); }

std::vector<HostilePng> hostilePngs() {
  const std::string start = pngStart(16, 16), pixels = pngChunk("IDAT", zlibOf(plainRows())), end = pngEnd();
  // What the cap leaves after the parts each flooded file needs, so that the file as a whole stays
  // within it.
  const size_t room = kCap - start.size() - pixels.size() - end.size();
  // Text chunks of eight mebibytes of zeros each, some eight kilobytes.
  const std::string zeros = zlibOfTrailingZeros("", 8);
  // The explicit lengths keep the zero bytes inside the literals, which would otherwise end the
  // string at the first one. Here they are the keyword's end and the compression method.
  const std::string compressedText = pngChunk("zTXt", std::string("Comment\0\0", 9) + zeros);
  // After the keyword come the flag for compressed text, the method, and an empty language tag and
  // translated keyword, each ended by a zero.
  const std::string internationalText = pngChunk("iTXt", std::string("Comment\0\1\0\0\0", 12) + zeros);
  const std::string plainText = pngChunk("tEXt", std::string("Comment\0", 8) + std::string(size_t{1} << 19, 'a'));
  // The small first letter marks a chunk as ancillary, one a decoder may skip without knowing it;
  // the capital in QUUX below marks a critical one.
  const std::string unknown = pngChunk("prVt", noise(size_t{1} << 19));
  // The rows and three gibibytes of zeros in one stream.
  const std::string gigabytes = zlibOfTrailingZeros(plainRows(), 3072);
  const std::string stray = pngChunk("IDAT", noise(size_t{1} << 16));
  std::string damagedStray = stray;
  // Flips one bit in the last checksum byte, so length and data stay intact and only the check
  // fails.
  damagedStray[damagedStray.size() - 1] ^= 1;
  return {
      {"compressed text before the pixels", start + flood(compressedText, room) + pixels + end, true},
      {"international text before the pixels", start + flood(internationalText, room) + pixels + end, true},
      {"compressed text after the pixels", start + pixels + flood(compressedText, room) + end, true},
      {"plain text", start + flood(plainText, room) + pixels + end, true},
      {"chunks of no known kind", start + flood(unknown, room) + pixels + end, true},
      {"pixels inflating to 3 GiB", start + pngChunk("IDAT", gigabytes) + end, true},
      {"pixels inflating to 3 GiB in chunks of 8 KiB", start + idatChunks(gigabytes, 8192) + end, true},
      {"the rows, then chunks of stray data", start + pixels + flood(stray, room) + end, true},
      {"the rows, then a damaged chunk", start + pixels + stray + damagedStray + end, false},
      {"the rows, then a critical chunk of no known kind", start + pixels + pngChunk("QUUX", "") + end, false},
      {"pixels inflating to 3 GiB, with no end", start + pngChunk("IDAT", gigabytes), false},
  };
}

uint64_t inflatedBytes() { return inflated.load(); }

}  // namespace testsupport

// Every call of zlib's inflate in a test program that uses the count comes
// here first: the executable's definition is the one the libraries bind to.
extern "C" int inflate(z_streamp strm, int flush) {
  using Inflate = int (*)(z_streamp, int);
  // RTLD_NEXT finds the definition after this one in the search order, zlib's own; a plain lookup
  // by name could return this function and recurse.
  static const auto real = reinterpret_cast<Inflate>(dlsym(RTLD_NEXT, "inflate"));
  if (!real) std::abort();
  // zlib lowers avail_out by what it writes, so 32768 before and 30000 after adds 2768 bytes.
  const uInt room = strm ? strm->avail_out : 0;
  const int result = real(strm, flush);
  if (strm) testsupport::inflated += room - strm->avail_out;
  return result;
}
