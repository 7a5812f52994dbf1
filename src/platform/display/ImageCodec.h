#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class BitmapData;

// The largest picture the client decodes: 4096 pixels a side and 32 MB
// of pixels (four bytes each), so that no picture a server sends can take
// more memory than that.
constexpr uint32_t kMaxImageSide = 4096;
constexpr uint64_t kMaxImageBytes = uint64_t{32} << 20;

// Whether a picture of this size may be decoded (or kept).
bool imageSizeAllowed(uint32_t width, uint32_t height, uint32_t maxSide = kMaxImageSide);

// Decodes PNG or JPEG bytes (recognised by their signature); nullptr when
// the bytes are neither, are damaged or cut short, or describe a picture
// above the limits (or wider or taller than maxSide), which is refused from
// its header with one log line, before anything is allocated or decoded.
// A PNG is read only as far as its last row: text and every other chunk
// the pixels do not need are passed over uninflated, and pixel data past
// the last row is not inflated, so a file a few megabytes long that
// inflates to gigabytes decodes as fast as its rows; one cut short, or with
// a damaged header, palette, pixel or end chunk anywhere, is damaged.
// A progressive JPEG whose scans are out of order, or of more scans than
// any encoder writes, is damaged too: decoding stops at that scan.
// A JPEG gives an opaque picture, a PNG a transparent one unless the PNG
// has no alpha.
std::shared_ptr<BitmapData> decodeImage(const std::string& bytes, uint32_t maxSide = kMaxImageSide);

}  // namespace platform
