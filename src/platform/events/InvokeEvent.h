#pragma once
#include <string>
#include <vector>

#include "platform/events/Event.h"

namespace platform {

// The application was opened again with arguments (as from a link).
class InvokeEvent : public Event {
 public:
  static constexpr const char* INVOKE = "invoke";
  explicit InvokeEvent(std::vector<std::string> arguments = {})
      : Event(INVOKE), arguments(std::move(arguments)) {}
  std::vector<std::string> arguments;
};

}  // namespace platform
