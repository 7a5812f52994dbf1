/*
 * Reports a failure as an event after the failing call has returned.
 */
#include "platform/ports/PortEvents.h"

#include <nlohmann/json.hpp>

#include "platform/events/ErrorEvent.h"
#include "platform/ports/Later.h"

namespace platform {

void failLater(EventDispatcher* target, const std::string& text, const char* key, const std::string& value) {
  // Copied because the caller's pointer need not last until the next frame; null and "" both leave
  // the data unset.
  std::string k = key ? key : "";
  deliverLater(target, [text, k, value](EventDispatcher& d) {
    ErrorEvent e(ErrorEvent::ERROR, text);
    if (!k.empty()) e.data()[k] = value;
    d.dispatchEvent(e);
  });
}

}  // namespace platform
