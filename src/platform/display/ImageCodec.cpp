#include "platform/display/ImageCodec.h"

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE
#include <jpeglib.h>
#include <jerror.h>
// clang-format on
#include <cairo.h>

#include <bit>
#include <csetjmp>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"

namespace platform {

namespace {

bool sizeAcceptable(uint32_t w, uint32_t h, uint32_t maxSide) {
  if (imageSizeAllowed(w, h, maxSide)) return true;
  Log::warn("bitmap", "image of " + std::to_string(w) + "x" + std::to_string(h) + " refused before decoding");
  return false;
}

uint32_t bigEndian32(const std::string& b, size_t at) {
  return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
         uint32_t(uint8_t(b[at + 3]));
}

// ---- PNG, through cairo ----

struct PngReader {
  const std::string* bytes;
  size_t pos;
};

cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
  auto* r = static_cast<PngReader*>(closure);
  if (length > r->bytes->size() - r->pos) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, r->bytes->data() + r->pos, length);
  r->pos += length;
  return CAIRO_STATUS_SUCCESS;
}

std::shared_ptr<BitmapData> decodePng(const std::string& bytes, uint32_t maxSide) {
  // The header chunk comes first; its size is checked here because the
  // decoder would allocate the whole picture before looking at any pixel.
  if (bytes.size() < 33 || bytes.compare(12, 4, "IHDR") != 0) return nullptr;
  if (!sizeAcceptable(bigEndian32(bytes, 16), bigEndian32(bytes, 20), maxSide)) return nullptr;
  PngReader r{&bytes, 0};
  cairo_surface_t* s = cairo_image_surface_create_from_png_stream(readPng, &r);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    Log::warn("bitmap", std::string("damaged PNG: ") + cairo_status_to_string(cairo_surface_status(s)));
    cairo_surface_destroy(s);
    return nullptr;
  }
  return BitmapData::fromSurface(s);
}

// ---- JPEG, through libjpeg ----

// No encoder writes more scans than this: libjpeg's progressive scripts
// take 10 for colour pictures, 6 for grey and 18 for CMYK. Each scan is
// a pass over the whole picture, so a file of thousands of scans (a scan
// repeated, a few bytes each) would decode for minutes; one with more is
// refused as soon as its next scan starts.
constexpr int kMaxJpegScans = 32;

// libjpeg reports fatal errors through error_exit, which must not return:
// it jumps back to decodeJpegSurface. A warning that means the picture data
// is damaged, cut short or out of order jumps back as well, as nothing
// shown of such a file is right, and so does the progress monitor when the
// file passes kMaxJpegScans.
struct JpegErrors {
  jpeg_error_mgr mgr;  // first, so that the libjpeg pointer converts back
  jpeg_progress_mgr progress;
  std::jmp_buf jump;
  const char* volatile why;  // a reason of our own, or null for libjpeg's message
};

JpegErrors& errorsOf(j_common_ptr cinfo) { return *reinterpret_cast<JpegErrors*>(cinfo->err); }

[[noreturn]] void jpegFatal(j_common_ptr cinfo) { std::longjmp(errorsOf(cinfo).jump, 1); }

void jpegMessage(j_common_ptr cinfo, int level) {
  if (level >= 0) return;
  switch (cinfo->err->msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_BOGUS_PROGRESSION:
      jpegFatal(cinfo);
    default:
      break;
  }
}

void jpegProgress(j_common_ptr cinfo) {
  if (!cinfo->is_decompressor) return;
  if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number <= kMaxJpegScans) return;
  errorsOf(cinfo).why = "more scans than any encoder writes";
  jpegFatal(cinfo);
}

void jpegQuiet(j_common_ptr) {}

// Only plain C objects live across the jump: the decoder state and the
// surface, which is destroyed when the decoder gives up.
cairo_surface_t* decodeJpegSurface(const unsigned char* data, size_t size, uint32_t maxSide) {
  jpeg_decompress_struct cinfo;
  JpegErrors errors;
  errors.why = nullptr;
  cinfo.err = jpeg_std_error(&errors.mgr);
  errors.mgr.error_exit = jpegFatal;
  errors.mgr.emit_message = jpegMessage;
  errors.mgr.output_message = jpegQuiet;
  cairo_surface_t* volatile surface = nullptr;
  if (setjmp(errors.jump)) {
    char message[JMSG_LENGTH_MAX];
    if (errors.why)
      std::snprintf(message, sizeof message, "%s", errors.why);
    else
      errors.mgr.format_message(reinterpret_cast<j_common_ptr>(&cinfo), message);
    Log::warn("bitmap", "damaged JPEG, scan " + std::to_string(cinfo.input_scan_number) + ": " + message);
    jpeg_destroy_decompress(&cinfo);
    if (surface) cairo_surface_destroy(surface);
    return nullptr;
  }
  jpeg_create_decompress(&cinfo);
  errors.progress = jpeg_progress_mgr{};
  errors.progress.progress_monitor = jpegProgress;
  cinfo.progress = &errors.progress;
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&cinfo, TRUE);
  if (!sizeAcceptable(cinfo.image_width, cinfo.image_height, maxSide)) {
    jpeg_destroy_decompress(&cinfo);
    return nullptr;
  }
  const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
  // Straight into the layout of cairo's RGB24 pixels, except for CMYK,
  // which goes through a row of its own.
  cinfo.out_color_space = cmyk ? JCS_CMYK : (std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB);
  jpeg_start_decompress(&cinfo);
  const int w = int(cinfo.output_width), h = int(cinfo.output_height);
  surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    jpeg_destroy_decompress(&cinfo);
    cairo_surface_destroy(surface);
    return nullptr;
  }
  uint8_t* pixels = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // Freed by libjpeg with the decoder, also when it gives up.
  JSAMPARRAY cmykRow =
      cmyk ? (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, JDIMENSION(w) * 4, 1)
           : nullptr;
  while (cinfo.output_scanline < cinfo.output_height) {
    uint8_t* out = pixels + ptrdiff_t(cinfo.output_scanline) * stride;
    if (!cmyk) {
      JSAMPROW row = out;
      jpeg_read_scanlines(&cinfo, &row, 1);
      continue;
    }
    jpeg_read_scanlines(&cinfo, cmykRow, 1);
    const uint8_t* in = cmykRow[0];
    // Files written by Adobe software store the inks inverted.
    const bool inverted = cinfo.saw_Adobe_marker;
    for (int x = 0; x < w; ++x, in += 4) {
      uint32_t c = in[0], m = in[1], y = in[2], k = in[3];
      if (!inverted) {
        c = 255 - c;
        m = 255 - m;
        y = 255 - y;
        k = 255 - k;
      }
      uint32_t px = 0xff000000u | (c * k / 255) << 16 | (m * k / 255) << 8 | (y * k / 255);
      std::memcpy(out + x * 4, &px, 4);
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  cairo_surface_mark_dirty(surface);
  return surface;
}

}  // namespace

bool imageSizeAllowed(uint32_t width, uint32_t height, uint32_t maxSide) {
  const uint32_t side = maxSide < kMaxImageSide ? maxSide : kMaxImageSide;
  return width >= 1 && height >= 1 && width <= side && height <= side &&
         uint64_t{width} * height * 4 <= kMaxImageBytes;
}

std::shared_ptr<BitmapData> decodeImage(const std::string& bytes, uint32_t maxSide) {
  static const char pngSignature[] = "\x89PNG\r\n\x1a\n";
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), pngSignature, 8) == 0) return decodePng(bytes, maxSide);
  if (bytes.size() >= 3 && uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == 0xD8 && uint8_t(bytes[2]) == 0xFF) {
    cairo_surface_t* s =
        decodeJpegSurface(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), maxSide);
    return s ? BitmapData::fromSurface(s) : nullptr;
  }
  return nullptr;
}

}  // namespace platform
