/*
 * Turns property names into getter and setter pairs on a display object and hands them to the
 * current Runtime's tween engine. Both tween starters share one path: build() resolves each name
 * through accessor(), and the list travels on with the object's life token and pointer. A null
 * object starts nothing and yields 0.
 */
#include "platform/display/DisplayTween.h"

#include "platform/app/Runtime.h"
#include "platform/display/DisplayObject.h"

namespace platform {

namespace {
// Fills in name, get and set, and leaves p.to to the caller. The lambdas hold the raw pointer, so
// they must not run once o is destroyed. For an unknown name p has no accessors, so build() drops
// it.
bool accessor(DisplayObject* o, const std::string& name, TweenProperty& p) {
  p.name = name;
  if (name == "x") {
    p.get = [o] { return o->x(); };
    p.set = [o](double v) { o->setX(v); };
  } else if (name == "y") {
    p.get = [o] { return o->y(); };
    p.set = [o](double v) { o->setY(v); };
  } else if (name == "scaleX") {
    p.get = [o] { return o->scaleX(); };
    p.set = [o](double v) { o->setScaleX(v); };
  } else if (name == "scaleY") {
    p.get = [o] { return o->scaleY(); };
    p.set = [o](double v) { o->setScaleY(v); };
  } else if (name == "scale") {
    // One number stands for both axes, so only scaleX is read: with scales 2 and 3 this reports 2.
    p.get = [o] { return o->scaleX(); };
    p.set = [o](double v) { o->setScale(v); };
  } else if (name == "alpha") {
    p.get = [o] { return o->alpha(); };
    p.set = [o](double v) { o->setAlpha(v); };
  } else if (name == "rotation") {
    p.get = [o] { return o->rotation(); };
    p.set = [o](double v) { o->setRotation(v); };
  } else if (name == "width") {
    p.get = [o] { return o->width(); };
    p.set = [o](double v) { o->setWidth(v); };
  } else if (name == "height") {
    p.get = [o] { return o->height(); };
    p.set = [o](double v) { o->setHeight(v); };
  } else {
    return false;
  }
  return true;
}

std::vector<TweenProperty> build(DisplayObject* obj, const std::vector<std::pair<std::string, double>>& props) {
  std::vector<TweenProperty> out;
  for (auto& [name, value] : props) {
    TweenProperty p;
    if (!accessor(obj, name, p)) continue;
    p.to = value;
    out.push_back(std::move(p));
  }
  return out;
}
}  // namespace

TweenEngine::Id tweenTo(DisplayObject* obj, double durationSec,
                        const std::vector<std::pair<std::string, double>>& props, TweenOptions options) {
  if (!obj) return 0;
  return Runtime::current().tweens().to(obj->lifeToken(), obj, durationSec, build(obj, props), std::move(options));
}

TweenEngine::Id tweenFrom(DisplayObject* obj, double durationSec,
                          const std::vector<std::pair<std::string, double>>& props, TweenOptions options) {
  if (!obj) return 0;
  auto list = build(obj, props);
  for (auto& p : list) {
    // At this point p.to still holds the caller's start value. With x at 100 and 20 given, the
    // target becomes 100 and the object jumps to 20 at once, before the engine receives the list.
    double current = p.get();
    double start = p.to;
    p.to = current;
    p.set(start);
  }
  return Runtime::current().tweens().to(obj->lifeToken(), obj, durationSec, std::move(list), std::move(options));
}

size_t killTweensOf(DisplayObject* obj, bool complete) {
  // Unlike the starters, this accepts that there is no runtime and then reports 0.
  auto* rt = Runtime::currentOrNull();
  return rt && obj ? rt->tweens().killTweensOf(obj, complete) : 0;
}

TweenEngine::Id delayedCall(DisplayObject* owner, double delaySec, std::function<void()> fn) {
  if (!owner) return 0;
  return Runtime::current().tweens().delayedCall(owner->lifeToken(), owner, delaySec, std::move(fn));
}

}  // namespace platform
