#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/display/Geom.h"

typedef struct _cairo cairo_t;

namespace platform {

class BitmapData;

// Antialiased vector painting straight into a picture: paths, solid and
// gradient paints, strokes, clips and erasing. The pictures the client
// draws for itself (frames, icons, plates) are made with it once and then
// shown as bitmaps, so it favours expressiveness over speed. Colours are
// unpremultiplied 0xAARRGGBB. The picture learns of the change when the
// painter ends.
class Painter {
 public:
  struct Stop {
    double at;
    uint32_t argb;
  };

  explicit Painter(BitmapData& target);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  double width() const { return width_; }
  double height() const { return height_; }

  // Transform and clip state, nested.
  void save();
  void restore();
  void translate(double x, double y);
  void scale(double sx, double sy);
  void rotate(double radians);

  // The path. Each shape adds to the current path; a fill, stroke, clip or
  // erase uses it and starts a new one unless told to keep it.
  Painter& newPath();
  Painter& moveTo(double x, double y);
  Painter& lineTo(double x, double y);
  Painter& curveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  Painter& quadTo(double cx, double cy, double x, double y);
  Painter& arc(double cx, double cy, double r, double from, double to);
  Painter& closePath();
  Painter& rect(double x, double y, double w, double h);
  Painter& roundRect(double x, double y, double w, double h, double r);
  Painter& circle(double cx, double cy, double r);
  Painter& ellipse(double cx, double cy, double rx, double ry);
  Painter& polygon(const std::vector<Point>& points);
  // A star of `points` tips between the two radii, the first tip at
  // `rotation` radians from straight up.
  Painter& star(double cx, double cy, double outer, double inner, int points = 5, double rotation = 0);

  // The paint of the next fills and strokes.
  void color(uint32_t argb);
  void linear(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
  void radial(double cx, double cy, double r, std::initializer_list<Stop> stops);
  // Rings from (fx, fy, r0) out to (cx, cy, r1), for an off-centre light.
  void radial(double fx, double fy, double r0, double cx, double cy, double r1, std::initializer_list<Stop> stops);

  // Filled even-odd when set (holes from inner sub-paths), else non-zero.
  void setEvenOdd(bool evenOdd);
  void fill(bool keepPath = false);
  void stroke(double width, bool keepPath = false);
  // Narrows the clip to the path.
  void clip();
  // Makes the path's pixels transparent again.
  void erase(bool keepPath = false);
  // Covers the whole clip with the paint.
  void paint(double alpha = 1);
  // Draws a picture into the box, scaled smoothly (soft grounds are cheaper
  // painted small and drawn larger).
  void image(const BitmapData& source, double x, double y, double w, double h, double alpha = 1);

 private:
  BitmapData& target_;
  cairo_t* cr_ = nullptr;
  double width_ = 0;
  double height_ = 0;
};

}  // namespace platform
