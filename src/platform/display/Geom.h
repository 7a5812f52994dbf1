/*
 * Small value types for 2D geometry and colour, where operations return new values and only
 * setColor() changes its object. Matrix and ColorTransform both chain with then(), the left
 * operand acting first. A rectangle with a zero or negative side counts as empty, a convention
 * that union, intersection tests and matrix mapping share. Equality and identity checks compare
 * doubles exactly, without tolerance.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

struct Rectangle {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
  // Half-open: with x = 0 and width = 10, 0 is inside and 10 is not, so neighbours sharing an edge
  // never both claim a point on it.
  bool contains(double px, double py) const { return px >= x && px < x + width && py >= y && py < y + height; }
  bool operator==(const Rectangle& o) const {
    return x == o.x && y == o.y && width == o.width && height == o.height;
  }
  // Union that treats empty rectangles as nothing.
  Rectangle unite(const Rectangle& o) const {
    // The position of an empty rectangle must not stretch the result. If both are empty, o is
    // returned with its position.
    if (isEmpty()) return o;
    if (o.isEmpty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
  }
  Rectangle intersection(const Rectangle& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    // Rectangles that merely touch give r == l and end up here; the result is all zeros and does
    // not keep the place where they met.
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
  }
  bool intersects(const Rectangle& o) const { return !intersection(o).isEmpty(); }
};

// Affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Scale, then rotate (degrees), then translate, as display objects compose.
  static Matrix compose(double sx, double sy, double rotationDeg, double x, double y) {
    if (rotationDeg == 0) return {sx, 0, 0, sy, x, y};
    double r = rotationDeg * M_PI / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    // With y growing downwards, positive angles turn clockwise: sx = 2 and 90 degrees take (1, 0)
    // to about (0, 2) before the translation.
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
  }

  Point apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
  Point apply(const Point& p) const { return apply(p.x, p.y); }
  // this, then o: the result maps a point first through this, then through o.
  Matrix then(const Matrix& o) const {
    // Order matters, because this translation passes through o's linear part. Moving by 10 and
    // then scaling by 2 takes x = 1 to 22; the reverse order gives 12.
    return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d, tx * o.a + ty * o.c + o.tx,
            tx * o.b + ty * o.d + o.ty};
  }
  double determinant() const { return a * d - b * c; }
  bool invertible() const { return std::fabs(determinant()) > 1e-12; }
  Matrix inverted() const {
    double det = determinant();
    // A matrix that flattens an axis, such as a scale of 0, has no inverse. This avoids the
    // division and returns a matrix that sends every point to (-tx, -ty), so callers that need a
    // real inverse test invertible() first.
    if (std::fabs(det) < 1e-12) return {0, 0, 0, 0, -tx, -ty};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation has to be expressed in the inverse's own scale: for a scale of 2 and tx =
    // 10, ia is 0.5 and the new tx is -5, which takes 12 back to 1.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
  bool operator==(const Matrix& o) const {
    return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
  }
  Rectangle transformRect(const Rectangle& r) const {
    // Keeps empty input empty. Mapped by its corners, a 10 by 0 line turned by 45 degrees would
    // gain a box of about 7 by 7.
    if (r.isEmpty()) {
      Point p = apply(r.x, r.y);
      return {p.x, p.y, 0, 0};
    }
    // Rotation or mirroring can make any corner the extreme one, so all four are mapped. The
    // result is the axis-aligned bounds: a 10 by 10 square turned by 45 degrees gives about 14.1
    // by 14.1.
    Point p[4] = {apply(r.x, r.y), apply(r.right(), r.y), apply(r.x, r.bottom()), apply(r.right(), r.bottom())};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
      l = std::min(l, q.x);
      t = std::min(t, q.y);
      rr = std::max(rr, q.x);
      bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
  // Horizontal and vertical scale factors (lengths of the transformed unit axes).
  double scaleXFactor() const { return std::sqrt(a * a + b * b); }
  // A length has no sign, so a mirrored axis with d = -1 and c = 0 still reports 1.
  double scaleYFactor() const { return std::sqrt(c * c + d * d); }
};

// Per-channel multiply and offset, applied after the colour is unpremultiplied.
struct ColorTransform {
  double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
  double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

  bool isIdentity() const {
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
           redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
  }
  // Only the alpha multiplier differs from identity.
  bool isAlphaOnly() const {
    // The alpha multiplier is not tested, so the identity transform passes too.
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && redOffset == 0 && greenOffset == 0 &&
           blueOffset == 0 && alphaOffset == 0;
  }
  // Tint to one colour: multipliers 0, offsets the colour's channels.
  void setColor(uint32_t rgb) {
    // The alpha multiplier and offset stay as they were, so tinting keeps an existing fade.
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = (rgb >> 16) & 0xff;
    greenOffset = (rgb >> 8) & 0xff;
    blueOffset = rgb & 0xff;
  }
  // this applied first, then o.
  ColorTransform then(const ColorTransform& o) const {
    ColorTransform r;
    r.redMultiplier = redMultiplier * o.redMultiplier;
    r.greenMultiplier = greenMultiplier * o.greenMultiplier;
    r.blueMultiplier = blueMultiplier * o.blueMultiplier;
    r.alphaMultiplier = alphaMultiplier * o.alphaMultiplier;
    // The earlier offset is scaled by the later multiplier: 100, then times 0.5 plus 10, gives 60.
    // Nothing is clamped between the two steps, so the result can differ from calling apply()
    // twice when the first step leaves 0..255.
    r.redOffset = redOffset * o.redMultiplier + o.redOffset;
    r.greenOffset = greenOffset * o.greenMultiplier + o.greenOffset;
    r.blueOffset = blueOffset * o.blueMultiplier + o.blueOffset;
    r.alphaOffset = alphaOffset * o.alphaMultiplier + o.alphaOffset;
    return r;
  }
  // Applies to one unpremultiplied channel value 0..255.
  static uint8_t channel(double v, double mul, double off) {
    // Clamping comes before the cast, so 200 * 1.5 becomes 255 instead of wrapping round.
    return static_cast<uint8_t>(std::lround(std::clamp(v * mul + off, 0.0, 255.0)));
  }
  // Applies to an unpremultiplied 0xAARRGGBB colour.
  uint32_t apply(uint32_t argb) const {
    uint8_t a = channel((argb >> 24) & 0xff, alphaMultiplier, alphaOffset);
    uint8_t r = channel((argb >> 16) & 0xff, redMultiplier, redOffset);
    uint8_t g = channel((argb >> 8) & 0xff, greenMultiplier, greenOffset);
    uint8_t b = channel(argb & 0xff, blueMultiplier, blueOffset);
    return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
  }
};

}  // namespace platform
