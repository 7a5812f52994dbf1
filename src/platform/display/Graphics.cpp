/*
 * Records vector drawing commands and replays them as cairo paths to draw, measure or hit-test
 * them. Changes to the command list go through add or clear, which drop the remembered bounds and
 * picture and notify the owner. replay is the shared core: it sorts commands into fills and line
 * runs, builds each path and hands it to a callback, so render, bounds and hitTest differ mainly
 * in their callbacks. renderCached sizes an image from bounds, renders into it once and copies it
 * while the draw key stays equal.
 */
#include "platform/display/Graphics.h"

#include <cairo.h>

#include <cmath>
#include <deque>

#include "platform/display/DisplayObject.h"

namespace platform {

namespace {
// A negative or NaN thickness means no line, while zero still counts as on and is drawn as a
// hairline.
struct Style {
  double thickness = -1;
  uint32_t color = 0;
  double alpha = 1;
  bool on() const { return thickness >= 0 && !std::isnan(thickness); }
};

void setColor(cairo_t* cr, uint32_t rgb, double alpha, const ColorTransform& ct) {
  // Alpha is clamped first so the rounded value fits the top byte: 0.5 gives 127.5, which rounds
  // to 128, and 1.7 is held at 255.
  uint32_t argb = (static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)) << 24) | (rgb & 0xffffff);
  if (!ct.isIdentity()) argb = ct.apply(argb);
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xff) / 255.0, ((argb >> 8) & 0xff) / 255.0, (argb & 0xff) / 255.0,
                        ((argb >> 24) & 0xff) / 255.0);
}

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double ew, double eh) {
  // ew and eh are full corner sizes, so they are halved, then capped at half the side to keep
  // neighbouring corners from overlapping: w 10 with ew 30 gives rx 5.
  double rx = std::min(std::fabs(ew) / 2, std::fabs(w) / 2), ry = std::min(std::fabs(eh) / 2, std::fabs(h) / 2);
  if (rx <= 0 || ry <= 0) {
    cairo_rectangle(cr, x, y, w, h);
    return;
  }
  // Quarter ellipses at each corner, clockwise from the top-left.
  auto corner = [&](double cx, double cy, double a0) {
    // The scale turns a unit circle into the ellipse. Restoring the matrix keeps it from squashing
    // a later stroke, and the arc already in the path stays where it was put.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, a0, a0 + M_PI / 2);
    cairo_restore(cr);
  };
  // Without a new sub-path the first arc would be joined by a line to whatever point came before.
  cairo_new_sub_path(cr);
  corner(x + w - rx, y + ry, -M_PI / 2);
  corner(x + w - rx, y + h - ry, 0);
  corner(x + rx, y + h - ry, M_PI / 2);
  corner(x + rx, y + ry, M_PI);
  cairo_close_path(cr);
}
}  // namespace

Graphics::~Graphics() { dropCache(); }

// The key goes together with the picture, so the next renderCached call starts afresh. It is const
// because drawing, which is const, drops the picture too.
void Graphics::dropCache() const {
  if (cache_) cairo_surface_destroy(cache_);
  cache_ = nullptr;
  lastKey_.reset();
}

bool Graphics::DrawKey::operator==(const DrawKey& o) const {
  const ColorTransform& p = ct;
  const ColorTransform& q = o.ct;
  return a == o.a && b == o.b && c == o.c && d == o.d && fx == o.fx && fy == o.fy &&
         p.redMultiplier == q.redMultiplier && p.greenMultiplier == q.greenMultiplier &&
         p.blueMultiplier == q.blueMultiplier && p.alphaMultiplier == q.alphaMultiplier &&
         p.redOffset == q.redOffset && p.greenOffset == q.greenOffset && p.blueOffset == q.blueOffset &&
         p.alphaOffset == q.alphaOffset;
}

void Graphics::renderCached(cairo_t* cr, const Matrix& world, const ColorTransform& ct) const {
  if (cmds_.empty()) return;
  Rectangle local = bounds();
  Rectangle dev = world.transformRect(local);
  // Big or degenerate drawings are not worth a picture of their own.
  if (local.isEmpty() || dev.width * dev.height > 1024.0 * 1024.0 || dev.width > 4096 || dev.height > 4096) {
    dropCache();
    render(cr, ct);
    return;
  }
  // Where the drawing falls within a device pixel decides its anti-aliasing,
  // so the picture is only reused at the same sub-pixel offset.
  double fx = world.tx - std::floor(world.tx), fy = world.ty - std::floor(world.ty);
  // Only the fraction of the translation is in the key: moving from tx 10.25 to 14.25 keeps fx at
  // 0.25 and reuses the picture, while 14.5 needs a new one.
  DrawKey key{world.a, world.b, world.c, world.d, fx, fy, ct};
  if (!lastKey_ || !(*lastKey_ == key)) {
    if (cache_) cairo_surface_destroy(cache_);
    cache_ = nullptr;
    lastKey_ = key;
  }
  double ox = std::floor(world.tx), oy = std::floor(world.ty);
  if (!cache_) {
    // Even a first draw goes through the picture: drawn directly, the
    // translucent and anti-aliased pixels would differ in the last bits from
    // the picture's, and a frame drawn by regions must be the same image as
    // a whole redraw whichever of them drew a drawing last. The picture's
    // origin is the drawing's device position less the whole-pixel
    // translation.
    int x0 = int(std::floor(dev.x - ox)) - 1, y0 = int(std::floor(dev.y - oy)) - 1;
    // One spare pixel is kept on each side for anti-aliased edges. If the drawing spans 2.3 to
    // 12.6 after the whole-pixel shift, x0 is 1 and w is 13 + 1 - 1 = 13.
    int w = int(std::ceil(dev.right() - ox)) + 1 - x0, h = int(std::ceil(dev.bottom() - oy)) + 1 - y0;
    cache_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    ++picturesMade_;
    cacheX_ = x0;
    cacheY_ = y0;
    cairo_t* pc = cairo_create(cache_);
    // Same scale, rotation and sub-pixel fraction as on the device, shifted so that pixel (x0, y0)
    // becomes the picture's (0, 0).
    cairo_matrix_t m{world.a, world.b, world.c, world.d, fx - x0, fy - y0};
    cairo_set_matrix(pc, &m);
    render(pc, ct);
    cairo_destroy(pc);
    cairo_surface_flush(cache_);
  }
  cairo_save(cr);
  // With the identity matrix and whole-number offsets the picture is copied pixel for pixel
  // instead of being resampled.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, cache_, ox + cacheX_, oy + cacheY_);
  cairo_paint(cr);
  cairo_restore(cr);
}

// The drawing methods all end here, so a new command cannot leave stale bounds or an old picture
// behind. The owner may be null.
void Graphics::add(const Cmd& c) {
  cmds_.push_back(c);
  bounds_.reset();
  dropCache();
  if (owner_) owner_->invalidate();
}

void Graphics::clear() {
  cmds_.clear();
  bounds_.reset();
  dropCache();
  if (owner_) owner_->invalidate();
}

void Graphics::beginFill(uint32_t rgb, double alpha) { add({Op::Fill, {}, rgb, alpha}); }
void Graphics::endFill() { add({Op::EndFill, {}, 0, 0}); }
void Graphics::lineStyle(double thickness, uint32_t rgb, double alpha) {
  add({Op::Line, {std::isnan(thickness) ? -1 : thickness}, rgb, alpha});
}
void Graphics::moveTo(double x, double y) { add({Op::Move, {x, y}, 0, 0}); }
void Graphics::lineTo(double x, double y) { add({Op::LineTo, {x, y}, 0, 0}); }
void Graphics::curveTo(double cx, double cy, double ax, double ay) { add({Op::Curve, {cx, cy, ax, ay}, 0, 0}); }
void Graphics::drawRect(double x, double y, double w, double h) { add({Op::Rect, {x, y, w, h}, 0, 0}); }
void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
  add({Op::RoundRect, {x, y, w, h, ew, eh < 0 ? ew : eh}, 0, 0});
}
// Stored as its bounding box: centre (10, 10) with r 5 becomes {5, 5, 10, 10}, and the pen ends at
// the rightmost point, (15, 10).
void Graphics::drawCircle(double x, double y, double r) { add({Op::Ellipse, {x - r, y - r, 2 * r, 2 * r}, 0, 0}); }
void Graphics::drawEllipse(double x, double y, double w, double h) { add({Op::Ellipse, {x, y, w, h}, 0, 0}); }

// Walks the commands once, collecting geometry for the current fill and, separately, for each line
// style. Nothing is painted until flush runs, at a fill boundary or at the end. The callbacks find
// the finished path on cr and may consume it, since build starts a new one each time. The
// collected pointers refer into cmds_, which must not change during a replay.
template <class FillFn, class StrokeFn>
void Graphics::replay(cairo_t* cr, FillFn fill, StrokeFn stroke) const {
  struct Run {
    Style style;
    std::vector<const Cmd*> geom;
  };
  bool filling = false;
  uint32_t fillColor = 0;
  double fillAlpha = 1;
  std::vector<const Cmd*> fillGeom;
  std::vector<Run> runs;
  Style style;
  double penX = 0, penY = 0;
  std::deque<Cmd> moves;  // synthetic pen moves for runs that start mid-path (stable addresses)

  auto build = [&](const std::vector<const Cmd*>& geom) {
    cairo_new_path(cr);
    double cx = 0, cy = 0;
    for (const Cmd* c : geom) {
      const double* v = c->v;
      switch (c->op) {
        case Op::Move:
          cairo_move_to(cr, v[0], v[1]);
          cx = v[0];
          cy = v[1];
          break;
        case Op::LineTo:
          if (!cairo_has_current_point(cr)) cairo_move_to(cr, cx, cy);
          cairo_line_to(cr, v[0], v[1]);
          cx = v[0];
          cy = v[1];
          break;
        case Op::Curve: {
          // Quadratic to cubic.
          double c1x = cx + 2.0 / 3.0 * (v[0] - cx), c1y = cy + 2.0 / 3.0 * (v[1] - cy);
          double c2x = v[2] + 2.0 / 3.0 * (v[0] - v[2]), c2y = v[3] + 2.0 / 3.0 * (v[1] - v[3]);
          if (!cairo_has_current_point(cr)) cairo_move_to(cr, cx, cy);
          cairo_curve_to(cr, c1x, c1y, c2x, c2y, v[2], v[3]);
          cx = v[2];
          cy = v[3];
          break;
        }
        case Op::Rect:
          cairo_rectangle(cr, v[0], v[1], v[2], v[3]);
          cairo_move_to(cr, v[0], v[1]);
          cx = v[0];
          cy = v[1];
          break;
        case Op::RoundRect:
          roundRectPath(cr, v[0], v[1], v[2], v[3], v[4], v[5]);
          // Moves the current point to the corner of the box, as for a plain rectangle, so a
          // following line starts where the pen tracking below expects it.
          cairo_move_to(cr, v[0], v[1]);
          cx = v[0];
          cy = v[1];
          break;
        case Op::Ellipse:
          // A zero width or height would make the scale singular and put the cairo context into an
          // error state. The outline is skipped, but the pen still moves.
          if (v[2] != 0 && v[3] != 0) {
            cairo_new_sub_path(cr);
            cairo_save(cr);
            cairo_translate(cr, v[0] + v[2] / 2, v[1] + v[3] / 2);
            cairo_scale(cr, v[2] / 2, v[3] / 2);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            cairo_close_path(cr);
          }
          cairo_move_to(cr, v[0] + v[2], v[1] + v[3] / 2);
          cx = v[0] + v[2];
          cy = v[1] + v[3] / 2;
          break;
        default:
          break;
      }
    }
  };
  auto flush = [&] {
    // The fill is painted before the strokes collected alongside it, which is what puts lines
    // above their fill even when they were drawn first.
    if (filling && !fillGeom.empty()) {
      build(fillGeom);
      fill(fillColor, fillAlpha);
    }
    for (auto& r : runs) {
      if (r.geom.empty()) continue;
      build(r.geom);
      stroke(r.style);
    }
    fillGeom.clear();
    runs.clear();
    if (style.on()) runs.push_back({style, {}});
  };
  auto pushPen = [&](Run& r) {
    moves.push_back(Cmd{Op::Move, {penX, penY}, 0, 0});
    r.geom.push_back(&moves.back());
  };
  for (const Cmd& c : cmds_) {
    switch (c.op) {
      case Op::Fill:
        flush();
        filling = true;
        fillColor = c.color;
        fillAlpha = c.alpha;
        break;
      case Op::EndFill:
        flush();
        filling = false;
        break;
      case Op::Line:
        style = Style{c.v[0], c.color, c.alpha};
        if (style.on()) {
          // A new style opens a new run at the pen, so the line carries on from where it was:
          // after lineTo(10, 0), a style change and lineTo(10, 10), the new run covers (10, 0) to
          // (10, 10).
          runs.push_back({style, {}});
          pushPen(runs.back());
        }
        break;
      default: {
        if (filling) {
          // A fill that does not open with a move starts at the current pen position, given as a
          // synthetic move.
          if (fillGeom.empty() && c.op != Op::Move) {
            moves.push_back(Cmd{Op::Move, {penX, penY}, 0, 0});
            fillGeom.push_back(&moves.back());
          }
          fillGeom.push_back(&c);
        }
        if (style.on()) {
          if (runs.empty()) {
            runs.push_back({style, {}});
            pushPen(runs.back());
          }
          runs.back().geom.push_back(&c);
        }
        // These end points must agree with where build leaves cx and cy for the same command.
        const double* v = c.v;
        switch (c.op) {
          case Op::Move:
          case Op::LineTo:
            penX = v[0];
            penY = v[1];
            break;
          case Op::Curve:
            penX = v[2];
            penY = v[3];
            break;
          case Op::Rect:
          case Op::RoundRect:
            penX = v[0];
            penY = v[1];
            break;
          case Op::Ellipse:
            penX = v[0] + v[2];
            penY = v[1] + v[3] / 2;
            break;
          default:
            break;
        }
      }
    }
  }
  // Paints what is still collected, so a fill without endFill and trailing lines are drawn as
  // well.
  flush();
}

void Graphics::render(cairo_t* cr, const ColorTransform& ct) const {
  if (cmds_.empty()) return;
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  replay(
      cr,
      [&](uint32_t color, double alpha) {
        setColor(cr, color, alpha, ct);
        cairo_fill(cr);
      },
      [&](const Style& s) {
        setColor(cr, s.color, s.alpha, ct);
        if (s.thickness <= 0) {
          // A hairline is one device pixel wide whatever the scale.
          double ux = 1, uy = 1;
          // At a uniform scale of 4, one device pixel is 0.25 user units, which becomes the line
          // width.
          cairo_device_to_user_distance(cr, &ux, &uy);
          cairo_set_line_width(cr, std::max(std::fabs(ux), std::fabs(uy)));
        } else {
          cairo_set_line_width(cr, s.thickness);
        }
        cairo_stroke(cr);
      });
  // cairo_save does not cover the path, so it is cleared separately.
  cairo_new_path(cr);
  cairo_restore(cr);
}

namespace {
// One context shared by bounds and hitTest for geometry queries only, so a single pixel is enough.
// Matrix and path are reset on each call, but other settings such as line width carry over and
// must be set by the caller.
cairo_t* scratchContext() {
  static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  static cairo_t* cr = cairo_create(surface);
  cairo_identity_matrix(cr);
  cairo_new_path(cr);
  return cr;
}
}  // namespace

// Measured in the drawing's own coordinates and kept until add or clear resets it.
Rectangle Graphics::bounds() const {
  if (bounds_) return *bounds_;
  Rectangle total;
  cairo_t* cr = scratchContext();
  replay(
      cr,
      [&](uint32_t, double) {
        double x1, y1, x2, y2;
        cairo_path_extents(cr, &x1, &y1, &x2, &y2);
        // A flat path, such as a horizontal line, gets a tiny height instead of zero so that it
        // still counts as an area.
        if (x2 > x1 || y2 > y1) total = total.unite({x1, y1, std::max(x2 - x1, 1e-9), std::max(y2 - y1, 1e-9)});
      },
      [&](const Style& s) {
        double x1, y1, x2, y2;
        cairo_path_extents(cr, &x1, &y1, &x2, &y2);
        // A stroke reaches half its width beyond the path: thickness 4 from (0, 0) to (10, 0)
        // gives {-2, -2, 14, 4}. A hairline is counted as one unit wide.
        double h = s.thickness > 0 ? s.thickness / 2 : 0.5;
        if (x2 >= x1 && y2 >= y1 && (x2 > x1 || y2 > y1))
          total = total.unite({x1 - h, y1 - h, x2 - x1 + 2 * h, y2 - y1 + 2 * h});
      });
  cairo_new_path(cr);
  bounds_ = total;
  return total;
}

bool Graphics::hitTest(const Point& p) const {
  if (cmds_.empty()) return false;
  bool hit = false;
  cairo_t* cr = scratchContext();
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  replay(
      cr, [&](uint32_t, double) { hit = hit || cairo_in_fill(cr, p.x, p.y); },
      [&](const Style& s) {
        cairo_set_line_width(cr, s.thickness > 0 ? s.thickness : 1);
        hit = hit || cairo_in_stroke(cr, p.x, p.y);
      });
  cairo_new_path(cr);
  return hit;
}

}  // namespace platform
