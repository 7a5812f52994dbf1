// Arbitrary bytes through the picture decoder (PNG and JPEG), and through
// the shared cache of pictures answers name, which keeps a picture decoded
// at no more than the size it is shown at.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/display/BitmapData.h"
#include "ria/utils/managers/PictureCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  auto bd = platform::BitmapData::decode(bytes);
  if (bd) (void)bd->getPixel32(0, 0);
  static const ria::PictureCache::Folder shown = [] {
    ria::PictureCache::Folder f;
    f.name = "fuzz/";
    f.shownWidth = 70;
    f.shownHeight = 50;
    return f;
  }();
  if (auto kept = ria::PictureCache::decode(shown, "picture", bytes)) {
    if (kept->width() > shown.shownWidth || kept->height() > shown.shownHeight) __builtin_trap();
    (void)kept->getPixel32(kept->width() - 1, kept->height() - 1);
  }
  return 0;
}
