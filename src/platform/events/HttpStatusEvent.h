/*
 * Carries a status number beside the event type, under the base class's default flags.
 */
#pragma once
#include "platform/events/Event.h"

namespace platform {

class HttpStatusEvent : public Event {
 public:
  static constexpr const char* HTTP_STATUS = "httpStatus";
  HttpStatusEvent(std::string type, int status) : Event(std::move(type)), status(status) {}
  int status;
};

}  // namespace platform
