#pragma once
#include <string>

#include "platform/events/Event.h"

namespace card::util {

// What the Android utility extension reports later: its "data" statuses
// (an address the web view reached, a chosen picture, an upload answer) and
// its failures. Both bubble.
class FlashAndroidNativeEvent : public platform::Event {
 public:
  static constexpr const char* GET_ANDROID_DATA = "getAndroidData";
  static constexpr const char* GET_ANDROID_ERROR = "getAndroidError";

  FlashAndroidNativeEvent(std::string type, std::string data) : Event(std::move(type), true), data(std::move(data)) {}

  // Hides Event::data(): the extension's answer is one text.
  std::string data;
};

}  // namespace card::util
