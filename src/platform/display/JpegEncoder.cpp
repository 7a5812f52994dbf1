#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE
#include <jpeglib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <cairo.h>

#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"

namespace platform {

namespace {

// libjpeg reports a fatal error through error_exit, which must not return:
// it jumps back to encode.
struct JpegFailure {
  jpeg_error_mgr mgr;  // first, so that the libjpeg pointer converts back
  std::jmp_buf jump;
};

[[noreturn]] void jpegFatal(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<JpegFailure*>(cinfo->err)->jump, 1); }
void jpegQuiet(j_common_ptr) {}

// Only plain C objects live across the jump: the encoder, its output
// buffer (freed here) and the row, which the caller owns.
bool encode(cairo_surface_t* surface, int quality, unsigned char** out, unsigned long* size, JSAMPLE* row) {
  jpeg_compress_struct cinfo;
  JpegFailure failure;
  cinfo.err = jpeg_std_error(&failure.mgr);
  failure.mgr.error_exit = jpegFatal;
  failure.mgr.output_message = jpegQuiet;
  if (setjmp(failure.jump)) {
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, out, size);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  cinfo.image_width = JDIMENSION(w);
  cinfo.image_height = JDIMENSION(h);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, std::clamp(quality, 1, 100), TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  const uint8_t* pixels = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  while (cinfo.next_scanline < cinfo.image_height) {
    // Cairo keeps each pixel as one native 32-bit word, alpha premultiplied:
    // its colour bytes are the picture over black.
    const auto* in = reinterpret_cast<const uint32_t*>(pixels + ptrdiff_t(cinfo.next_scanline) * stride);
    for (int x = 0; x < w; ++x) {
      row[x * 3] = JSAMPLE((in[x] >> 16) & 0xff);
      row[x * 3 + 1] = JSAMPLE((in[x] >> 8) & 0xff);
      row[x * 3 + 2] = JSAMPLE(in[x] & 0xff);
    }
    JSAMPROW rows[] = {row};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

}  // namespace

std::string BitmapData::encodeJpeg(int quality) const {
  if (!surface_ || width_ <= 0 || height_ <= 0) return {};
  cairo_surface_flush(surface_);
  std::vector<JSAMPLE> row(size_t(width_) * 3);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  const bool ok = encode(surface_, quality, &buffer, &size, row.data());
  std::string bytes;
  if (ok && buffer) bytes.assign(reinterpret_cast<const char*>(buffer), size);
  // jpeg_mem_dest leaves its buffer to the caller, also after a failure.
  std::free(buffer);
  if (!ok) Log::warn("bitmap", "the picture could not be written as JPEG");
  return bytes;
}

}  // namespace platform
