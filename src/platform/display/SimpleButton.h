/*
 * Declares a button that owns its pictures and picks one from its pointer state. The pictures are
 * held as members, and changes to the state pass through the private setState.
 */
#pragma once
#include <memory>

#include "platform/display/InteractiveObject.h"

namespace platform {

// A button of up, over and down pictures; the hit state (or, without one,
// the up state) decides where it takes the pointer.
class SimpleButton : public InteractiveObject {
 public:
  enum class State { Up, Over, Down };

  SimpleButton(std::unique_ptr<DisplayObject> up = nullptr, std::unique_ptr<DisplayObject> over = nullptr,
               std::unique_ptr<DisplayObject> down = nullptr, std::unique_ptr<DisplayObject> hit = nullptr);
  ~SimpleButton() override;
  const char* className() const override { return "SimpleButton"; }

  // These pointers are borrowed: null when no picture is set, and dangling once the matching
  // setter replaces it or the button is destroyed.
  DisplayObject* upState() const { return up_.get(); }
  DisplayObject* overState() const { return over_.get(); }
  DisplayObject* downState() const { return down_.get(); }
  DisplayObject* hitTestState() const { return hit_.get(); }
  void setUpState(std::unique_ptr<DisplayObject> s);
  void setOverState(std::unique_ptr<DisplayObject> s);
  void setDownState(std::unique_ptr<DisplayObject> s);
  void setHitTestState(std::unique_ptr<DisplayObject> s);

  bool enabled() const { return enabled_; }
  // Disabling shows Up at once; enabling again leaves Up in place until the next mouse event.
  void setEnabled(bool v);
  bool useHandCursor() const { return useHandCursor_; }
  void setUseHandCursor(bool v) { useHandCursor_ = v; }
  State state() const { return state_; }
  // The picture shown now.
  DisplayObject* currentState() const;

  void renderContent(RenderContext& ctx) override;
  bool hitTestLocal(const Point& local) const override;

 protected:
  Rectangle contentBounds() const override;

 private:
  void setState(State s);
  std::unique_ptr<DisplayObject> up_, over_, down_, hit_;
  bool enabled_ = true;
  bool useHandCursor_ = true;
  // Kept apart from state_, which goes back to Up on a roll-out even while the press lasts.
  bool pressed_ = false;
  State state_ = State::Up;
};

}  // namespace platform
