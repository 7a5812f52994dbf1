#pragma once
#include "platform/events/Event.h"

namespace platform {

// Text typed into an input field, before the field takes it.
class TextEvent : public Event {
 public:
  static constexpr const char* TEXT_INPUT = "textInput";
  static constexpr const char* LINK = "link";
  TextEvent(std::string type, std::string text) : Event(std::move(type), true, true), text(std::move(text)) {}
  std::string text;
};

}  // namespace platform
