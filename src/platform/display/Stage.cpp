#include "platform/display/Stage.h"

#include <cairo.h>

#include <cstdio>

#include "platform/app/Runtime.h"
#include "platform/display/Renderer.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TextEvent.h"

namespace platform {

namespace {
struct Hit {
  bool hit = false;
  InteractiveObject* target = nullptr;
};
const Hit kMiss{};
}  // namespace

// Finds the mouse target under a point given in obj's parent space.
static Hit targetAt(DisplayObject* obj, const Point& parentPt);

static Hit targetAtLocal(DisplayObject* obj, Point p) {
  if (const auto& sr = obj->scrollRect()) {
    if (p.x < 0 || p.y < 0 || p.x >= sr->width || p.y >= sr->height) return kMiss;
    p = {p.x + sr->x, p.y + sr->y};
  }
  if (obj->isContainer()) {
    auto* c = static_cast<DisplayObjectContainer*>(obj);
    if (!c->mouseChildren()) {
      Point q = p;
      if (const auto& sr = obj->scrollRect()) q = {q.x - sr->x, q.y - sr->y};
      if (c->hitTestLocal(q)) return c->mouseEnabled() ? Hit{true, c} : kMiss;
      return kMiss;
    }
    for (int i = c->numChildren() - 1; i >= 0; --i) {
      Hit h = targetAt(c->getChildAt(i), p);
      if (!h.hit) continue;
      if (h.target) return h;
      // Content that takes no events of its own belongs to this container.
      if (c->mouseEnabled()) return {true, c};
    }
    struct Access : DisplayObject {
      static bool content(const DisplayObject* o, const Point& q) { return (o->*(&Access::hitTestContent))(q); }
    };
    if (Access::content(c, p)) return c->mouseEnabled() ? Hit{true, c} : kMiss;
    return kMiss;
  }
  Point q = p;
  if (const auto& sr = obj->scrollRect()) q = {q.x - sr->x, q.y - sr->y};
  if (!obj->hitTestLocal(q)) return kMiss;
  if (obj->isInteractive()) {
    auto* io = static_cast<InteractiveObject*>(obj);
    return io->mouseEnabled() ? Hit{true, io} : kMiss;
  }
  return {true, nullptr};
}

static Hit targetAt(DisplayObject* obj, const Point& parentPt) {
  if (!obj->visible() || obj->isMask()) return kMiss;
  const Matrix& m = obj->matrix();
  if (!m.invertible()) return kMiss;
  Point p = m.inverted().apply(parentPt);
  if (DisplayObject* mask = obj->mask()) {
    Point g = obj->localToGlobal(p);
    if (!mask->hitTestPoint(g.x, g.y, true)) return kMiss;
  }
  return targetAtLocal(obj, p);
}

Stage::Stage(int w, int h) : stageWidth_(w), stageHeight_(h), windowWidth_(w), windowHeight_(h) {
  auto layer = std::make_unique<Sprite>();
  layer->setName("overlay");
  // Pictures laid over the whole stage (the border) must let taps through to
  // the game beneath; only objects in the layer that take events of their
  // own receive them.
  layer->setMouseEnabled(false);
  overlay_ = addChild(std::move(layer));
}

Stage::~Stage() = default;

void Stage::setScaleMode(const std::string& m) {
  scaleMode_ = m;
  invalidate();
}

void Stage::setAlign(const std::string& a) {
  align_ = a;
  invalidate();
}

double Stage::frameRate() const {
  auto* rt = Runtime::currentOrNull();
  return rt ? rt->frameRate() : 60;
}

void Stage::setFrameRate(double fps) {
  if (auto* rt = Runtime::currentOrNull()) rt->setFrameRate(fps);
}

void Stage::setWindowSize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (width == windowWidth_ && height == windowHeight_) return;
  windowWidth_ = width;
  windowHeight_ = height;
  invalidate();
  Event e(Event::RESIZE);
  dispatchEvent(e);
}

StageFit Stage::computeFit(int ww, int wh) const {
  StageFit f;
  if (scaleMode_ == "noScale") {
    f.scale = 1;
  } else {
    f.scale = std::min(double(ww) / stageWidth_, double(wh) / stageHeight_);
  }
  double sw = stageWidth_ * f.scale, sh = stageHeight_ * f.scale;
  auto has = [&](char c) { return align_.find(c) != std::string::npos; };
  f.offsetX = has('L') ? 0 : has('R') ? ww - sw : (ww - sw) / 2;
  f.offsetY = has('T') ? 0 : has('B') ? wh - sh : (wh - sh) / 2;
  return f;
}

std::string Stage::fitKey() const {
  return std::to_string(windowWidth_) + "x" + std::to_string(windowHeight_) + scaleMode_ + align_;
}

void Stage::childrenChanged() {
  // The overlay layer stays on top of whatever else is put on the stage.
  if (!overlay_ || keepingOverlay_) return;
  if (getChildAt(numChildren() - 1) != overlay_) {
    keepingOverlay_ = true;
    setChildIndex(overlay_, numChildren() - 1);
    keepingOverlay_ = false;
  }
}

void Stage::setFocus(InteractiveObject* obj) {
  InteractiveObject* old = focus_.get();
  if (old == obj) return;
  focus_ = WeakRef<InteractiveObject>(obj);
  if (old) {
    Event e("focusOut", true);
    old->dispatchEvent(e);
    old->focusChanged(false);
  }
  if (obj) {
    Event e("focusIn", true);
    obj->dispatchEvent(e);
    obj->focusChanged(true);
  }
}

InteractiveObject* Stage::hitTarget(double sx, double sy) {
  Point p{sx, sy};
  for (int i = numChildren() - 1; i >= 0; --i) {
    Hit h = targetAt(getChildAt(i), p);
    if (h.hit && h.target) return h.target;
  }
  return this;
}

InteractiveObject* Stage::dispatchMouse(const char* type, double sx, double sy, InteractiveObject* target) {
  if (!target) return nullptr;
  MouseEvent e(type, true, sx, sy);
  Point local = target->globalToLocal({sx, sy});
  e.localX = local.x;
  e.localY = local.y;
  e.buttonDown = mouseDown_;
  target->dispatchEvent(e);
  return target;
}

void Stage::updateOver(InteractiveObject* target, double sx, double sy) {
  InteractiveObject* old = over_.get();
  if (old == target) return;
  over_ = WeakRef<InteractiveObject>(target);
  // Ancestor chains, target first.
  auto chain = [](DisplayObject* o) {
    std::vector<WeakRef<DisplayObject>> c;
    for (; o; o = o->parent()) c.emplace_back(o);
    return c;
  };
  auto oldChain = chain(old);
  auto newChain = chain(target);
  auto inChain = [](const std::vector<WeakRef<DisplayObject>>& c, DisplayObject* o) {
    for (auto& w : c)
      if (w.get() == o) return true;
    return false;
  };
  if (old) {
    MouseEvent out(MouseEvent::MOUSE_OUT, true, sx, sy);
    out.relatedObject = target;
    old->dispatchEvent(out);
    // rollOut on every object left, up to the common ancestor.
    for (auto& w : oldChain) {
      DisplayObject* o = w.get();
      if (!o) continue;
      if (inChain(newChain, o)) break;
      if (o->isInteractive() && o->hasEventListener(MouseEvent::ROLL_OUT)) {
        MouseEvent r(MouseEvent::ROLL_OUT, false, sx, sy);
        r.relatedObject = target;
        o->dispatchEvent(r);
      }
    }
  }
  if (InteractiveObject* t = over_.get()) {
    MouseEvent ov(MouseEvent::MOUSE_OVER, true, sx, sy);
    ov.relatedObject = old;
    t->dispatchEvent(ov);
    // rollOver from the common ancestor down to the target.
    std::vector<DisplayObject*> entered;
    for (auto& w : newChain) {
      DisplayObject* o = w.get();
      if (!o) continue;
      if (inChain(oldChain, o)) break;
      entered.push_back(o);
    }
    for (auto it = entered.rbegin(); it != entered.rend(); ++it) {
      if ((*it)->isInteractive() && (*it)->hasEventListener(MouseEvent::ROLL_OVER)) {
        MouseEvent r(MouseEvent::ROLL_OVER, false, sx, sy);
        r.relatedObject = old;
        (*it)->dispatchEvent(r);
      }
    }
  }
}

void Stage::mouseDown(double sx, double sy) {
  mouseX_ = sx;
  mouseY_ = sy;
  mouseDown_ = true;
  InteractiveObject* t = hitTarget(sx, sy);
  updateOver(t, sx, sy);
  WeakRef<InteractiveObject> wt(t);
  setFocus(t && t->acceptsFocus() ? t : nullptr);
  t = wt.get();
  downTarget_ = WeakRef<InteractiveObject>(t);
  dispatchMouse(MouseEvent::MOUSE_DOWN, sx, sy, t);
}

void Stage::mouseUp(double sx, double sy) {
  mouseX_ = sx;
  mouseY_ = sy;
  mouseDown_ = false;
  InteractiveObject* t = hitTarget(sx, sy);
  updateOver(t, sx, sy);
  WeakRef<InteractiveObject> wt(t);
  dispatchMouse(MouseEvent::MOUSE_UP, sx, sy, t);
  InteractiveObject* down = downTarget_.get();
  downTarget_.reset();
  if (wt.get() && down == wt.get()) dispatchMouse(MouseEvent::CLICK, sx, sy, wt.get());
}

void Stage::mouseMove(double sx, double sy) {
  mouseX_ = sx;
  mouseY_ = sy;
  InteractiveObject* t = hitTarget(sx, sy);
  updateOver(t, sx, sy);
  dispatchMouse(MouseEvent::MOUSE_MOVE, sx, sy, over_.get());
}

void Stage::mouseWheel(double sx, double sy, int delta) {
  InteractiveObject* t = hitTarget(sx, sy);
  MouseEvent e(MouseEvent::MOUSE_WHEEL, true, sx, sy);
  e.delta = delta;
  t->dispatchEvent(e);
}

void Stage::keyDown(uint32_t keyCode, uint32_t charCode) {
  InteractiveObject* f = focus_.get();
  InteractiveObject* t = f && f->stage() == this ? f : this;
  WeakRef<InteractiveObject> wt(t);
  KeyboardEvent e(KeyboardEvent::KEY_DOWN, keyCode, charCode);
  bool proceed = t->dispatchEvent(e);
  if (proceed && wt.get()) wt.get()->defaultKeyDown(keyCode, charCode);
}

void Stage::keyUp(uint32_t keyCode, uint32_t charCode) {
  InteractiveObject* f = focus_.get();
  InteractiveObject* t = f && f->stage() == this ? f : this;
  KeyboardEvent e(KeyboardEvent::KEY_UP, keyCode, charCode);
  t->dispatchEvent(e);
}

void Stage::textInput(const std::string& text) {
  InteractiveObject* f = focus_.get();
  if (!f || f->stage() != this) return;
  WeakRef<InteractiveObject> wf(f);
  TextEvent e(TextEvent::TEXT_INPUT, text);
  bool proceed = f->dispatchEvent(e);
  if (proceed && wf.get()) wf.get()->defaultTextInput(text);
}

void Stage::renderTo(cairo_surface_t* target) {
  cairo_t* cr = cairo_create(target);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  StageFit f = fit();
  Matrix m{f.scale, 0, 0, f.scale, f.offsetX, f.offsetY};
  // The game is clipped to the stage area; what lies outside is the bars.
  // The overlay layer is not: a border picture is made to fill the bars.
  cairo_save(cr);
  cairo_rectangle(cr, f.offsetX, f.offsetY, stageWidth_ * f.scale, stageHeight_ * f.scale);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  for (int i = 0; i < numChildren(); ++i)
    if (getChildAt(i) != overlay_) Renderer::render(cr, *getChildAt(i), m, ColorTransform{});
  cairo_restore(cr);
  if (overlay_) Renderer::render(cr, *overlay_, m, ColorTransform{});
  cairo_destroy(cr);
  cairo_surface_flush(target);
  renderedRevision_ = revision();
  renderedFit_ = fitKey();
  ++renders_;
}

void Stage::renderStageArea(cairo_surface_t* target) {
  cairo_t* cr = cairo_create(target);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  Renderer::renderRoot(cr, *this, Matrix{}, ColorTransform{});
  cairo_destroy(cr);
  cairo_surface_flush(target);
  ++renders_;
}

bool Stage::writePng(const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, stageWidth_, stageHeight_);
  renderStageArea(s);
  std::string tmp = path + ".tmp";
  bool ok = cairo_surface_write_to_png(s, tmp.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(tmp.c_str());
  return ok;
}

}  // namespace platform
