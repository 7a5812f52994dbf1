#pragma once
#include "platform/events/Event.h"

namespace platform {

// Later answers of native extensions and other services: a code and a level text.
class StatusEvent : public Event {
 public:
  static constexpr const char* STATUS = "status";

  StatusEvent(std::string type, std::string code, std::string level)
      : Event(std::move(type)), code(std::move(code)), level(std::move(level)) {}

  std::string code;
  std::string level;
};

}  // namespace platform
