#include "platform/display/ImageCodec.h"

#include <cairo.h>

#include <cstring>

#include "platform/display/BitmapData.h"

namespace platform {

namespace {
struct Reader {
  const std::string* bytes;
  size_t pos;
};

cairo_status_t readFrom(void* closure, unsigned char* data, unsigned int length) {
  auto* r = static_cast<Reader*>(closure);
  if (r->pos + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, r->bytes->data() + r->pos, length);
  r->pos += length;
  return CAIRO_STATUS_SUCCESS;
}
}  // namespace

std::shared_ptr<BitmapData> decodeImage(const std::string& bytes) {
  static const char pngSig[] = "\x89PNG\r\n\x1a\n";
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), pngSig, 8) == 0) {
    Reader r{&bytes, 0};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(readFrom, &r);
    return BitmapData::fromSurface(s);
  }
  return nullptr;
}

}  // namespace platform
