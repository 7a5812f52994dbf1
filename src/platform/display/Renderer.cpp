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
};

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
  obj.renderContent(ctx);
  if (obj.isContainer()) {
    auto& c = static_cast<DisplayObjectContainer&>(obj);
    for (int i = 0; i < c.numChildren(); ++i) {
      DisplayObject* child = c.getChildAt(i);
      if (!child->visible() || child->isMask()) continue;
      renderNode(w, *child, child->matrix().then(inner), child->colorTransform().then(ct), false);
    }
  }
  if (clipped) cairo_restore(cr);
}

double filterMargin(const DisplayObject& obj) {
  double m = 0;
  for (auto& f : obj.filters())
    if (f) m += f->margin();
  return m;
}

// Draws obj into a layer of its own (for filters and masks), then composites
// the layer with obj's alpha.
void drawLayered(Walk& w, DisplayObject& obj, const Matrix& world, const ColorTransform& ct) {
  cairo_t* cr = w.cr;
  double scale = deviceScaleOf(world);
  Rectangle dev = world.transformRect(obj.localBounds());
  double margin = std::ceil(filterMargin(obj) * scale);
  dev = {dev.x - margin, dev.y - margin, dev.width + 2 * margin, dev.height + 2 * margin};
  // Only the part that can be seen.
  cairo_save(cr);
  cairo_identity_matrix(cr);
  double cx1, cy1, cx2, cy2;
  cairo_clip_extents(cr, &cx1, &cy1, &cx2, &cy2);
  cairo_restore(cr);
  Rectangle visible = dev.intersection({cx1 - margin, cy1 - margin, cx2 - cx1 + 2 * margin, cy2 - cy1 + 2 * margin});
  if (visible.isEmpty()) return;
  int lx = int(std::floor(visible.x)), ly = int(std::floor(visible.y));
  int lw = int(std::ceil(visible.right())) - lx, lh = int(std::ceil(visible.bottom())) - ly;
  if (lw <= 0 || lh <= 0 || lw > 8192 || lh > 8192) return;

  cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, lw, lh);
  cairo_t* lcr = cairo_create(layer);
  Matrix shift = Matrix::translation(-lx, -ly);
  Walk lw2{lcr, w.topToDevice.then(shift)};
  ColorTransform inner = ct;
  double alpha = inner.alphaMultiplier;
  inner.alphaMultiplier = 1;
  drawDirect(lw2, obj, world.then(shift), inner);
  cairo_destroy(lcr);
  cairo_surface_flush(layer);

  for (auto& f : obj.filters())
    if (f) f->apply(layer, scale);
  cairo_surface_mark_dirty(layer);

  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, layer, lx, ly);
  DisplayObject* mask = obj.mask();
  if (mask) {
    // The mask is drawn where it stands on the tree, opaque wherever it has content.
    cairo_surface_t* ms = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, lw, lh);
    cairo_t* mcr = cairo_create(ms);
    Walk mw{mcr, lw2.topToDevice};
    Matrix maskWorld = mask->concatenatedMatrix().then(lw2.topToDevice);
    ColorTransform opaque;
    drawDirect(mw, *mask, maskWorld, opaque);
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

void Renderer::render(cairo_t* cr, DisplayObject& obj, const Matrix& parentToDevice,
                      const ColorTransform& parentColour) {
  if (!obj.visible() || obj.isMask()) return;
  Matrix parentTop = obj.parent() ? obj.parent()->concatenatedMatrix() : Matrix{};
  Walk w{cr, parentTop.inverted().then(parentToDevice)};
  cairo_save(cr);
  renderNode(w, obj, obj.matrix().then(parentToDevice), obj.colorTransform().then(parentColour), false);
  cairo_restore(cr);
}

void Renderer::renderRoot(cairo_t* cr, DisplayObject& obj, const Matrix& rootToDevice, const ColorTransform& colour) {
  Walk w{cr, obj.concatenatedMatrix().inverted().then(rootToDevice)};
  cairo_save(cr);
  renderNode(w, obj, rootToDevice, colour, true);
  cairo_restore(cr);
}

}  // namespace platform
