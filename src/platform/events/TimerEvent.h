/*
 * Adds no data to Event: listeners tell a timer's two events apart by type alone.
 */
#pragma once
#include "platform/events/Event.h"

namespace platform {

class TimerEvent : public Event {
 public:
  static constexpr const char* TIMER = "timer";
  static constexpr const char* TIMER_COMPLETE = "timerComplete";
  explicit TimerEvent(std::string type) : Event(std::move(type)) {}
};

}  // namespace platform
