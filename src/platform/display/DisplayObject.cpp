/*
 * Keeps a node's transform, look and mask links, and turns changes into revision counts that climb
 * to the top of the tree. The transform setters store components and mark the cached matrix stale;
 * matrix() rebuilds it on the next read. Coordinate conversion and stage-space tests chain those
 * matrices along the parent_ links. Events use the same links: down from the root, at the target,
 * then up again if they bubble.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>

#include "platform/app/Runtime.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Filters.h"
#include "platform/display/Stage.h"

namespace platform {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
  // The mask is drawn as an object of its own from now on; what this masked
  // is drawn whole.
  if (DisplayObject* m = mask_.get()) {
    // masking_ holds plain pointers, so this object must leave the mask's list before it dies.
    m->stopMasking(this);
    m->invalidate();
  }
  // A masked object leaves this list in its own destructor, so the pointers still here are live.
  // The loop runs over a copy, so it does not depend on the list staying unchanged.
  for (DisplayObject* masked : std::vector<DisplayObject*>(masking_)) {
    masked->mask_.reset();
    masked->invalidate();
  }
}

void DisplayObject::stopMasking(DisplayObject* masked) {
  masking_.erase(std::remove(masking_.begin(), masking_.end(), masked), masking_.end());
}

void DisplayObject::invalidate() {
  appearanceChanged_ = true;
  touch();
}

void DisplayObject::touch() {
  for (DisplayObject* n = this; n; n = n->parent_) ++n->revision_;
}

void DisplayObject::setX(double v) {
  // An unchanged value costs no redraw. NaN is turned away because it would spread through the
  // matrix into every position worked out from it.
  if (v == x_ || std::isnan(v)) return;
  x_ = v;
  matrixDirty_ = true;
  invalidate();
}

void DisplayObject::setY(double v) {
  if (v == y_ || std::isnan(v)) return;
  y_ = v;
  matrixDirty_ = true;
  invalidate();
}

void DisplayObject::setPosition(double x, double y) {
  setX(x);
  setY(y);
}

void DisplayObject::setScaleX(double v) {
  if (v == scaleX_ || std::isnan(v)) return;
  scaleX_ = v;
  matrixDirty_ = true;
  invalidate();
}

void DisplayObject::setScaleY(double v) {
  if (v == scaleY_ || std::isnan(v)) return;
  scaleY_ = v;
  matrixDirty_ = true;
  invalidate();
}

void DisplayObject::setRotation(double deg) {
  if (std::isnan(deg)) return;
  // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 270 becomes
  // -90, and 540 becomes 180. Both 180 and -180 can be stored.
  deg = std::fmod(deg, 360.0);
  if (deg > 180) deg -= 360;
  if (deg < -180) deg += 360;
  // Compared only after the angle is reduced, so setting 360 on an unrotated object changes
  // nothing.
  if (deg == rotation_) return;
  rotation_ = deg;
  matrixDirty_ = true;
  invalidate();
}

void DisplayObject::setAlpha(double a) {
  if (std::isnan(a)) return;
  a = std::clamp(a, 0.0, 1.0);
  if (a == alpha_) return;
  alpha_ = a;
  invalidate();
}

void DisplayObject::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  invalidate();
}

// Measures the upright box around the transformed bounds: a 100 by 50 object turned by 90 degrees
// is 50 wide.
double DisplayObject::width() const { return matrix().transformRect(localBounds()).width; }
double DisplayObject::height() const { return matrix().transformRect(localBounds()).height; }

void DisplayObject::setWidth(double w) {
  Rectangle b = localBounds();
  // Bounds without width cannot be stretched to a size, and would be a division by zero below.
  if (b.width <= 0 || std::isnan(w)) return;
  if (rotation_ == 0) {
    setScaleX(w / b.width);
    return;
  }
  // Once rotated, the width depends on both scales, so the present scaleX_ is multiplied by the
  // ratio of wanted to current width.
  double cur = width();
  if (cur > 0) setScaleX(scaleX_ * w / cur);
}

void DisplayObject::setHeight(double h) {
  Rectangle b = localBounds();
  if (b.height <= 0 || std::isnan(h)) return;
  if (rotation_ == 0) {
    setScaleY(h / b.height);
    return;
  }
  double cur = height();
  if (cur > 0) setScaleY(scaleY_ * h / cur);
}

void DisplayObject::setMask(DisplayObject* m) {
  if (mask_.get() == m) return;
  // The old mask may now be drawn as an object of its own, so it is unlinked and drawn again too.
  if (DisplayObject* old = mask_.get()) {
    old->stopMasking(this);
    old->invalidate();
  }
  // The two directions must change together: mask_ is a weak reference that does not own the mask,
  // and masking_ is the way back that the destructor relies on.
  mask_ = WeakRef<DisplayObject>(m);
  if (m) {
    m->masking_.push_back(this);
    m->invalidate();
  }
  invalidate();
}

void DisplayObject::setScrollRect(std::optional<Rectangle> r) {
  scrollRect_ = r;
  invalidate();
}

void DisplayObject::setFilters(FilterList f) {
  filters_ = std::move(f);
  invalidate();
}

void DisplayObject::setColorTransform(const ColorTransform& ct) {
  colorTransform_ = ct;
  invalidate();
}

Stage* DisplayObject::stage() const {
  const DisplayObject* n = this;
  while (n->parent_) n = n->parent_;
  // The cast gives nullptr when the topmost ancestor is not a Stage, which is how an object off
  // the display list is told apart.
  return const_cast<Stage*>(dynamic_cast<const Stage*>(n));
}

DisplayObject* DisplayObject::root() {
  DisplayObject* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

const Matrix& DisplayObject::matrix() const {
  if (matrixDirty_) {
    // Composing on demand means that several setters in a row cost one rebuild.
    matrix_ = Matrix::compose(scaleX_, scaleY_, rotation_, x_, y_);
    matrixDirty_ = false;
  }
  return matrix_;
}

void DisplayObject::setMatrix(const Matrix& m) {
  x_ = m.tx;
  y_ = m.ty;
  // The lengths of the transformed axes are the scales, so a mirror shows only in the determinant
  // and is given to scaleY_. With a = -1, d = 1 and b = c = 0 this yields scales 1 and -1 and a
  // rotation of 180, which compose to the same matrix.
  scaleX_ = std::sqrt(m.a * m.a + m.b * m.b);
  scaleY_ = std::sqrt(m.c * m.c + m.d * m.d);
  if (m.determinant() < 0) scaleY_ = -scaleY_;
  rotation_ = std::atan2(m.b, m.a) * 180.0 / M_PI;
  // The matrix is kept as given, skew included, until a component setter marks it dirty; the
  // components hold no skew.
  matrix_ = m;
  matrixDirty_ = false;
  invalidate();
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = matrix();
  // The order matters: a point passes through its own matrix first, then through each parent's,
  // outwards.
  for (const DisplayObject* n = parent_; n; n = n->parent_) m = m.then(n->matrix());
  // The stage's own transform (window fit) is not part of stage space.
  return m;
}

ColorTransform DisplayObject::concatenatedColorTransform() const {
  ColorTransform ct = colorTransform_;
  // alpha_ is folded into the multiplier at each level, so the result carries both kinds of
  // transparency.
  ct.alphaMultiplier *= alpha_;
  for (const DisplayObject* n = parent_; n; n = n->parent_) {
    ColorTransform p = n->colorTransform_;
    p.alphaMultiplier *= n->alpha_;
    ct = ct.then(p);
  }
  return ct;
}

Point DisplayObject::localToGlobal(const Point& p) const { return concatenatedMatrix().apply(p); }

Point DisplayObject::globalToLocal(const Point& p) const { return concatenatedMatrix().inverted().apply(p); }

Rectangle DisplayObject::localBounds() const {
  Rectangle b = contentBounds();
  // The scroll rectangle's corner is shown at the local origin, so only its size counts here.
  if (scrollRect_) return {0, 0, scrollRect_->width, scrollRect_->height};
  return b;
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
  Rectangle local = localBounds();
  if (!targetSpace || targetSpace == this) return local;
  // Goes up to the top of the tree and down into the target, so both objects need the same root
  // for a meaningful result.
  Matrix toTarget = concatenatedMatrix().then(targetSpace->concatenatedMatrix().inverted());
  return toTarget.transformRect(local);
}

bool DisplayObject::hitTestLocal(const Point& local) const {
  if (scrollRect_) {
    if (local.x < 0 || local.y < 0 || local.x >= scrollRect_->width || local.y >= scrollRect_->height) return false;
    // The point is shifted from the visible window into the content: with a scroll rectangle at
    // (10, 20), local (5, 5) tests content at (15, 25).
    return hitTestContent({local.x + scrollRect_->x, local.y + scrollRect_->y});
  }
  return hitTestContent(local);
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
  if (!shapeFlag) {
    Rectangle b = concatenatedMatrix().transformRect(localBounds());
    // Edges count as hits here, and so do the empty corners of a rotated object's box.
    return stageX >= b.x && stageX <= b.right() && stageY >= b.y && stageY <= b.bottom();
  }
  Point local = globalToLocal({stageX, stageY});
  return hitTestLocal(local);
}

bool DisplayObject::willTrigger(const std::string& type) const {
  for (const DisplayObject* n = this; n; n = n->parent_)
    if (n->hasEventListener(type)) return true;
  return false;
}

bool DisplayObject::dispatchEvent(Event& event) {
  // The path is fixed before anyone is called: taking an object off the
  // list during the dispatch does not change who hears the event.
  std::vector<WeakRef<DisplayObject>> path;
  for (DisplayObject* n = this; n; n = n->parent_) path.emplace_back(n);
  event.beginDispatch(this);
  // path[0] is the target and the last entry the root, so a path of three visits 2, then 1.
  // Entries whose object a listener destroyed give null and are passed over.
  for (size_t i = path.size(); i-- > 1;) {
    if (DisplayObject* n = path[i].get()) {
      n->invokeListeners(event, EventPhase::Capturing);
      // Cleared after each node so that it does not carry over to the next one;
      // propagationStopped() decides whether the walk goes on.
      event.resetImmediateStop();
      if (event.propagationStopped()) return !event.isDefaultPrevented();
    }
  }
  if (DisplayObject* t = path[0].get()) {
    t->invokeListeners(event, EventPhase::AtTarget);
    event.resetImmediateStop();
    if (event.propagationStopped()) return !event.isDefaultPrevented();
  }
  if (event.bubbles()) {
    for (size_t i = 1; i < path.size(); ++i) {
      if (DisplayObject* n = path[i].get()) {
        n->invokeListeners(event, EventPhase::Bubbling);
        event.resetImmediateStop();
        if (event.propagationStopped()) break;
      }
    }
  }
  return !event.isDefaultPrevented();
}

void DisplayObject::renderContent(RenderContext&) {}

void DisplayObject::removeFromParentLater() {
  if (!parent_) return;
  std::unique_ptr<DisplayObject> self = parent_->removeChild(this);
  // Listeners run during the removal and may have moved or destroyed the object, in which case
  // there is nothing to hold.
  if (!self) return;
  // Without a runtime the object is destroyed when self goes out of scope, so nothing after this
  // may touch a member.
  if (auto* rt = Runtime::currentOrNull()) {
    rt->releaseLater(std::shared_ptr<DisplayObject>(std::move(self)));
  }
}

}  // namespace platform
