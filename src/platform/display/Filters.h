#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Geom.h"

typedef struct _cairo_surface cairo_surface_t;

namespace platform {

// A filter applied to the rendered picture of a display object (and of its
// children). Filters work in device pixels: scale is device pixels per unit
// of the object, so blurs and distances grow with the object.
class BitmapFilter {
 public:
  virtual ~BitmapFilter() = default;
  virtual std::shared_ptr<BitmapFilter> clone() const = 0;
  // How far the filter reaches beyond the source on each side, in units:
  // where an outer effect may paint, and where an inner effect must be able
  // to see that the source ends (so a layer cut at the screen edge does not
  // glow along the cut).
  virtual double margin() const { return 0; }
  // Works in place on a premultiplied ARGB32 image surface (other formats
  // are left alone). Pixels beyond the surface count as transparent.
  virtual void apply(cairo_surface_t* surface, double scale) const = 0;
  // How far a list of filters, applied one after the other, reaches.
  static double totalMargin(const std::vector<std::shared_ptr<BitmapFilter>>& filters);
};

// 4x5 matrix on unpremultiplied RGBA (offsets in 0..255 units), row-major:
// r' = m[0]r + m[1]g + m[2]b + m[3]a + m[4], and so on for g', b', a'.
// Results are clamped to 0..255 and truncated, as the runtime did (the grey
// matrix 0.3/0.59/0.11 turns pure red into 76, not 77).
class ColorMatrixFilter : public BitmapFilter {
 public:
  ColorMatrixFilter();
  explicit ColorMatrixFilter(const std::array<double, 20>& m) : matrix(m) {}
  std::shared_ptr<BitmapFilter> clone() const override { return std::make_shared<ColorMatrixFilter>(*this); }
  void apply(cairo_surface_t* surface, double scale) const override;
  std::array<double, 20> matrix;
};

// Box blur of all four channels. blurX and blurY are the box widths in units
// (0..255; up to 1 does nothing); quality is the number of box passes, 1..3
// (three passes come close to a Gaussian).
class BlurFilter : public BitmapFilter {
 public:
  BlurFilter(double blurX = 4, double blurY = 4, int quality = 1) : blurX(blurX), blurY(blurY), quality(quality) {}
  std::shared_ptr<BitmapFilter> clone() const override { return std::make_shared<BlurFilter>(*this); }
  double margin() const override;
  void apply(cairo_surface_t* surface, double scale) const override;
  double blurX, blurY;
  int quality;
};

// Outer glow: the source's alpha blurred, multiplied by strength (clamped),
// tinted with color at alpha, drawn under the source. Inner glow: the
// inverted alpha blurred, masked by the source's alpha, drawn over the
// source. Knockout leaves the glow alone, without the source.
class GlowFilter : public BitmapFilter {
 public:
  GlowFilter(uint32_t color = 0xFF0000, double alpha = 1, double blurX = 6, double blurY = 6, double strength = 2,
             int quality = 1, bool inner = false, bool knockout = false)
      : color(color),
        alpha(alpha),
        blurX(blurX),
        blurY(blurY),
        strength(strength),
        quality(quality),
        inner(inner),
        knockout(knockout) {}
  std::shared_ptr<BitmapFilter> clone() const override { return std::make_shared<GlowFilter>(*this); }
  double margin() const override;
  void apply(cairo_surface_t* surface, double scale) const override;
  uint32_t color;
  double alpha, blurX, blurY, strength;
  int quality;
  bool inner, knockout;
};

// A glow moved by distance along angle (degrees, 0 = right, 90 = down).
// hideObject draws the shadow without the source (an outer shadow then still
// shows under where the source was, unlike knockout).
class DropShadowFilter : public BitmapFilter {
 public:
  DropShadowFilter(double distance = 4, double angle = 45, uint32_t color = 0, double alpha = 1, double blurX = 4,
                   double blurY = 4, double strength = 1, int quality = 1, bool inner = false, bool knockout = false,
                   bool hideObject = false)
      : distance(distance),
        angle(angle),
        color(color),
        alpha(alpha),
        blurX(blurX),
        blurY(blurY),
        strength(strength),
        quality(quality),
        inner(inner),
        knockout(knockout),
        hideObject(hideObject) {}
  std::shared_ptr<BitmapFilter> clone() const override { return std::make_shared<DropShadowFilter>(*this); }
  double margin() const override;
  void apply(cairo_surface_t* surface, double scale) const override;
  double distance, angle;
  uint32_t color;
  double alpha, blurX, blurY, strength;
  int quality;
  bool inner, knockout, hideObject;
};

}  // namespace platform
