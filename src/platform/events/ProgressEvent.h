/*
 * Reports bytes loaded against a total; both are 64-bit and start at 0, so counts above 4 GiB
 * still fit.
 */
#pragma once
#include <cstdint>

#include "platform/events/Event.h"

namespace platform {

class ProgressEvent : public Event {
 public:
  static constexpr const char* PROGRESS = "progress";
  static constexpr const char* SOCKET_DATA = "socketData";

  ProgressEvent(std::string type, uint64_t bytesLoaded = 0, uint64_t bytesTotal = 0)
      : Event(std::move(type)), bytesLoaded(bytesLoaded), bytesTotal(bytesTotal) {}

  uint64_t bytesLoaded;
  uint64_t bytesTotal;
};

}  // namespace platform
