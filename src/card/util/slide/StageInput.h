#pragma once
#include <functional>

#include "platform/core/Trackable.h"
#include "platform/display/Geom.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/MouseEvent.h"

namespace platform {
class DisplayObject;
class Stage;
}  // namespace platform

namespace card::util {

// The stage-wide press, release and move listeners of a touch list: lists
// take presses anywhere on the stage and decide by geometry whether one is
// theirs. Listeners end with the helper, and a stage that went first is
// simply forgotten.
class StageInput {
 public:
  using Handler = std::function<void(platform::MouseEvent&)>;

  StageInput() = default;
  StageInput(const StageInput&) = delete;
  StageInput& operator=(const StageInput&) = delete;
  ~StageInput() { detach(); }

  // Press and release handling on the stage (again: replaces the old).
  void attach(platform::Stage* stage, Handler press, Handler release);
  // Ends press, release and move handling.
  void detach();
  bool attached() const { return pressId_ != 0 && stage_.get() != nullptr; }
  // Pointer moves on the stage, until stopMoves (or detach).
  void trackMoves(platform::Stage* stage, Handler move);
  void stopMoves();
  bool tracking() const { return moveId_ != 0 && moveStage_.get() != nullptr; }

 private:
  platform::WeakRef<platform::EventDispatcher> stage_;
  platform::WeakRef<platform::EventDispatcher> moveStage_;
  platform::ListenerId pressId_ = 0;
  platform::ListenerId releaseId_ = 0;
  platform::ListenerId moveId_ = 0;
};

// Whole stage pixels, as the lists keep pointer positions.
inline int wholePixels(double v) { return static_cast<int>(v); }

// A list's view on the stage: width by height at the list's own position
// in its parent, where the lists take presses and the wheel.
platform::Rectangle viewOnStage(const platform::DisplayObject& list, double width, double height);

}  // namespace card::util
