#include <cairo.h>
#include <gtest/gtest.h>
#include <png.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "TestPictures.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ImageCodec.h"
#include "support/HostilePictures.h"

using namespace platform;

namespace {

double secondsFor(const std::function<void()>& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The reader every PNG went through before, cairo's own: the pixels it gave
// are the pixels a good picture keeps.
cairo_surface_t* cairoDecode(const std::string& bytes) {
  struct Source {
    const std::string* bytes;
    size_t pos;
  } source{&bytes, 0};
  return cairo_image_surface_create_from_png_stream(
      [](void* closure, unsigned char* data, unsigned int length) {
        auto* s = static_cast<Source*>(closure);
        if (length > s->bytes->size() - s->pos) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, s->bytes->data() + s->pos, length);
        s->pos += length;
        return CAIRO_STATUS_SUCCESS;
      },
      &source);
}

struct Layout {
  int colour;
  int depth;
};

// A PNG of samples drawn from a few values (so that a transparent colour
// is met), in any layout, written with libpng; with `extras`, chunks of
// gamma, background, significant bits and text as well, none of which
// changes the pixels.
std::string writePng(int w, int h, Layout layout, bool interlaced, bool transparency, bool extras, unsigned seed) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, size_t length) {
        static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), length);
      },
      [](png_structp) {});
  png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), layout.depth, layout.colour,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::mt19937 random(seed);
  const unsigned char values[] = {0x00, 0x07, 0x80, 0xff};
  const auto sample = [&] { return values[random() % 4]; };
  png_color palette[256];
  png_byte alphas[256];
  if (layout.colour == PNG_COLOR_TYPE_PALETTE) {
    const int entries = 1 << layout.depth;
    for (int i = 0; i < entries; ++i) {
      palette[i] = {png_byte(random()), png_byte(random()), png_byte(random())};
      alphas[i] = sample();
    }
    png_set_PLTE(png, info, palette, entries);
    if (transparency) png_set_tRNS(png, info, alphas, entries, nullptr);
  } else if (transparency) {
    png_color_16 key{};
    png_set_tRNS(png, info, nullptr, 0, &key);
  }
  if (extras) {
    png_set_gAMA(png, info, 0.45455);
    png_color_16 background{0, 1, 1, 1, 1};
    if (layout.colour != PNG_COLOR_TYPE_PALETTE) png_set_bKGD(png, info, &background);
    png_color_8 bits{1, 1, 1, 1, 1};
    png_set_sBIT(png, info, &bits);
    png_text text{};
    text.compression = PNG_TEXT_COMPRESSION_zTXt;
    text.key = const_cast<char*>("Comment");
    text.text = const_cast<char*>("a picture of a few colours");
    png_set_text(png, info, &text, 1);
  }
  png_write_info(png, info);
  const int channels = layout.colour == PNG_COLOR_TYPE_RGB          ? 3
                       : layout.colour == PNG_COLOR_TYPE_RGB_ALPHA  ? 4
                       : layout.colour == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                                    : 1;
  const size_t rowBytes = (size_t(w) * channels * layout.depth + 7) / 8;
  std::vector<std::vector<png_byte>> rows(static_cast<size_t>(h), std::vector<png_byte>(rowBytes));
  std::vector<png_bytep> pointers;
  for (auto& row : rows) {
    for (png_byte& b : row) b = layout.colour == PNG_COLOR_TYPE_PALETTE ? png_byte(random()) : sample();
    pointers.push_back(row.data());
  }
  png_write_image(png, pointers.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace

// Every layout a PNG may have, interlaced or not, with transparency or
// not, at sizes that leave some of the interlaced passes empty: the pixels
// are the ones cairo's reader gave, byte for byte.
TEST(ImageCodec, APngDecodesToThePixelsCairosReaderGave) {
  const Layout layouts[] = {
      {PNG_COLOR_TYPE_GRAY, 1},        {PNG_COLOR_TYPE_GRAY, 2},      {PNG_COLOR_TYPE_GRAY, 4},
      {PNG_COLOR_TYPE_GRAY, 8},        {PNG_COLOR_TYPE_GRAY, 16},     {PNG_COLOR_TYPE_RGB, 8},
      {PNG_COLOR_TYPE_RGB, 16},        {PNG_COLOR_TYPE_PALETTE, 1},   {PNG_COLOR_TYPE_PALETTE, 2},
      {PNG_COLOR_TYPE_PALETTE, 4},     {PNG_COLOR_TYPE_PALETTE, 8},   {PNG_COLOR_TYPE_GRAY_ALPHA, 8},
      {PNG_COLOR_TYPE_GRAY_ALPHA, 16}, {PNG_COLOR_TYPE_RGB_ALPHA, 8}, {PNG_COLOR_TYPE_RGB_ALPHA, 16}};
  const std::pair<int, int> sizes[] = {{1, 1}, {2, 3}, {5, 1}, {1, 6}, {9, 9}, {33, 17}};
  unsigned seed = 1;
  int compared = 0;
  for (const Layout& layout : layouts) {
    const bool keyed = layout.colour != PNG_COLOR_TYPE_GRAY_ALPHA && layout.colour != PNG_COLOR_TYPE_RGB_ALPHA;
    for (bool transparency : {false, true}) {
      if (transparency && !keyed) continue;
      for (bool interlaced : {false, true})
        for (auto [w, h] : sizes) {
          const bool extras = seed % 3 == 0;
          SCOPED_TRACE("colour " + std::to_string(layout.colour) + ", depth " + std::to_string(layout.depth) +
                       (transparency ? ", transparency" : "") + (interlaced ? ", interlaced" : "") +
                       (extras ? ", extras" : "") + ", " + std::to_string(w) + "x" + std::to_string(h));
          const std::string file = writePng(w, h, layout, interlaced, transparency, extras, seed++);
          cairo_surface_t* reference = cairoDecode(file);
          ASSERT_EQ(cairo_surface_status(reference), CAIRO_STATUS_SUCCESS);
          auto picture = decodeImage(file);
          ASSERT_TRUE(picture);
          EXPECT_EQ(picture->transparent(), cairo_image_surface_get_format(reference) == CAIRO_FORMAT_ARGB32);
          ASSERT_EQ(picture->width(), w);
          ASSERT_EQ(picture->height(), h);
          cairo_surface_flush(picture->surface());
          const uint8_t* got = cairo_image_surface_get_data(picture->surface());
          const uint8_t* want = cairo_image_surface_get_data(reference);
          for (int y = 0; y < h; ++y)
            EXPECT_EQ(std::memcmp(got + ptrdiff_t(y) * cairo_image_surface_get_stride(picture->surface()),
                                  want + ptrdiff_t(y) * cairo_image_surface_get_stride(reference), size_t(w) * 4),
                      0)
                << "row " << y;
          cairo_surface_destroy(reference);
          ++compared;
        }
    }
  }
  EXPECT_EQ(compared, (15 + 11) * 2 * 6);
}

// Files of a few megabytes that a decoder reading everything took seconds
// over: text chunks of compressed zeros are passed over uninflated, and
// decoding ends at the last row, whatever the pixel data holds after it.
// What is damaged past the last row, or has no end, is still refused. The
// count of inflated bytes is what matters; the time bound is generous (the
// decoder that read everything took 8 to 24 s over the worst of these).
TEST(ImageCodec, AHostilePngDecodesOrIsRefusedWithoutInflatingWhatItsRowsDoNotNeed) {
  const uint64_t atStart = testsupport::inflatedBytes();
  const auto plain = decodeImage(testsupport::plainPng());
  ASSERT_TRUE(plain);
  ASSERT_GE(testsupport::inflatedBytes() - atStart, 16u * 49) << "the count sees the decoder inflate";
  for (const auto& c : testsupport::hostilePngs()) {
    SCOPED_TRACE(c.what);
    EXPECT_LE(c.bytes.size(), size_t{4} << 20);
    const uint64_t before = testsupport::inflatedBytes();
    std::shared_ptr<BitmapData> picture;
    const double seconds = secondsFor([&] { picture = decodeImage(c.bytes); });
    EXPECT_LE(testsupport::inflatedBytes() - before, testsupport::kMostInflatedForRows);
    EXPECT_LT(seconds, 2.0);
    if (!c.decodes) {
      EXPECT_EQ(picture, nullptr);
      continue;
    }
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getPixels(picture->rect()), plain->getPixels(plain->rect()));
  }
}

namespace {

// The file with `markers` put in right after its start.
std::string withMarkers(const std::string& jpeg, const std::string& markers) {
  return jpeg.substr(0, 2) + markers + jpeg.substr(2);
}

// One marker of `kind` with `length` bytes of content, as many times as fit
// in four megabytes.
std::string markerFlood(uint8_t kind, size_t length) {
  std::string one = {'\xFF', char(kind), char((length + 2) >> 8), char((length + 2) & 0xff)};
  one += std::string(length, 'x');
  std::string out;
  while (out.size() + one.size() <= (size_t{4} << 20) - 4096) out += one;
  return out;
}

}  // namespace

// A JPEG of four megabytes of comments or application markers, of big or
// tiny ones, and one of the most scans allowed at the largest size allowed:
// each decodes well within the bound, since markers are skipped unread and
// scans are bounded.
TEST(ImageCodec, AJpegOfMarkerFloodsOrOfTheMostScansAtTheLargestSizeDecodesQuickly) {
  const std::string small = testpictures::makeJpeg(16, 16, 0xE01010, 0x1020E0);
  // Colour, its DC in two scans, then each component's 63 coefficients in
  // ten bands: 32 scans.
  static jpeg_scan_info script[32];
  int n = 0;
  script[n++] = jpeg_scan_info{3, {0, 1, 2, 0}, 0, 0, 0, 1};
  script[n++] = jpeg_scan_info{3, {0, 1, 2, 0}, 0, 0, 1, 0};
  for (int component = 0; component < 3; ++component)
    for (int band = 0; band < 10; ++band)
      script[n++] = jpeg_scan_info{1, {component, 0, 0, 0}, 1 + band * 63 / 10, (band + 1) * 63 / 10, 0, 0};
  const auto mostScans = [](jpeg_compress_struct& c) {
    c.scan_info = script;
    c.num_scans = 32;
  };
  struct Case {
    const char* what;
    std::string bytes;
    int width;
  };
  const Case cases[] = {
      {"comments of 64 KiB", withMarkers(small, markerFlood(0xFE, 65533)), 16},
      {"empty comments", withMarkers(small, markerFlood(0xFE, 0)), 16},
      {"application markers of 64 KiB", withMarkers(small, markerFlood(0xE1, 65533)), 16},
      {"picture information markers", withMarkers(small, markerFlood(0xE0, 14)), 16},
      {"colour transform markers", withMarkers(small, markerFlood(0xEE, 12)), 16},
      {"32 scans of 4096 by 2048", testpictures::makeJpeg(4096, 2048, 0xE01010, 0x1020E0, false, mostScans), 4096},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_LE(c.bytes.size(), size_t{4} << 20);
    std::shared_ptr<BitmapData> picture;
    const double seconds = secondsFor([&] { picture = decodeImage(c.bytes); });
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), c.width);
    EXPECT_LT(seconds, 2.0);
  }
}
