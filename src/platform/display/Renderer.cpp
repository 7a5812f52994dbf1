#include "platform/display/Renderer.h"

#include <cairo.h>

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Filters.h"
#include "platform/display/RenderContext.h"

namespace platform {

namespace {

struct Walk {
  cairo_t* cr;
  // Maps the space of the render root's top ancestor to device space, so
  // that masks elsewhere on the tree can be placed.
  Matrix topToDevice;
  // The device area a whole frame covers. Layers are placed from it, not
  // from the clip: a picture scaled into a layer samples its pixels a hair
  // differently when the layer starts elsewhere (fixed-point positions), so
  // a region must put its layers where a whole redraw puts them.
  Rectangle frame;
  // What to draw, in the stage's space; nullptr: everything.
  const Rectangle* cull = nullptr;
};

Rectangle clipExtents(cairo_t* cr) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  double x1, y1, x2, y2;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  cairo_restore(cr);
  return {x1, y1, x2 - x1, y2 - y1};
}

Rectangle widened(const Rectangle& r, double by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

bool overlaps(const Rectangle& a, const Rectangle& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

void setCairoMatrix(cairo_t* cr, const Matrix& m) {
  cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
  cairo_set_matrix(cr, &cm);
}

double deviceScaleOf(const Matrix& m) { return std::sqrt(std::fabs(m.determinant())); }

void renderNode(Walk& w, DisplayObject& obj, const Matrix& world, const ColorTransform& ct, bool isRoot);

// Draws obj's own content and children directly onto w.cr.
void drawDirect(Walk& w, DisplayObject& obj, const Matrix& world, const ColorTransform& ct) {
  cairo_t* cr = w.cr;
  Matrix inner = world;
  bool clipped = false;
  if (const auto& sr = obj.scrollRect()) {
    cairo_save(cr);
    clipped = true;
    setCairoMatrix(cr, world);
    cairo_rectangle(cr, 0, 0, sr->width, sr->height);
    cairo_clip(cr);
    inner = Matrix::translation(-sr->x, -sr->y).then(world);
  }
  setCairoMatrix(cr, inner);
  RenderContext ctx;
  ctx.cr = cr;
  ctx.world = inner;
  ctx.colour = ct;
  ctx.deviceScale = deviceScaleOf(inner);
  ctx.frame = &w.frame;
  obj.renderContent(ctx);
  if (obj.isContainer()) {
    auto& c = static_cast<DisplayObjectContainer&>(obj);
    for (int i = 0; i < c.numChildren(); ++i) {
      DisplayObject* child = c.getChildAt(i);
      if (!child->visible() || child->isMask()) continue;
      if (w.cull && !overlaps(child->drawnArea(), *w.cull)) continue;
      renderNode(w, *child, child->matrix().then(inner), child->colorTransform().then(ct), false);
    }
  }
  if (clipped) cairo_restore(cr);
}

// Draws obj into a layer of its own (for filters and masks), then composites
// the layer with obj's alpha.
void drawLayered(Walk& w, DisplayObject& obj, const Matrix& world, const ColorTransform& ct) {
  cairo_t* cr = w.cr;
  double scale = deviceScaleOf(world);
  Rectangle dev = world.transformRect(obj.localBounds());
  double margin = std::ceil(BitmapFilter::totalMargin(obj.filters()) * scale);
  dev = {dev.x - margin, dev.y - margin, dev.width + 2 * margin, dev.height + 2 * margin};
  // Only the part that can be seen is drawn and filtered; the layer starts
  // where it would in a whole frame.
  Rectangle visible = dev.intersection(widened(clipExtents(cr), margin));
  if (visible.isEmpty()) return;
  Rectangle placed = dev.intersection(widened(w.frame, margin));
  int lx = int(std::floor(std::min(placed.isEmpty() ? visible.x : placed.x, visible.x)));
  int ly = int(std::floor(std::min(placed.isEmpty() ? visible.y : placed.y, visible.y)));
  int vx = int(std::floor(visible.x)), vy = int(std::floor(visible.y));
  int lw = int(std::ceil(visible.right())) - lx, lh = int(std::ceil(visible.bottom())) - ly;
  int vw = lw - (vx - lx), vh = lh - (vy - ly);
  if (lw <= 0 || lh <= 0 || lw > 8192 || lh > 8192) return;

  cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, lw, lh);
  if (cairo_surface_status(layer) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(layer);
    return;
  }
  cairo_t* lcr = cairo_create(layer);
  cairo_rectangle(lcr, vx - lx, vy - ly, vw, vh);
  cairo_clip(lcr);
  Matrix shift = Matrix::translation(-lx, -ly);
  Walk lw2{lcr, w.topToDevice.then(shift), {w.frame.x - lx, w.frame.y - ly, w.frame.width, w.frame.height}};
  ColorTransform inner = ct;
  double alpha = inner.alphaMultiplier;
  inner.alphaMultiplier = 1;
  drawDirect(lw2, obj, world.then(shift), inner);
  cairo_destroy(lcr);
  cairo_surface_flush(layer);

  if (!obj.filters().empty()) {
    // Filters see the visible part only, as if the layer ended there.
    int stride = cairo_image_surface_get_stride(layer);
    cairo_surface_t* part = cairo_image_surface_create_for_data(
        cairo_image_surface_get_data(layer) + ptrdiff_t(vy - ly) * stride + ptrdiff_t(vx - lx) * 4, CAIRO_FORMAT_ARGB32,
        vw, vh, stride);
    for (auto& f : obj.filters())
      if (f) f->apply(part, scale);
    cairo_surface_flush(part);
    cairo_surface_destroy(part);
  }
  cairo_surface_mark_dirty(layer);

  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, layer, lx, ly);
  DisplayObject* mask = obj.mask();
  if (mask) {
    // The mask is drawn where it stands on the tree, opaque wherever it has content.
    cairo_surface_t* ms = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, lw, lh);
    cairo_t* mcr = cairo_create(ms);
    cairo_rectangle(mcr, vx - lx, vy - ly, vw, vh);
    cairo_clip(mcr);
    Walk mw{mcr, lw2.topToDevice, lw2.frame};
    Matrix maskWorld = mask->concatenatedMatrix().then(lw2.topToDevice);
    ColorTransform opaque;
    // A mask flattened to nothing cuts everything away; drawn, its matrix
    // would put the context in an error state (and text drawn there leaks).
    if (maskWorld.invertible()) drawDirect(mw, *mask, maskWorld, opaque);
    cairo_destroy(mcr);
    cairo_surface_flush(ms);
    cairo_pattern_t* mp = cairo_pattern_create_for_surface(ms);
    cairo_matrix_t mm;
    cairo_matrix_init_translate(&mm, -lx, -ly);
    cairo_pattern_set_matrix(mp, &mm);
    if (alpha < 1) {
      cairo_push_group(cr);
      cairo_mask(cr, mp);
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, alpha);
    } else {
      cairo_mask(cr, mp);
    }
    cairo_pattern_destroy(mp);
    cairo_surface_destroy(ms);
  } else {
    cairo_paint_with_alpha(cr, alpha);
  }
  cairo_restore(cr);
  cairo_surface_destroy(layer);
}

void renderNode(Walk& w, DisplayObject& obj, const Matrix& world, const ColorTransform& ct0, bool isRoot) {
  ColorTransform ct = ct0;
  if (!isRoot) ct.alphaMultiplier *= obj.alpha();
  if (ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0) return;
  if (!world.invertible()) return;
  bool layered = !obj.filters().empty() || obj.mask() != nullptr;
  if (layered)
    drawLayered(w, obj, world, ct);
  else
    drawDirect(w, obj, world, ct);
}

}  // namespace

void Renderer::render(cairo_t* cr, DisplayObject& obj, const Matrix& parentToDevice, const ColorTransform& parentColour,
                      const Rectangle* frame, const Rectangle* cull) {
  if (!obj.visible() || obj.isMask()) return;
  if (cull && !overlaps(obj.drawnArea(), *cull)) return;
  Matrix parentTop = obj.parent() ? obj.parent()->concatenatedMatrix() : Matrix{};
  Walk w{cr, parentTop.inverted().then(parentToDevice), frame ? *frame : clipExtents(cr), cull};
  cairo_save(cr);
  renderNode(w, obj, obj.matrix().then(parentToDevice), obj.colorTransform().then(parentColour), false);
  cairo_restore(cr);
}

void Renderer::renderRoot(cairo_t* cr, DisplayObject& obj, const Matrix& rootToDevice, const ColorTransform& colour) {
  Walk w{cr, obj.concatenatedMatrix().inverted().then(rootToDevice), clipExtents(cr)};
  cairo_save(cr);
  renderNode(w, obj, rootToDevice, colour, true);
  cairo_restore(cr);
}

}  // namespace platform
