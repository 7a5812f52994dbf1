// Arbitrary bytes through the picture decoder (PNG and JPEG).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/display/BitmapData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  auto bd = platform::BitmapData::decode(bytes);
  if (bd) (void)bd->getPixel32(0, 0);
  return 0;
}
