#pragma once
#include <cstdint>
#include <string>

#include "platform/events/Event.h"

namespace platform {

// A sound played to its end (every loop of it); a stopped sound sends none.
class SoundCompleteEvent : public Event {
 public:
  static constexpr const char* SOUND_COMPLETE = "soundComplete";
  SoundCompleteEvent(uint64_t id, std::string name) : Event(SOUND_COMPLETE), id(id), name(std::move(name)) {}
  uint64_t id;
  std::string name;
};

}  // namespace platform
