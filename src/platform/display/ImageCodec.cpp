#include "platform/display/ImageCodec.h"

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE
#include <jpeglib.h>
#include <jerror.h>
// clang-format on
#include <cairo.h>
#include <png.h>
#include <zlib.h>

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

// ---- PNG, through libpng ----

// What a chunk stream must be before anything of it is decoded: each chunk
// whole, the critical ones (header, palette, pixels, end) of no other kind
// and with their right checksum, up to the end chunk. The decoder stops
// reading at the picture's last row, so what it would have found damaged
// past there is found here; only lengths are read and checksums computed,
// nothing is inflated.
const char* pngStreamDamage(const std::string& b) {
  size_t at = 8;
  for (;;) {
    if (b.size() - at < 12) return "cut short";
    const uint32_t length = bigEndian32(b, at);
    if (length > b.size() - at - 12) return "cut short";
    const char* type = b.data() + at + 4;
    for (int i = 0; i < 4; ++i)
      if (const char c = char(type[i] | 0x20); c < 'a' || c > 'z') return "a chunk of no name";
    const bool critical = (type[0] & 0x20) == 0;
    if (critical && std::memcmp(type, "IHDR", 4) != 0 && std::memcmp(type, "PLTE", 4) != 0 &&
        std::memcmp(type, "IDAT", 4) != 0 && std::memcmp(type, "IEND", 4) != 0)
      return "a chunk it cannot be read without, of no known kind";
    if (critical && crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(type), length + 4) !=
                        bigEndian32(b, at + 8 + length))
      return "a damaged chunk";
    if (std::memcmp(type, "IEND", 4) == 0) return nullptr;
    at += 12 + size_t{length};
  }
}

// Plain C state only: libpng reports errors by jumping back to
// decodePngSurface, across its own frames and these callbacks; it lives
// outside that function so that what the callbacks wrote is there after
// the jump.
struct PngSource {
  const std::string* bytes;
  size_t pos;
  png_uint_32 height;
  bool interlaced;
  bool readingRows;
  bool rowsDone;
  char why[128];
};

bool allRowsRead(png_structp png, const PngSource& src) {
  if (!src.readingRows) return false;
  if (src.interlaced) return png_get_current_pass_number(png) >= 7;
  return png_get_current_row_number(png) >= src.height;
}

void pngRead(png_structp png, png_bytep data, size_t length) {
  auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
  // After the last row libpng reads on to the end of the pixel data and
  // inflates all of it, which a file a few megabytes long can make
  // gigabytes; the picture is whole by then, so reading stops there.
  if (allRowsRead(png, *src)) {
    src->rowsDone = true;
    png_error(png, "all rows read");
  }
  if (length > src->bytes->size() - src->pos) png_error(png, "cut short");
  std::memcpy(data, src->bytes->data() + src->pos, length);
  src->pos += length;
}

[[noreturn]] void pngFatal(png_structp png, png_const_charp message) {
  auto* src = static_cast<PngSource*>(png_get_error_ptr(png));
  // The message may live in the frame being left.
  std::snprintf(src->why, sizeof src->why, "%s", message ? message : "");
  png_longjmp(png, 1);
}

void pngQuiet(png_structp, png_const_charp) {}

int multiplyAlpha(int alpha, int colour) {
  const int t = alpha * colour + 0x80;
  return (t + (t >> 8)) >> 8;
}

// RGBA bytes to cairo's premultiplied ARGB32 pixels, in place.
void toPremultiplied(png_structp, png_row_infop row, png_bytep data) {
  for (size_t i = 0; i + 4 <= row->rowbytes; i += 4) {
    uint8_t* p = data + i;
    const uint8_t a = p[3];
    uint32_t px = 0;
    if (a == 0xff)
      px = 0xff000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    else if (a != 0)
      px = uint32_t(a) << 24 | uint32_t(multiplyAlpha(a, p[0])) << 16 | uint32_t(multiplyAlpha(a, p[1])) << 8 |
           uint32_t(multiplyAlpha(a, p[2]));
    std::memcpy(p, &px, 4);
  }
}

// RGBX bytes to cairo's RGB24 pixels, in place.
void toOpaque(png_structp, png_row_infop row, png_bytep data) {
  for (size_t i = 0; i + 4 <= row->rowbytes; i += 4) {
    uint8_t* p = data + i;
    const uint32_t px = 0xff000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    std::memcpy(p, &px, 4);
  }
}

// The pixels cairo's own PNG reader gives (8 bits a channel, alpha
// premultiplied, opaque pictures as RGB24), without what that reader
// spends time on: text and every other chunk the pixels do not need are
// skipped unread, and decoding ends at the last row.
cairo_surface_t* decodePngSurface(PngSource& src) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &src, pngFatal, pngQuiet);
  if (!png) return nullptr;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return nullptr;
  }
  cairo_surface_t* volatile surface = nullptr;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    if (src.rowsDone) {
      cairo_surface_mark_dirty(surface);
      return surface;
    }
    Log::warn("bitmap", std::string("damaged PNG: ") + src.why);
    if (surface) cairo_surface_destroy(surface);
    return nullptr;
  }
  png_set_read_fn(png, &src, pngRead);
  // Only the header, palette, transparency, pixels and end are read; any
  // other chunk (text, compressed or not, colour profiles, chunks of no
  // known kind) is passed over without being inflated or kept.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  // Compressed pixels are read a kilobyte at a time: what is inflated past
  // the last row is at most what that kilobyte holds, about a megabyte.
  png_set_compression_buffer_size(png, 1024);
  png_read_info(png, info);
  png_uint_32 w = 0, h = 0;
  int depth = 0, colour = 0, interlace = 0;
  png_get_IHDR(png, info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
  if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colour == PNG_COLOR_TYPE_GRAY) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (depth == 16) png_set_strip_16(png);
  if (depth < 8) png_set_packing(png);
  if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  const int passes = interlace != PNG_INTERLACE_NONE ? png_set_interlace_handling(png) : 1;
  png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  png_get_IHDR(png, info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
  if (depth != 8 || (colour != PNG_COLOR_TYPE_RGB && colour != PNG_COLOR_TYPE_RGB_ALPHA))
    png_error(png, "no pixel layout of ours");
  const bool alpha = colour == PNG_COLOR_TYPE_RGB_ALPHA;
  png_set_read_user_transform_fn(png, alpha ? toPremultiplied : toOpaque);
  surface = cairo_image_surface_create(alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, int(w), int(h));
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) png_error(png, "no memory for the picture");
  uint8_t* pixels = cairo_image_surface_get_data(surface);
  const ptrdiff_t stride = cairo_image_surface_get_stride(surface);
  src.height = h;
  src.interlaced = interlace != PNG_INTERLACE_NONE;
  src.readingRows = true;
  for (int pass = 0; pass < passes; ++pass)
    for (png_uint_32 y = 0; y < h; ++y) png_read_row(png, pixels + ptrdiff_t(y) * stride, nullptr);
  // Not reached, as the last row ends with a read, which stops; the same
  // way out all the same.
  src.rowsDone = true;
  png_error(png, "all rows read");
}

std::shared_ptr<BitmapData> decodePng(const std::string& bytes, uint32_t maxSide) {
  // The header chunk comes first; its size is checked here because the
  // decoder would allocate the whole picture before looking at any pixel.
  if (bytes.size() < 33 || bytes.compare(12, 4, "IHDR") != 0) return nullptr;
  if (!sizeAcceptable(bigEndian32(bytes, 16), bigEndian32(bytes, 20), maxSide)) return nullptr;
  if (const char* damage = pngStreamDamage(bytes)) {
    Log::warn("bitmap", std::string("damaged PNG: ") + damage);
    return nullptr;
  }
  PngSource src{&bytes, 0, 0, false, false, false, {}};
  cairo_surface_t* s = decodePngSurface(src);
  return s ? BitmapData::fromSurface(s) : nullptr;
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
  return width >= 1 && height >= 1 && width <= side && height <= side && uint64_t{width} * height * 4 <= kMaxImageBytes;
}

std::shared_ptr<BitmapData> decodeImage(const std::string& bytes, uint32_t maxSide) {
  static const char pngSignature[] = "\x89PNG\r\n\x1a\n";
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), pngSignature, 8) == 0) return decodePng(bytes, maxSide);
  if (bytes.size() >= 3 && uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == 0xD8 && uint8_t(bytes[2]) == 0xFF) {
    cairo_surface_t* s = decodeJpegSurface(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), maxSide);
    return s ? BitmapData::fromSurface(s) : nullptr;
  }
  return nullptr;
}

}  // namespace platform
