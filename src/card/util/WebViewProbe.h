#pragma once
#include <memory>
#include <string>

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
// and after each finished load the view's history:
//   web-probe: history back=0|1 forward=0|1
// With diag_web_back_from=TEXT it goes back once, after the first finished
// page whose address holds TEXT. The windowed tests drive the real web
// view through it.
class WebViewProbe : public platform::Trackable {
 public:
  static constexpr const char* PAGE_SETTING = "diag_web_page";
  static constexpr const char* RECT_SETTING = "diag_web_rect";
  static constexpr const char* TYPE_SETTING = "diag_web_type";
  static constexpr const char* BACK_SETTING = "diag_web_back_from";

  // Does nothing unless the setting is there.
  static void startFromSettings(platform::DisplayObjectContainer& stage);
  static void stop();

  ~WebViewProbe() override;

 private:
  std::unique_ptr<CustomWebView> view_;
  std::string backFrom_;
};

}  // namespace card::util
