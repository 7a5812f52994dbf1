/*
 * Draws antialiased shapes into a BitmapData through one cairo context that lives as long as the
 * painter. Path calls gather an outline, colour and gradient calls set the source, and fill,
 * stroke, clip or erase then use the outline. All this state sits in the context and holds until
 * it is changed or restored. The destructor reports the change to the picture, so the target must
 * outlive the painter.
 */
#include "platform/display/Painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/display/BitmapData.h"

namespace platform {

namespace {

double channel(uint32_t argb, int shift) { return ((argb >> shift) & 0xff) / 255.0; }

void addStops(cairo_pattern_t* p, std::initializer_list<Painter::Stop> stops) {
  for (const Painter::Stop& s : stops)
    cairo_pattern_add_color_stop_rgba(p, s.at, channel(s.argb, 16), channel(s.argb, 8), channel(s.argb, 0),
                                      channel(s.argb, 24));
}

// Takes over the caller's reference to p: cairo_set_source adds its own, so dropping this one
// leaves the context as the owner.
void usePattern(cairo_t* cr, cairo_pattern_t* p, std::initializer_list<Painter::Stop> stops) {
  addStops(p, stops);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

}  // namespace

Painter::Painter(BitmapData& target) : target_(target) {
  if (cairo_surface_t* s = target.surface()) {
    cairo_surface_flush(s);
    cr_ = cairo_create(s);
    width_ = target.width();
    height_ = target.height();
  } else {
    // A disposed picture: paint into nothing.
    cr_ = cairo_create(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    cairo_surface_destroy(cairo_get_target(cr_));
  }
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_source_rgba(cr_, 0, 0, 0, 1);
}

Painter::~Painter() {
  cairo_surface_t* s = cairo_get_target(cr_);
  cairo_surface_flush(s);
  // Compared before cairo_destroy, which frees the 1x1 fallback surface; past that point s is
  // touched only when the target still holds it.
  const bool own = s == target_.surface();
  cairo_destroy(cr_);
  if (own) {
    cairo_surface_mark_dirty(s);
    target_.markChanged();
  }
}

// cairo_save also covers the paint, fill rule and line width, but not the path. A restore without
// a matching save puts the context in an error state.
void Painter::save() { cairo_save(cr_); }
void Painter::restore() { cairo_restore(cr_); }
void Painter::translate(double x, double y) { cairo_translate(cr_, x, y); }
void Painter::scale(double sx, double sy) { cairo_scale(cr_, sx, sy); }
void Painter::rotate(double radians) { cairo_rotate(cr_, radians); }

Painter& Painter::newPath() {
  cairo_new_path(cr_);
  return *this;
}

Painter& Painter::moveTo(double x, double y) {
  cairo_move_to(cr_, x, y);
  return *this;
}

Painter& Painter::lineTo(double x, double y) {
  if (!cairo_has_current_point(cr_)) cairo_move_to(cr_, x, y);
  cairo_line_to(cr_, x, y);
  return *this;
}

Painter& Painter::curveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  if (!cairo_has_current_point(cr_)) cairo_move_to(cr_, c1x, c1y);
  cairo_curve_to(cr_, c1x, c1y, c2x, c2y, x, y);
  return *this;
}

// Cairo has only cubic curves, so each cubic control point lies two thirds of the way from an end
// to (cx, cy). From (0, 0) through control (30, 0) to (30, 30) they are (20, 0) and (30, 10). With
// no current point the curve starts at (cx, cy).
Painter& Painter::quadTo(double cx, double cy, double x, double y) {
  double x0 = cx, y0 = cy;
  if (cairo_has_current_point(cr_))
    cairo_get_current_point(cr_, &x0, &y0);
  else
    cairo_move_to(cr_, cx, cy);
  cairo_curve_to(cr_, x0 + 2.0 / 3 * (cx - x0), y0 + 2.0 / 3 * (cy - y0), x + 2.0 / 3 * (cx - x),
                 y + 2.0 / 3 * (cy - y), x, y);
  return *this;
}

Painter& Painter::arc(double cx, double cy, double r, double from, double to) {
  // cairo_arc raises the end angle by full turns until it passes the start, so a falling range
  // needs the negative call: 0 to -π/2 would otherwise sweep three quarters of a turn.
  if (to >= from)
    cairo_arc(cr_, cx, cy, std::max(r, 0.0), from, to);
  else
    cairo_arc_negative(cr_, cx, cy, std::max(r, 0.0), from, to);
  return *this;
}

Painter& Painter::closePath() {
  cairo_close_path(cr_);
  return *this;
}

Painter& Painter::rect(double x, double y, double w, double h) {
  cairo_rectangle(cr_, x, y, w, h);
  return *this;
}

Painter& Painter::roundRect(double x, double y, double w, double h, double r) {
  // Half the shorter side is the limit, so corners cannot overlap: 100 by 20 with r = 15 gives 10
  // and half-round ends.
  r = std::max(0.0, std::min({r, w / 2, h / 2}));
  if (r <= 0) return rect(x, y, w, h);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr_);
  return *this;
}

Painter& Painter::circle(double cx, double cy, double r) {
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, cx, cy, std::max(r, 0.0), 0, 2 * M_PI);
  cairo_close_path(cr_);
  return *this;
}

Painter& Painter::ellipse(double cx, double cy, double rx, double ry) {
  if (rx <= 0 || ry <= 0) return *this;
  cairo_new_sub_path(cr_);
  cairo_save(cr_);
  cairo_translate(cr_, cx, cy);
  cairo_scale(cr_, rx, ry);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
  // Points are transformed as they are added, so the outline keeps its shape after the restore,
  // and a later stroke is not stretched by rx and ry.
  cairo_restore(cr_);
  cairo_close_path(cr_);
  return *this;
}

Painter& Painter::polygon(const std::vector<Point>& points) {
  if (points.empty()) return *this;
  cairo_move_to(cr_, points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr_, points[i].x, points[i].y);
  cairo_close_path(cr_);
  return *this;
}

Painter& Painter::star(double cx, double cy, double outer, double inner, int points, double rotation) {
  if (points < 2) return *this;
  std::vector<Point> p;
  for (int i = 0; i < points * 2; ++i) {
    // -π/2 points up because y grows downwards. Five tips give ten corners 36 degrees apart, outer
    // at even i and inner at odd.
    const double a = rotation - M_PI / 2 + i * M_PI / points;
    const double r = i % 2 == 0 ? outer : inner;
    p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return polygon(p);
}

void Painter::color(uint32_t argb) {
  cairo_set_source_rgba(cr_, channel(argb, 16), channel(argb, 8), channel(argb, 0), channel(argb, 24));
}

// The gradient is fixed to the transform in force at this call; a later translate or scale does
// not move it.
void Painter::linear(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
  usePattern(cr_, cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

void Painter::radial(double cx, double cy, double r, std::initializer_list<Stop> stops) {
  usePattern(cr_, cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::max(r, 0.01)), stops);
}

void Painter::radial(double fx, double fy, double r0, double cx, double cy, double r1,
                     std::initializer_list<Stop> stops) {
  usePattern(cr_, cairo_pattern_create_radial(fx, fy, std::max(r0, 0.0), cx, cy, std::max(r1, 0.01)), stops);
}

void Painter::setEvenOdd(bool evenOdd) {
  cairo_set_fill_rule(cr_, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
}

void Painter::fill(bool keepPath) {
  if (keepPath)
    cairo_fill_preserve(cr_);
  else
    cairo_fill(cr_);
}

void Painter::stroke(double width, bool keepPath) {
  cairo_set_line_width(cr_, std::max(width, 0.01));
  if (keepPath)
    cairo_stroke_preserve(cr_);
  else
    cairo_stroke(cr_);
}

void Painter::clip() { cairo_clip(cr_); }

void Painter::erase(bool keepPath) {
  cairo_save(cr_);
  // CLEAR ignores the paint. The restore brings the former operator back, while the path, not
  // being part of the saved state, survives for keepPath.
  cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
  cairo_fill_preserve(cr_);
  cairo_restore(cr_);
  if (!keepPath) cairo_new_path(cr_);
}

void Painter::paint(double alpha) {
  if (alpha >= 1)
    cairo_paint(cr_);
  else
    cairo_paint_with_alpha(cr_, std::max(alpha, 0.0));
}

void Painter::image(const BitmapData& source, double x, double y, double w, double h, double alpha) {
  cairo_surface_t* s = source.surface();
  if (!s || source.width() <= 0 || source.height() <= 0 || w <= 0 || h <= 0) return;
  cairo_surface_flush(s);
  cairo_save(cr_);
  cairo_translate(cr_, x, y);
  cairo_scale(cr_, w / source.width(), h / source.height());
  cairo_set_source_surface(cr_, s, 0, 0);
  // Filter and extend belong to the source pattern, so they must follow cairo_set_source_surface.
  // PAD keeps smooth scaling from fading the edges, and the clip below stops the padded edge
  // pixels from spreading past the box.
  cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
  cairo_rectangle(cr_, 0, 0, source.width(), source.height());
  cairo_clip(cr_);
  cairo_paint_with_alpha(cr_, std::clamp(alpha, 0.0, 1.0));
  cairo_restore(cr_);
}

}  // namespace platform
