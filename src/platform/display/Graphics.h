#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/Geom.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace platform {

// Vector drawing commands of a Sprite or Shape. A drawing is drawn through a
// picture of itself, kept while it comes out the same way (same commands,
// same scale and rotation on the device, same sub-pixel offset, same
// colour) and only copied from then on: rasterising curves and strokes is
// what costs. Very large drawings are replayed on every render.
// Fills collect the path drawn between beginFill and endFill (or the next
// beginFill) and are filled even-odd; lines are stroked with the line style
// current when they were drawn, above their fill.
class Graphics {
 public:
  explicit Graphics(class DisplayObject* owner) : owner_(owner) {}
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  void clear();
  void beginFill(uint32_t rgb, double alpha = 1.0);
  void endFill();
  // thickness < 0 (or NaN) switches lines off; 0 is a hairline.
  void lineStyle(double thickness = -1, uint32_t rgb = 0, double alpha = 1.0);
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void curveTo(double cx, double cy, double ax, double ay);
  void drawRect(double x, double y, double w, double h);
  void drawRoundRect(double x, double y, double w, double h, double ellipseWidth, double ellipseHeight = -1);
  void drawCircle(double x, double y, double r);
  void drawEllipse(double x, double y, double w, double h);

  bool empty() const { return cmds_.empty(); }
  Rectangle bounds() const;
  bool hitTest(const Point& local) const;
  // Draws with the current cairo matrix; colours pass through the transform.
  void render(cairo_t* cr, const ColorTransform& ct) const;
  // As render, where world is the cairo matrix; may draw from the picture cache.
  void renderCached(cairo_t* cr, const Matrix& world, const ColorTransform& ct) const;
  bool hasCachedPicture() const { return cache_ != nullptr; }
  // Pictures made so far (diagnostics and tests).
  uint64_t picturesMade() const { return picturesMade_; }

 private:
  enum class Op { Fill, EndFill, Line, Move, LineTo, Curve, Rect, RoundRect, Ellipse };
  struct Cmd {
    Op op;
    double v[6];
    uint32_t color;
    double alpha;
  };
  void add(const Cmd& c);
  // Replays the commands; fill(path) / stroke(path) callbacks receive cairo
  // paths built on cr.
  template <class FillFn, class StrokeFn>
  void replay(cairo_t* cr, FillFn fill, StrokeFn stroke) const;

  void dropCache() const;

  DisplayObject* owner_;
  std::vector<Cmd> cmds_;
  mutable std::optional<Rectangle> bounds_;
  // What the last draw looked like on the device, and its picture.
  struct DrawKey {
    double a, b, c, d, fx, fy;
    ColorTransform ct;
    bool operator==(const DrawKey& o) const;
  };
  mutable std::optional<DrawKey> lastKey_;
  mutable cairo_surface_t* cache_ = nullptr;
  mutable int cacheX_ = 0, cacheY_ = 0;
  mutable uint64_t picturesMade_ = 0;
};

}  // namespace platform
