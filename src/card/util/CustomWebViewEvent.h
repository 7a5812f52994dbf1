#pragma once
#include <string>

#include "platform/events/Event.h"

namespace card::util {

// What the web view announces: an address the page reached (with `url`),
// an error of the page, and the close of the page.
class CustomWebViewEvent : public platform::Event {
 public:
  static constexpr const char* URL_FINISH_LOADED = "url_finish_load";
  static constexpr const char* URL_ERROE = "url_error";
  static constexpr const char* WEB_VIEW_CLOSE = "web_view_close";

  explicit CustomWebViewEvent(std::string type, std::string url = "") : Event(std::move(type)), url(std::move(url)) {}

  std::string url;
};

}  // namespace card::util
