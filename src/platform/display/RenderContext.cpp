/*
 * Paints a surface through the context's current matrix. A colour transform that only changes
 * alpha is applied while painting; any other first goes through a tinted copy, which is freed at
 * the end.
 */
#include "platform/display/RenderContext.h"

#include "platform/display/PixelMath.h"

#include <cairo.h>

#include <cstring>

namespace platform {

void RenderContext::paintSurface(cairo_surface_t* surface, double x, double y, bool smoothing) const {
  if (!surface || !cr) return;
  double alpha = colour.alphaMultiplier;
  cairo_surface_t* src = surface;
  cairo_surface_t* tinted = nullptr;
  if (!colour.isAlphaOnly()) {
    // Tints and offsets go pixel by pixel on a copy.
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    tinted = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_flush(surface);
    const uint8_t* in = cairo_image_surface_get_data(surface);
    uint8_t* out = cairo_image_surface_get_data(tinted);
    int sin = cairo_image_surface_get_stride(surface), sout = cairo_image_surface_get_stride(tinted);
    bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
    ColorTransform ct = colour;
    // Alpha is applied once, in the final paint; left in here as well, 0.5 would come out as 0.25.
    ct.alphaMultiplier = 1;
    for (int yy = 0; yy < h; ++yy)
      for (int xx = 0; xx < w; ++xx) {
        uint32_t p;
        std::memcpy(&p, in + yy * sin + xx * 4, 4);
        // RGB24 leaves the top byte undefined, so it is filled in before being read as alpha.
        if (opaque) p |= 0xff000000u;
        uint32_t a = p >> 24;
        // A fully transparent pixel can only become visible through a positive alpha offset;
        // otherwise it stays 0 and skips the arithmetic.
        uint32_t t = a == 0 && ct.alphaOffset <= 0 ? 0 : ct.apply(pixel::unpremultiply(p));
        uint32_t q = pixel::premultiply(t);
        std::memcpy(out + yy * sout + xx * 4, &q, 4);
      }
    cairo_surface_mark_dirty(tinted);
    src = tinted;
  }
  cairo_set_source_surface(cr, src, x, y);
  cairo_pattern_set_filter(cairo_get_source(cr), smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  if (alpha >= 1)
    cairo_paint(cr);
  else
    cairo_paint_with_alpha(cr, std::max(0.0, alpha));
  if (tinted) cairo_surface_destroy(tinted);
}

}  // namespace platform
