/*
 * Creates an event's payload on the first non-const access, and clears the delivery state so that
 * one event object can be dispatched again.
 */
#include "platform/events/Event.h"

#include <nlohmann/json.hpp>

namespace platform {

Json& Event::data() {
  if (!data_) data_ = std::make_shared<Json>();
  return *data_;
}

const Json& Event::data() const {
  static const Json empty;
  return data_ ? *data_ : empty;
}

void Event::beginDispatch(EventDispatcher* target) {
  target_ = target;
  currentTarget_ = nullptr;
  phase_ = EventPhase::None;
  stopped_ = false;
  stoppedNow_ = false;
  prevented_ = false;
}

}  // namespace platform
