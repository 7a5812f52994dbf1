#include "platform/display/Filters.h"

#include "platform/display/PixelMath.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// The runtime's limits: blur widths above 255 and strengths above 255 are clamped.
constexpr double kMaxBlur = 255;
constexpr double kMaxStrength = 255;
// Distances farther than this would only make layers nobody can see.
constexpr double kMaxDistance = 2000;

// round(v / 255) for v up to 255 * 255.
inline uint32_t div255(uint32_t v) {
  v += 128;
  return (v + (v >> 8)) >> 8;
}

// Clamps to lo..hi; NaN becomes lo.
double sane(double v, double lo, double hi) {
  if (!(v >= lo)) return lo;
  return std::min(v, hi);
}

int passesOf(int quality) { return std::clamp(quality, 1, 3); }

// Reach of a blur in units, on each side, with a unit to spare for rounding.
double blurReach(double blurX, double blurY, int quality) {
  double b = std::max(sane(blurX, 0, kMaxBlur), sane(blurY, 0, kMaxBlur));
  if (b <= 1) return 0;
  return b * passesOf(quality) / 2 + 1;
}

struct Surface {
  uint8_t* data = nullptr;
  int width = 0, height = 0, stride = 0;
  uint32_t* row(int y) const { return reinterpret_cast<uint32_t*>(data + ptrdiff_t(y) * stride); }
};

// The pixels of a usable premultiplied ARGB32 image surface, flushed.
bool open(cairo_surface_t* s, Surface& out) {
  if (!s || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS || cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32)
    return false;
  cairo_surface_flush(s);
  out.data = cairo_image_surface_get_data(s);
  out.width = cairo_image_surface_get_width(s);
  out.height = cairo_image_surface_get_height(s);
  out.stride = cairo_image_surface_get_stride(s);
  return out.data && out.width > 0 && out.height > 0;
}

// A box of fractional width: 2r+1 whole taps plus one tap at each end
// weighted by the fraction left over, so the blur grows smoothly with the
// scale instead of jumping between odd widths. Weights are 32.32 fixed point,
// fine enough for the widest box.
struct Box {
  int r = 0;
  uint64_t whole = 0;
  uint64_t edge = 0;
  bool active = false;
};

Box boxFor(double blur, double scale) {
  Box b;
  blur = sane(blur, 0, kMaxBlur);
  double width = blur * sane(scale, 0, 1000);
  if (blur <= 1 || width <= 1) return b;
  double half = (width - 1) / 2;
  b.r = int(half);
  double edge = half - b.r;
  b.whole = uint64_t(std::llround(4294967296.0 / width));
  b.edge = uint64_t(std::llround(4294967296.0 * edge / width));
  b.active = true;
  return b;
}

// Blurs lines of 8-bit samples: each line is gathered into a zero-padded
// buffer, run through the passes with a sliding sum (O(n) whatever the
// radius), and scattered back. Columns go in blocks, so that the gathering
// reads whole cache lines of neighbouring columns at once.
class LineBlur {
 public:
  static constexpr int kBlock = 16;

  LineBlur(const Box& box, int passes, int length)
      : box_(box),
        passes_(passes),
        pad_(box.r + 1),
        n_(length),
        span_(size_t(length) + 2 * pad_),
        lines_(span_ * (kBlock + 1), 0) {}

  // Lines of n samples at p + k * lineStep, sample i at + i * step, for k < count.
  void run(uint8_t* p, int count, ptrdiff_t lineStep, ptrdiff_t step) {
    uint8_t any[kBlock] = {};
    for (int i = 0; i < n_; ++i) {
      const uint8_t* in = p + i * step;
      for (int k = 0; k < count; ++k) any[k] |= line(k)[pad_ + i] = in[k * lineStep];
    }
    for (int k = 0; k < count; ++k)
      if (any[k]) blur(line(k));
    for (int i = 0; i < n_; ++i) {
      uint8_t* out = p + i * step;
      for (int k = 0; k < count; ++k)
        if (any[k]) out[k * lineStep] = line(k)[pad_ + i];
    }
  }

 private:
  uint8_t* line(int k) { return lines_.data() + span_ * k; }

  // Blurs a gathered line in place, through the scratch line. Pads stay zero.
  void blur(uint8_t* const target) {
    uint8_t* src = target;
    uint8_t* dst = line(kBlock);
    const int r = box_.r;
    const uint64_t whole = box_.whole, edge = box_.edge;
    for (int pass = 0; pass < passes_; ++pass) {
      uint64_t sum = 0;
      for (int k = pad_ - r; k <= pad_ + r; ++k) sum += src[k];
      for (int c = pad_, end = pad_ + n_; c < end; ++c) {
        uint64_t ends = uint64_t(src[c - r - 1]) + src[c + r + 1];
        uint64_t v = (sum * whole + ends * edge + 0x80000000u) >> 32;
        dst[c] = uint8_t(std::min<uint64_t>(v, 255));
        sum += src[c + r + 1];
        sum -= src[c - r];
      }
      std::swap(src, dst);
    }
    if (src != target) std::memcpy(target + pad_, src + pad_, size_t(n_));
  }

  Box box_;
  int passes_;
  int pad_;
  int n_;
  size_t span_;
  std::vector<uint8_t> lines_;
};

// Blurs 8-bit samples laid out as rows of w pixels of `channels`
// interleaved channels each, every channel on its own.
void blurPlane(uint8_t* data, int w, int h, int channels, ptrdiff_t rowStride, const Box& bx, const Box& by,
               int passes) {
  if (bx.active) {
    LineBlur rows(bx, passes, w);
    for (int y = 0; y < h; ++y) rows.run(data + y * rowStride, channels, 1, channels);
  }
  if (by.active) {
    // Every byte of a row starts a column of its own.
    LineBlur columns(by, passes, h);
    const int bytes = w * channels;
    for (int x = 0; x < bytes; x += LineBlur::kBlock)
      columns.run(data + x, std::min(LineBlur::kBlock, bytes - x), 1, rowStride);
  }
}

std::vector<uint8_t> alphaOf(const Surface& s) {
  std::vector<uint8_t> plane(size_t(s.width) * s.height);
  for (int y = 0; y < s.height; ++y) {
    const uint32_t* row = s.row(y);
    uint8_t* out = plane.data() + size_t(y) * s.width;
    for (int x = 0; x < s.width; ++x) out[x] = uint8_t(row[x] >> 24);
  }
  return plane;
}

// The plane moved by (dx, dy) pixels, bilinear for the fractions; what comes
// in from beyond the edges is zero.
std::vector<uint8_t> shifted(const std::vector<uint8_t>& in, int w, int h, double dx, double dy) {
  int ix = int(std::floor(dx)), iy = int(std::floor(dy));
  uint32_t fx = uint32_t(std::lround((dx - ix) * 256)), fy = uint32_t(std::lround((dy - iy) * 256));
  if (fx == 256) {
    ++ix;
    fx = 0;
  }
  if (fy == 256) {
    ++iy;
    fy = 0;
  }
  auto at = [&](int x, int y) -> uint32_t { return x < 0 || y < 0 || x >= w || y >= h ? 0 : in[size_t(y) * w + x]; };
  std::vector<uint8_t> out(in.size());
  const uint32_t w00 = fx * fy, w01 = (256 - fx) * fy, w10 = fx * (256 - fy), w11 = (256 - fx) * (256 - fy);
  for (int y = 0; y < h; ++y) {
    int sy = y - iy;
    for (int x = 0; x < w; ++x) {
      int sx = x - ix;
      uint32_t v = w11 * at(sx, sy);
      if (fx) v += w10 * at(sx - 1, sy);
      if (fy) v += w01 * at(sx, sy - 1);
      if (fx && fy) v += w00 * at(sx - 1, sy - 1);
      out[size_t(y) * w + x] = uint8_t(std::min<uint32_t>((v + 32768) >> 16, 255));
    }
  }
  return out;
}

struct Effect {
  uint32_t color;
  double alpha;
  double strength;
  bool inner;
  bool knockout;
  bool hideObject;
};

using pixel::scalePixel;

// Combines the blurred (and moved) alpha plane with the source as a glow or
// a shadow of the effect's colour.
void composite(const Surface& s, const std::vector<uint8_t>& plane, const Effect& e) {
  // Coverage of the effect for each blurred alpha value.
  uint8_t cover[256];
  double strength = sane(e.strength, 0, kMaxStrength), alpha = sane(e.alpha, 0, 1);
  for (int v = 0; v < 256; ++v) {
    double amount = std::min(255.0, (e.inner ? 255 - v : v) * strength);
    cover[v] = uint8_t(std::lround(amount * alpha));
  }
  const uint32_t cr = (e.color >> 16) & 0xff, cg = (e.color >> 8) & 0xff, cb = e.color & 0xff;
  auto tint = [&](uint32_t a) { return (a << 24) | (div255(cr * a) << 16) | (div255(cg * a) << 8) | div255(cb * a); };
  const bool alone = e.knockout || e.hideObject;
  for (int y = 0; y < s.height; ++y) {
    uint32_t* row = s.row(y);
    const uint8_t* pl = plane.data() + size_t(y) * s.width;
    for (int x = 0; x < s.width; ++x) {
      uint32_t p = row[x], sa = p >> 24, g = cover[pl[x]];
      if (e.inner) {
        // Over the source, inside it only.
        uint32_t gm = div255(g * sa);
        if (alone) {
          row[x] = tint(gm);
        } else if (g && sa) {
          uint32_t keep = 255 - g;
          uint32_t a = std::min<uint32_t>(255, gm + div255(sa * keep));
          uint32_t r = std::min(a, div255(cr * gm) + div255(((p >> 16) & 0xff) * keep));
          uint32_t gg = std::min(a, div255(cg * gm) + div255(((p >> 8) & 0xff) * keep));
          uint32_t b = std::min(a, div255(cb * gm) + div255((p & 0xff) * keep));
          row[x] = (a << 24) | (r << 16) | (gg << 8) | b;
        }
      } else {
        // Under the source.
        if (e.knockout)
          row[x] = g && sa < 255 ? scalePixel(tint(g), 255 - sa) : 0;
        else if (e.hideObject)
          row[x] = tint(g);
        else if (g && sa < 255)
          row[x] = p + scalePixel(tint(g), 255 - sa);
      }
    }
  }
}

void applyEffect(cairo_surface_t* surface, double scale, double blurX, double blurY, int quality, double dx, double dy,
                 const Effect& e) {
  Surface s;
  if (!open(surface, s)) return;
  std::vector<uint8_t> plane = alphaOf(s);
  blurPlane(plane.data(), s.width, s.height, 1, s.width, boxFor(blurX, scale), boxFor(blurY, scale), passesOf(quality));
  if (dx != 0 || dy != 0) plane = shifted(plane, s.width, s.height, dx, dy);
  composite(s, plane, e);
  cairo_surface_mark_dirty(surface);
}

}  // namespace

double BitmapFilter::totalMargin(const std::vector<std::shared_ptr<BitmapFilter>>& filters) {
  double m = 0;
  for (auto& f : filters)
    if (f) m += f->margin();
  return m;
}

ColorMatrixFilter::ColorMatrixFilter() : matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0} {}

void ColorMatrixFilter::apply(cairo_surface_t* surface, double) const {
  Surface s;
  if (!open(surface, s)) return;
  const auto& m = matrix;
  // Whole channel values in and out, as the runtime had them: unpremultiplied
  // with rounding (so that the identity matrix keeps every pixel), results
  // truncated. The small bias keeps sums such as 0.3 + 0.59 + 0.11 of a grey
  // from falling just short of the grey.
  auto channel = [](double v) { return uint32_t(std::clamp(v + 1e-6, 0.0, 255.0)); };
  // Flat areas repeat a pixel many times over.
  uint32_t lastIn = 0, lastOut = 0;
  bool haveLast = false;
  for (int y = 0; y < s.height; ++y) {
    uint32_t* row = s.row(y);
    for (int x = 0; x < s.width; ++x) {
      uint32_t p = row[x];
      if (haveLast && p == lastIn) {
        row[x] = lastOut;
        continue;
      }
      uint32_t ia = p >> 24;
      // A transparent pixel has no colour; only an alpha offset can show it.
      if (ia == 0 && m[19] <= 0) continue;
      uint32_t ir = (p >> 16) & 0xff, ig = (p >> 8) & 0xff, ib = p & 0xff;
      if (ia > 0 && ia < 255) {
        ir = std::min<uint32_t>(255, (ir * 255 + ia / 2) / ia);
        ig = std::min<uint32_t>(255, (ig * 255 + ia / 2) / ia);
        ib = std::min<uint32_t>(255, (ib * 255 + ia / 2) / ia);
      }
      double r = ir, g = ig, b = ib, a = ia;
      uint32_t na = channel(m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19]);
      uint32_t nr = channel(m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4]);
      uint32_t ng = channel(m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9]);
      uint32_t nb = channel(m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14]);
      row[x] = (na << 24) | (div255(nr * na) << 16) | (div255(ng * na) << 8) | div255(nb * na);
      lastIn = p;
      lastOut = row[x];
      haveLast = true;
    }
  }
  cairo_surface_mark_dirty(surface);
}

double BlurFilter::margin() const { return blurReach(blurX, blurY, quality); }

void BlurFilter::apply(cairo_surface_t* surface, double scale) const {
  Box bx = boxFor(blurX, scale), by = boxFor(blurY, scale);
  if (!bx.active && !by.active) return;
  Surface s;
  if (!open(surface, s)) return;
  // Premultiplied channels blur independently and stay premultiplied.
  blurPlane(s.data, s.width, s.height, 4, s.stride, bx, by, passesOf(quality));
  cairo_surface_mark_dirty(surface);
}

double GlowFilter::margin() const { return blurReach(blurX, blurY, quality); }

void GlowFilter::apply(cairo_surface_t* surface, double scale) const {
  applyEffect(surface, scale, blurX, blurY, quality, 0, 0, {color, alpha, strength, inner, knockout, false});
}

double DropShadowFilter::margin() const {
  return blurReach(blurX, blurY, quality) + std::fabs(sane(distance, -kMaxDistance, kMaxDistance));
}

void DropShadowFilter::apply(cairo_surface_t* surface, double scale) const {
  double d = sane(distance, -kMaxDistance, kMaxDistance) * sane(scale, 0, 1000);
  double rad = (std::isfinite(angle) ? angle : 0) * M_PI / 180;
  applyEffect(surface, scale, blurX, blurY, quality, d * std::cos(rad), d * std::sin(rad),
              {color, alpha, strength, inner, knockout, hideObject});
}

}  // namespace platform
