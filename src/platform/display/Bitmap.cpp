/*
 * Draws a shared picture as display content and stays registered as one of that picture's users,
 * so that a change of its pixels invalidates this object. The constructor, setBitmapData and the
 * destructor keep addUser and removeUser in pairs. Bounds, hit tests and rendering treat a missing
 * or disposed picture as empty.
 */
#include "platform/display/Bitmap.h"

#include <cairo.h>

#include <cmath>

#include "platform/display/RenderContext.h"

namespace platform {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, PixelSnapping snapping, bool smoothing)
    : data_(std::move(data)), snapping_(snapping), smoothing_(smoothing) {
  if (data_) data_->addUser(this);
}

Bitmap::~Bitmap() {
  if (data_) data_->removeUser(this);
}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
  if (data == data_) return;
  if (data_) data_->removeUser(this);
  data_ = std::move(data);
  if (data_) data_->addUser(this);
  invalidate();
}

void Bitmap::setSmoothing(bool v) {
  smoothing_ = v;
  invalidate();
}

void Bitmap::setPixelSnapping(PixelSnapping s) {
  snapping_ = s;
  invalidate();
}

Rectangle Bitmap::contentBounds() const {
  if (!data_ || data_->disposed()) return {};
  return data_->rect();
}

bool Bitmap::hitTestContent(const Point& p) const {
  return data_ && !data_->disposed() && data_->rect().contains(p.x, p.y);
}

void Bitmap::renderContent(RenderContext& ctx) {
  if (!data_ || data_->disposed()) return;
  const Matrix& m = ctx.world;
  bool axisAligned = m.b == 0 && m.c == 0;
  bool snap = snapping_ == PixelSnapping::Always ||
              (snapping_ == PixelSnapping::Auto && axisAligned && std::fabs(m.a - 1) < 1e-9 && std::fabs(m.d - 1) < 1e-9);
  // Only the translation is rounded, so tx 10.4 draws at 10 and the scale stays. A rotated or
  // skewed matrix is left as it is even under Always.
  if (snap && axisAligned) {
    cairo_matrix_t cm{m.a, 0, 0, m.d, std::round(m.tx), std::round(m.ty)};
    cairo_set_matrix(ctx.cr, &cm);
  }
  ctx.paintSurface(data_->surface(), 0, 0, smoothing_);
}

}  // namespace platform
