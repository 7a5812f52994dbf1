#include "platform/display/Stage.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/app/Runtime.h"
#include "platform/display/RegionWalk.h"
#include "platform/display/Renderer.h"
#include "platform/display/WheelScroll.h"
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

void Stage::mouseWheel(double sx, double sy, double notchesY, double notchesX) {
  if (!std::isfinite(notchesY) || !std::isfinite(notchesX)) return;
  InteractiveObject* t = hitTarget(sx, sy);
  MouseEvent e(MouseEvent::MOUSE_WHEEL, true, sx, sy);
  // Whole lines, as the event has always counted; a part of a notch still
  // counts as one line its way.
  const double lines = notchesY == 0 ? 0 : std::copysign(std::max(1.0, std::round(std::fabs(notchesY))), notchesY);
  e.delta = static_cast<int>(std::clamp(lines, -1000.0, 1000.0));
  Point local = t->globalToLocal({sx, sy});
  e.localX = local.x;
  e.localY = local.y;
  e.buttonDown = mouseDown_;
  t->dispatchEvent(e);
  WheelScroll::turn(*this, sx, sy, notchesX, notchesY);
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

namespace {
// How far anti-aliased edges, smoothed pictures and pixel snapping may paint
// beyond an object's bounds, in device pixels.
constexpr int kEdgePixels = 3;
// Regions closer than this are drawn as one.
constexpr int kNearPixels = 16;
// Above this share of the stage's pixels, one whole redraw is cheaper.
constexpr double kMostOfTheStage = 0.6;
// A clip cuts the paths it meets where it runs, and edges so cut come out a
// shade different in the pixels next to the cut: each region is drawn with
// this much more around it, and the ring put back as it was.
constexpr int kGuardPixels = 4;
// Walks remembered for canvases that fall behind.
constexpr size_t kKeptWalks = 16;
// Beyond this many regions, their bounding box is drawn.
constexpr size_t kMaxRegions = 48;

// A stage area in canvas pixels, rounded out and widened by the edge reach,
// within the clip. Empty when nothing of it is in the clip.
PixelRect toPixels(const Rectangle& r, const StageFit& f, const PixelRect& clip) {
  // fmax and fmin keep NaN out of the conversion.
  double x0 = std::floor(r.x * f.scale + f.offsetX) - kEdgePixels;
  double y0 = std::floor(r.y * f.scale + f.offsetY) - kEdgePixels;
  double x1 = std::ceil(r.right() * f.scale + f.offsetX) + kEdgePixels;
  double y1 = std::ceil(r.bottom() * f.scale + f.offsetY) + kEdgePixels;
  x0 = std::fmax(x0, clip.x);
  y0 = std::fmax(y0, clip.y);
  x1 = std::fmin(x1, clip.right());
  y1 = std::fmin(y1, clip.bottom());
  if (!(x1 > x0 && y1 > y0)) return {};
  return {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}

bool near(const PixelRect& a, const PixelRect& b, int gap) {
  return a.x - gap < b.right() && b.x - gap < a.right() && a.y - gap < b.bottom() && b.y - gap < a.bottom();
}

PixelRect bound(const PixelRect& a, const PixelRect& b) {
  int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

// Joins regions that overlap or lie close until none do.
void mergeRegions(std::vector<PixelRect>& rs) {
  if (rs.size() > kMaxRegions) {
    PixelRect all = rs.front();
    for (const PixelRect& r : rs) all = bound(all, r);
    rs.assign(1, all);
    return;
  }
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rs.size() && !merged; ++i)
      for (size_t j = i + 1; j < rs.size(); ++j)
        if (near(rs[i], rs[j], kNearPixels)) {
          rs[i] = bound(rs[i], rs[j]);
          rs.erase(rs.begin() + j);
          merged = true;
          break;
        }
  }
}
}  // namespace

std::string Stage::fitKeyFor(int width, int height) const {
  return std::to_string(width) + "x" + std::to_string(height) + scaleMode_ + align_;
}

void Stage::paintArea(cairo_t* cr, const StageFit& f, const PixelRect* region) {
  cairo_save(cr);
  if (region) {
    cairo_rectangle(cr, region->x, region->y, region->width, region->height);
    cairo_clip(cr);
  }
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  Matrix m{f.scale, 0, 0, f.scale, f.offsetX, f.offsetY};
  // Layers are placed from the whole target, so that a region places them
  // where a whole redraw does.
  cairo_surface_t* target = cairo_get_target(cr);
  Rectangle frame{0, 0, double(cairo_image_surface_get_width(target)), double(cairo_image_surface_get_height(target))};
  // Objects that paint nothing in a region are skipped: the region back in
  // stage units, widened by the reach of edges beyond bounds.
  Rectangle cull;
  if (region)
    cull = {(region->x - kEdgePixels - f.offsetX) / f.scale, (region->y - kEdgePixels - f.offsetY) / f.scale,
            (region->width + 2.0 * kEdgePixels) / f.scale, (region->height + 2.0 * kEdgePixels) / f.scale};
  const Rectangle* only = region ? &cull : nullptr;
  // The game is clipped to the stage area; what lies outside is the bars.
  // The overlay layer is not: a border picture is made to fill the bars.
  cairo_save(cr);
  cairo_rectangle(cr, f.offsetX, f.offsetY, stageWidth_ * f.scale, stageHeight_ * f.scale);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  for (int i = 0; i < numChildren(); ++i)
    if (getChildAt(i) != overlay_) Renderer::render(cr, *getChildAt(i), m, ColorTransform{}, &frame, only);
  cairo_restore(cr);
  if (overlay_) Renderer::render(cr, *overlay_, m, ColorTransform{}, &frame, only);
  cairo_restore(cr);
}

void Stage::paintRegion(cairo_t* cr, const StageFit& f, const PixelRect& r, StageCanvas& canvas) {
  PixelRect outer{std::max(0, r.x - kGuardPixels), std::max(0, r.y - kGuardPixels), 0, 0};
  outer.width = std::min(canvas.width_, r.right() + kGuardPixels) - outer.x;
  outer.height = std::min(canvas.height_, r.bottom() + kGuardPixels) - outer.y;
  cairo_surface_t* s = canvas.surface_;
  cairo_surface_flush(s);
  uint8_t* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  // The ring: rows above and below the region, and columns beside it.
  const PixelRect ring[] = {{outer.x, outer.y, outer.width, r.y - outer.y},
                            {outer.x, r.bottom(), outer.width, outer.bottom() - r.bottom()},
                            {outer.x, r.y, r.x - outer.x, r.height},
                            {r.right(), r.y, outer.right() - r.right(), r.height}};
  std::vector<uint8_t> kept;
  for (const PixelRect& p : ring)
    for (int y = p.y; y < p.bottom(); ++y) {
      const uint8_t* row = data + ptrdiff_t(y) * stride + ptrdiff_t(p.x) * 4;
      kept.insert(kept.end(), row, row + size_t(p.width) * 4);
    }
  paintArea(cr, f, &outer);
  cairo_surface_flush(s);
  size_t at = 0;
  for (const PixelRect& p : ring)
    for (int y = p.y; y < p.bottom(); ++y) {
      std::memcpy(data + ptrdiff_t(y) * stride + ptrdiff_t(p.x) * 4, kept.data() + at, size_t(p.width) * 4);
      at += size_t(p.width) * 4;
    }
  cairo_surface_mark_dirty(s);
}

void Stage::renderTo(cairo_surface_t* target) {
  cairo_t* cr = cairo_create(target);
  paintArea(cr, fit(), nullptr);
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

void Stage::takeChanges() {
  if (walks_ > 0 && revision() == walkedRevision_ && !appearanceChanged_) return;
  RegionWalk::Result found = RegionWalk::run(*this);
  changes_.push_back({++walks_, std::move(found.areas), found.everything});
  while (changes_.size() > kKeptWalks) changes_.pop_front();
}

bool Stage::hasChanges(const StageCanvas& canvas) const {
  return revision() != walkedRevision_ || appearanceChanged_ || canvas.frame_ != walks_ ||
         canvas.fitKey_ != fitKeyFor(canvas.width_, canvas.height_);
}

void Stage::draw(StageCanvas& canvas) {
  canvas.drawn_.clear();
  canvas.drewEverything_ = false;
  if (cairo_surface_status(canvas.surface_) != CAIRO_STATUS_SUCCESS) return;
  takeChanges();
  std::string key = fitKeyFor(canvas.width_, canvas.height_);
  bool everything =
      canvas.frame_ == 0 || canvas.fitKey_ != key || changes_.empty() || canvas.frame_ + 1 < changes_.front().walk;
  if (!everything && canvas.frame_ == walks_) return;
  StageFit f = computeFit(canvas.width_, canvas.height_);
  PixelRect whole{0, 0, canvas.width_, canvas.height_};
  std::vector<PixelRect> regions;
  if (!everything) {
    // The bars count too: the overlay layer may paint over them.
    const PixelRect& clip = whole;
    for (const Changes& c : changes_) {
      if (c.walk <= canvas.frame_) continue;
      everything = everything || c.everything;
      for (const Rectangle& r : c.areas) {
        PixelRect p = toPixels(r, f, clip);
        if (p.area() > 0) regions.push_back(p);
      }
    }
    mergeRegions(regions);
    long long drawn = 0;
    for (const PixelRect& r : regions) drawn += r.area();
    if (drawn >= kMostOfTheStage * std::max<double>(1, clip.area())) everything = true;
  }
  canvas.frame_ = walks_;
  canvas.fitKey_ = key;
  if (!everything && regions.empty()) return;
  cairo_t* cr = cairo_create(canvas.surface_);
  if (everything) {
    paintArea(cr, f, nullptr);
    canvas.drawn_.assign(1, whole);
    canvas.drewEverything_ = true;
  } else {
    for (const PixelRect& r : regions) paintRegion(cr, f, r, canvas);
    canvas.drawn_ = std::move(regions);
  }
  cairo_destroy(cr);
  cairo_surface_flush(canvas.surface_);
  ++renders_;
}

bool Stage::writePng(const std::string& path) {
  if (!screenshot_) screenshot_ = std::make_unique<StageCanvas>(stageWidth_, stageHeight_, true);
  draw(*screenshot_);
  std::string tmp = path + ".tmp";
  bool ok = cairo_surface_write_to_png(screenshot_->surface(), tmp.c_str()) == CAIRO_STATUS_SUCCESS;
  if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(tmp.c_str());
  return ok;
}

}  // namespace platform
