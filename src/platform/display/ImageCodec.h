#pragma once
#include <memory>
#include <string>

namespace platform {

class BitmapData;

// Decodes PNG or JPEG bytes (recognised by their signature); nullptr when
// the bytes are neither, are damaged, or describe an absurd size.
std::shared_ptr<BitmapData> decodeImage(const std::string& bytes);

}  // namespace platform
