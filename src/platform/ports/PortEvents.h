#pragma once
#include <string>

#include "platform/events/EventDispatcher.h"

namespace platform {

// Queues an ErrorEvent (ErrorEvent::ERROR) with the text, and key=value in
// its data when key is given, for the next frame.
void failLater(EventDispatcher* target, const std::string& text, const char* key = nullptr,
               const std::string& value = "");

}  // namespace platform
