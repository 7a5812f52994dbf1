#pragma once
#include "platform/events/Event.h"

namespace platform {

class InteractiveObject;

// Mouse and touch input (touches arrive as the primary mouse). stageX/stageY
// are in stage units; localX/localY in the current target's coordinates,
// updated as the event travels.
class MouseEvent : public Event {
 public:
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_UP = "mouseUp";
  static constexpr const char* CLICK = "click";
  static constexpr const char* MOUSE_MOVE = "mouseMove";
  static constexpr const char* MOUSE_OVER = "mouseOver";
  static constexpr const char* MOUSE_OUT = "mouseOut";
  static constexpr const char* ROLL_OVER = "rollOver";
  static constexpr const char* ROLL_OUT = "rollOut";
  static constexpr const char* MOUSE_WHEEL = "mouseWheel";
  static constexpr const char* RELEASE_OUTSIDE = "releaseOutside";

  MouseEvent(std::string type, bool bubbles = true, double stageX = 0, double stageY = 0)
      : Event(std::move(type), bubbles, false), stageX(stageX), stageY(stageY) {}

  double stageX = 0;
  double stageY = 0;
  double localX = 0;
  double localY = 0;
  bool buttonDown = false;
  int delta = 0;
  InteractiveObject* relatedObject = nullptr;
};

}  // namespace platform
