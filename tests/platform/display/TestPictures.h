#pragma once
// Pictures the codec tests write themselves.
// clang-format off
#include <cstdio>  // jpeglib.h needs FILE
#include <jpeglib.h>
// clang-format on

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace testpictures {

// A small JPEG written with libjpeg: a left half of one colour and a right
// half of another; setup may change the encoder's settings (its scans).
inline std::string makeJpeg(int w, int h, uint32_t left, uint32_t right, bool grey = false,
                            const std::function<void(jpeg_compress_struct&)>& setup = {}) {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &out, &size);
  c.image_width = JDIMENSION(w);
  c.image_height = JDIMENSION(h);
  c.input_components = grey ? 1 : 3;
  c.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 95, TRUE);
  if (setup) setup(c);
  jpeg_start_compress(&c, TRUE);
  std::vector<unsigned char> row(size_t(w) * 3);
  while (c.next_scanline < c.image_height) {
    for (int x = 0; x < w; ++x) {
      uint32_t col = x < w / 2 ? left : right;
      if (grey) {
        row[x] = (col >> 16) & 0xff;
      } else {
        row[x * 3] = (col >> 16) & 0xff;
        row[x * 3 + 1] = (col >> 8) & 0xff;
        row[x * 3 + 2] = col & 0xff;
      }
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  std::string bytes(reinterpret_cast<char*>(out), size);
  std::free(out);
  return bytes;
}

inline void putBigEndian32(std::string& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (24 - 8 * i)) & 0xff);
}

}  // namespace testpictures
