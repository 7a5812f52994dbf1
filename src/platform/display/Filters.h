#pragma once
#include <array>
#include <cstdint>
#include <memory>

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
  // How far the result reaches beyond the source on each side, in units.
  virtual double margin() const { return 0; }
  // Works in place on a premultiplied ARGB32 image surface.
  virtual void apply(cairo_surface_t* surface, double scale) const = 0;
};

// 4x5 matrix on unpremultiplied RGBA (offsets in 0..255 units), row-major:
// r' = m[0]r + m[1]g + m[2]b + m[3]a + m[4], and so on for g', b', a'.
class ColorMatrixFilter : public BitmapFilter {
 public:
  ColorMatrixFilter();
  explicit ColorMatrixFilter(const std::array<double, 20>& m) : matrix(m) {}
  std::shared_ptr<BitmapFilter> clone() const override { return std::make_shared<ColorMatrixFilter>(*this); }
  void apply(cairo_surface_t* surface, double scale) const override;
  std::array<double, 20> matrix;
};

class BlurFilter : public BitmapFilter {
 public:
  BlurFilter(double blurX = 4, double blurY = 4, int quality = 1) : blurX(blurX), blurY(blurY), quality(quality) {}
  std::shared_ptr<BitmapFilter> clone() const override { return std::make_shared<BlurFilter>(*this); }
  double margin() const override;
  void apply(cairo_surface_t* surface, double scale) const override;
  double blurX, blurY;
  int quality;
};

class GlowFilter : public BitmapFilter {
 public:
  GlowFilter(uint32_t color = 0xFF0000, double alpha = 1, double blurX = 6, double blurY = 6, double strength = 2,
             int quality = 1, bool inner = false, bool knockout = false)
      : color(color), alpha(alpha), blurX(blurX), blurY(blurY), strength(strength), quality(quality), inner(inner),
        knockout(knockout) {}
  std::shared_ptr<BitmapFilter> clone() const override { return std::make_shared<GlowFilter>(*this); }
  double margin() const override;
  void apply(cairo_surface_t* surface, double scale) const override;
  uint32_t color;
  double alpha, blurX, blurY, strength;
  int quality;
  bool inner, knockout;
};

class DropShadowFilter : public BitmapFilter {
 public:
  DropShadowFilter(double distance = 4, double angle = 45, uint32_t color = 0, double alpha = 1, double blurX = 4,
                   double blurY = 4, double strength = 1, int quality = 1, bool inner = false, bool knockout = false,
                   bool hideObject = false)
      : distance(distance), angle(angle), color(color), alpha(alpha), blurX(blurX), blurY(blurY),
        strength(strength), quality(quality), inner(inner), knockout(knockout), hideObject(hideObject) {}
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
