#pragma once
// PNG files as a hostile server makes them: a few megabytes that take a
// decoder that reads everything seconds or minutes (text chunks of
// compressed zeros, pixel data inflating to gigabytes), built in memory,
// and a count of what zlib inflates to see what a decoder did with them.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// One chunk: length, type, data and checksum.
std::string pngChunk(const std::string& type, const std::string& data);
// The signature and header chunk of a picture (colour 2: RGB, 6: RGBA).
std::string pngStart(uint32_t width, uint32_t height, int colourType = 2, int depth = 8, int interlace = 0);
std::string pngEnd();
// `raw` deflated into one zlib stream.
std::string zlibOf(const std::string& raw);
// A zlib stream of `raw` followed by `zeroMiB` mebibytes of zeros: one
// flushed block of a mebibyte repeated, about a kilobyte a mebibyte.
std::string zlibOfTrailingZeros(const std::string& raw, uint64_t zeroMiB);

// The rows of the 16 by 16 RGB picture the hostile files hold, each row
// with its filter byte, and that picture as a plain file.
std::string plainRows();
std::string plainPng();

struct HostilePng {
  std::string what;
  std::string bytes;
  bool decodes;  // to plainPng()'s picture; otherwise refused as damaged
};
// Each within the picture cache's 4 MiB.
std::vector<HostilePng> hostilePngs();

// What zlib has inflated in this process so far, in bytes: a wrapper
// around zlib's inflate, which the libraries' calls reach as well.
uint64_t inflatedBytes();
// The most the picture decoder inflates for plainPng()'s picture, as it
// stops at the last row: the rows themselves, and what the one kilobyte of
// compressed data it reads at a time can hold at deflate's greatest ratio.
constexpr uint64_t kMostInflatedForRows = 16 * (1 + 16 * 3) + 1024 * 1032;

}  // namespace testsupport
