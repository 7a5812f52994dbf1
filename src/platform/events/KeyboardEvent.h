/*
 * Describes a key going down or up by key code and character code, with flags for Ctrl and Shift.
 */
#pragma once
#include <cstdint>

#include "platform/events/Event.h"

namespace platform {

class KeyboardEvent : public Event {
 public:
  static constexpr const char* KEY_DOWN = "keyDown";
  static constexpr const char* KEY_UP = "keyUp";

  // The device's back key (the window's Escape key on a desktop).
  static constexpr uint32_t BACK = 16777238;
  static constexpr uint32_t MENU = 16777234;
  static constexpr uint32_t ENTER = 13;
  static constexpr uint32_t BACKSPACE = 8;
  static constexpr uint32_t LEFT = 37;
  static constexpr uint32_t RIGHT = 39;
  static constexpr uint32_t DELETE_KEY = 46;
  static constexpr uint32_t HOME = 36;
  static constexpr uint32_t END = 35;

  // The modifier flags are not constructor arguments: they start false, so whoever creates the
  // event sets them before dispatching it. charCode stays 0 if none is given.
  KeyboardEvent(std::string type, uint32_t keyCode, uint32_t charCode = 0)
      : Event(std::move(type), true, true), keyCode(keyCode), charCode(charCode) {}

  uint32_t keyCode;
  uint32_t charCode;
  bool ctrlKey = false;
  bool shiftKey = false;
};

}  // namespace platform
