#pragma once
#include <memory>
#include <string>

namespace platform {

class BitmapData;

// Decodes PNG or JPEG bytes (recognised by their signature); nullptr when
// the bytes are neither, are damaged or cut short, or describe a picture
// wider or taller than 8191 pixels (refused before anything is allocated).
// A JPEG gives an opaque picture, a PNG a transparent one unless the PNG
// has no alpha.
std::shared_ptr<BitmapData> decodeImage(const std::string& bytes);

}  // namespace platform
