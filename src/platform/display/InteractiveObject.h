#pragma once
#include <string>

#include "platform/display/DisplayObject.h"

namespace platform {

// A display object that can be the target of mouse and keyboard events.
class InteractiveObject : public DisplayObject {
 public:
  const char* className() const override { return "InteractiveObject"; }
  bool isInteractive() const override { return true; }
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  bool doubleClickEnabled() const { return doubleClickEnabled_; }
  void setDoubleClickEnabled(bool v) { doubleClickEnabled_ = v; }

  // Keyboard focus. A press on an object that accepts focus gives it the
  // focus; a press anywhere else takes the focus away.
  virtual bool acceptsFocus() const { return false; }
  // Called by the stage when the focus arrives or leaves (after focusIn /
  // focusOut were dispatched).
  virtual void focusChanged(bool /*focused*/) {}
  // Default handling of keys and typed text for the focused object, run by
  // the stage after the keyDown / textInput event unless a listener
  // prevented its default.
  virtual void defaultKeyDown(uint32_t /*keyCode*/, uint32_t /*charCode*/) {}
  virtual void defaultTextInput(const std::string& /*text*/) {}

 private:
  bool mouseEnabled_ = true;
  bool doubleClickEnabled_ = false;
};

}  // namespace platform
