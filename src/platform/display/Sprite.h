/*
 * Pairs display objects with a Graphics member that supplies their bounds, hit test and picture.
 * Drawing calls go through graphics(), which is built with a pointer to its owner, and
 * renderContent in the .cpp file paints the result. The button and hand cursor flags are only
 * stored here.
 */
#pragma once
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace platform {

// A container with its own vector drawing below its children.
class Sprite : public DisplayObjectContainer {
 public:
  Sprite() : graphics_(this) {}
  const char* className() const override { return "Sprite"; }
  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }
  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool v) { buttonMode_ = v; }
  bool useHandCursor() const { return useHandCursor_; }
  void setUseHandCursor(bool v) { useHandCursor_ = v; }

  void renderContent(RenderContext& ctx) override;

 protected:
  Rectangle contentBounds() const override { return graphics_.bounds(); }
  // When children take the mouse, the stage's target search asks this after trying them, matching
  // the drawing order.
  bool hitTestContent(const Point& local) const override { return graphics_.hitTest(local); }

 private:
  Graphics graphics_;
  bool buttonMode_ = false;
  bool useHandCursor_ = true;
};

// A leaf with vector drawing only; never a mouse target of its own.
class Shape : public DisplayObject {
 public:
  Shape() : graphics_(this) {}
  const char* className() const override { return "Shape"; }
  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }
  void renderContent(RenderContext& ctx) override;

 protected:
  Rectangle contentBounds() const override { return graphics_.bounds(); }
  bool hitTestContent(const Point& local) const override { return graphics_.hitTest(local); }

 private:
  Graphics graphics_;
};

}  // namespace platform
