#pragma once
#include "platform/events/Event.h"

namespace ria {

class MutiFileParam;

// One file of a MutiFileLoader queue has loaded.
class FileEvent : public platform::Event {
 public:
  static constexpr const char* FILE = "FileEvent";

  explicit FileEvent(MutiFileParam* file) : platform::Event(FILE), file(file) {}

  // The entry; it belongs to the queue.
  MutiFileParam* file;
};

}  // namespace ria
