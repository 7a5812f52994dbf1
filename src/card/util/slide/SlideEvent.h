#pragma once
#include <any>
#include <cstdint>
#include <string>

#include "platform/events/Event.h"

namespace platform {
class DisplayObject;
}

namespace card::util {

// The event of every touch list: taps, page changes, the end of a list and
// of a snap. Each field is set only where the dispatcher fills it.
class SlideEvent : public platform::Event {
 public:
  static constexpr const char* CURRENTITEM_CHANGE = "currentItem_change";
  static constexpr const char* CURRENT_CLICK = "current_click";
  static constexpr const char* SLIDE_OVER = "slide_over";
  static constexpr const char* UPDATE_CURRENT_ITEM = "update_current_item";
  static constexpr const char* SLIDE_STOP = "slide_stop";
  static constexpr const char* ROLL_ONES = "roll_ones";
  // The type text is the one the screens have always listened for.
  static constexpr const char* ROLL_BOTTOM = "rool_bottom";

  explicit SlideEvent(std::string type, bool bubbles = false, bool cancelable = false)
      : platform::Event(std::move(type), bubbles, cancelable) {}

  // Direction of a finished paging move: 1 or -1.
  int32_t rotation = 0;
  platform::DisplayObject* changeItem = nullptr;
  // The object under the pointer at the release, or null.
  platform::DisplayObject* clickTarget = nullptr;
  // A data index (int), an option's value, a record: the dispatcher's choice.
  std::any clickValue;
  std::any clickData;
};

}  // namespace card::util
