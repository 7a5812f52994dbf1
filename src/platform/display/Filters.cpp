#include "platform/display/Filters.h"

#include <cairo.h>

#include <cmath>
#include <cstring>

namespace platform {

ColorMatrixFilter::ColorMatrixFilter() : matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0} {}

void ColorMatrixFilter::apply(cairo_surface_t* s, double) const {
  cairo_surface_flush(s);
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  int stride = cairo_image_surface_get_stride(s);
  uint8_t* data = cairo_image_surface_get_data(s);
  const auto& m = matrix;
  for (int y = 0; y < h; ++y) {
    uint8_t* row = data + y * stride;
    for (int x = 0; x < w; ++x) {
      uint32_t p;
      std::memcpy(&p, row + x * 4, 4);
      double a = p >> 24;
      if (a == 0 && m[19] <= 0) continue;
      double r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      if (a > 0 && a < 255) {
        r = r * 255 / a;
        g = g * 255 / a;
        b = b * 255 / a;
      }
      auto ch = [](double v) { return std::clamp(v, 0.0, 255.0); };
      double nr = ch(m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4]);
      double ng = ch(m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9]);
      double nb = ch(m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14]);
      double na = ch(m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19]);
      uint32_t ia = uint32_t(std::lround(na));
      uint32_t ir = uint32_t(std::lround(nr * na / 255)), ig = uint32_t(std::lround(ng * na / 255)),
               ib = uint32_t(std::lround(nb * na / 255));
      p = (ia << 24) | (ir << 16) | (ig << 8) | ib;
      std::memcpy(row + x * 4, &p, 4);
    }
  }
  cairo_surface_mark_dirty(s);
}

double BlurFilter::margin() const { return std::max(blurX, blurY) * std::max(1, quality) / 2 + 1; }
void BlurFilter::apply(cairo_surface_t*, double) const {}
double GlowFilter::margin() const { return inner ? 0 : std::max(blurX, blurY) * std::max(1, quality) / 2 + 1; }
void GlowFilter::apply(cairo_surface_t*, double) const {}
double DropShadowFilter::margin() const {
  return inner ? 0 : std::max(blurX, blurY) * std::max(1, quality) / 2 + distance + 1;
}
void DropShadowFilter::apply(cairo_surface_t*, double) const {}

}  // namespace platform
