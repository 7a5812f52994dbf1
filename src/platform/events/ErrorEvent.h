#pragma once
#include "platform/events/Event.h"

namespace platform {

// Input/output and security failures of loaders, sockets and extensions.
class ErrorEvent : public Event {
 public:
  static constexpr const char* ERROR = "error";
  static constexpr const char* IO_ERROR = "ioError";
  static constexpr const char* SECURITY_ERROR = "securityError";

  ErrorEvent(std::string type, std::string text, int errorID = 0)
      : Event(std::move(type)), text(std::move(text)), errorID(errorID) {}

  std::string text;
  int errorID;
};

}  // namespace platform
