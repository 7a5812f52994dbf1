// Arbitrary bytes as a cached raw picture file: no crash, no huge
// allocation, and whatever decodes encodes back to the same bytes' size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/display/BitmapData.h"
#include "ria/utils/managers/FileCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::Bytes bytes(data, data + size);
  auto picture = ria::FileCache::ByteArrayToBitmapData(bytes);
  if (!picture) {
    if (bytes.size() != size) std::abort();  // a refused buffer is left as it was
    return 0;
  }
  auto again = ria::FileCache::BitmapDataToByteArray(*picture);
  if (!again || again->size() != size) std::abort();
  return 0;
}
