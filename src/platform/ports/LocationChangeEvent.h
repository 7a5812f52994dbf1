#pragma once
#include <string>

#include "platform/events/Event.h"

namespace platform {

// A web view moved to a new address ("locationChange"), or is about to
// ("locationChanging", cancelable: preventDefault keeps the old page).
class LocationChangeEvent : public Event {
 public:
  static constexpr const char* LOCATION_CHANGE = "locationChange";
  static constexpr const char* LOCATION_CHANGING = "locationChanging";

  LocationChangeEvent(std::string type, std::string location)
      : Event(type, false, type == LOCATION_CHANGING), location(std::move(location)) {}

  std::string location;
};

}  // namespace platform
