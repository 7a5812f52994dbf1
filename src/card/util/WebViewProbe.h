#pragma once
#include <memory>

#include "platform/core/Trackable.h"

namespace platform {
class DisplayObjectContainer;
}

namespace card::util {

class CustomWebView;

// Diagnostics: with the setting diag_web_page=ADDRESS the client opens that
// page at start in a CustomWebView on the stage (type from diag_web_type,
// 1 by default; rectangle from diag_web_rect=X,Y,W,H) and writes each
// event it announces to standard output, one line each:
//   web-probe: url_finish_load ADDRESS | url_error TEXT | web_view_close
// The windowed tests drive the real web view through it.
class WebViewProbe : public platform::Trackable {
 public:
  static constexpr const char* PAGE_SETTING = "diag_web_page";
  static constexpr const char* RECT_SETTING = "diag_web_rect";
  static constexpr const char* TYPE_SETTING = "diag_web_type";

  // Does nothing unless the setting is there.
  static void startFromSettings(platform::DisplayObjectContainer& stage);
  static void stop();

  ~WebViewProbe() override;

 private:
  std::unique_ptr<CustomWebView> view_;
};

}  // namespace card::util
