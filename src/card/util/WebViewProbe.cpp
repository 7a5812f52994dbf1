/*
 * Prints what a web view announces, one flushed line at a time. A probe is built on the heap, its
 * listeners are attached, the page is loaded, and the probe then moves into a function-local
 * static that keeps it until stop() or another start replaces it.
 */
#include "card/util/WebViewProbe.h"

#include <cstdio>
#include <optional>
#include <sstream>

#include "card/util/CustomWebView.h"
#include "card/util/CustomWebViewEvent.h"
#include "platform/core/Settings.h"
#include "platform/events/ErrorEvent.h"
#include "platform/ports/Ports.h"
#include "platform/ports/WebView.h"

namespace card::util {

namespace {
std::unique_ptr<WebViewProbe>& probe() {
  static std::unique_ptr<WebViewProbe> p;
  return p;
}

void say(const std::string& line) {
  std::printf("web-probe: %s\n", line.c_str());
  std::fflush(stdout);
}

std::optional<platform::Rectangle> rectFrom(const std::string& text) {
  platform::Rectangle r;
  char c1 = 0, c2 = 0, c3 = 0;
  std::istringstream in(text);
  // The numbers and the commas must all be there: "10,20,300,400" gives a rectangle, "10,20,300"
  // gives none. Text after the fourth number is not looked at.
  if (in >> r.x >> c1 >> r.y >> c2 >> r.width >> c3 >> r.height && c1 == ',' && c2 == ',' && c3 == ',') return r;
  return std::nullopt;
}
}  // namespace

WebViewProbe::~WebViewProbe() = default;

void WebViewProbe::startFromSettings(platform::DisplayObjectContainer& stage) {
  auto& settings = platform::Settings::instance();
  std::string page = settings.get(PAGE_SETTING);
  if (page.empty()) return;
  auto p = std::make_unique<WebViewProbe>();
  int type = static_cast<int>(settings.getInt(TYPE_SETTING, 1));
  p->view_ = std::make_unique<CustomWebView>(stage, rectFrom(settings.get(RECT_SETTING)), type);
  CustomWebView& view = *p->view_;
  p->backFrom_ = settings.get(BACK_SETTING);
  // Moving the unique_ptr into probe() later leaves the object where it is, so this pointer stays
  // good for the listener.
  WebViewProbe* self = p.get();
  view.on<CustomWebViewEvent>(
      CustomWebViewEvent::URL_FINISH_LOADED,
      [self](CustomWebViewEvent& e) {
        say("url_finish_load " + e.url);
        platform::WebView& web = platform::Ports::webView();
        say(std::string("history back=") + (web.canGoBack() ? "1" : "0") + " forward=" +
            (web.canGoForward() ? "1" : "0"));
        if (!self->backFrom_.empty() && e.url.find(self->backFrom_) != std::string::npos) {
          // Cleared before going back, since the page returned to may finish loading with a
          // matching address and would otherwise send the view back again.
          self->backFrom_.clear();
          web.goBack();
        }
      },
      p.get());
  view.addEventListener(
      CustomWebViewEvent::WEB_VIEW_CLOSE, [](platform::Event&) { say("web_view_close"); }, false, 0, p.get());
  // The view's own error event has no text: the port's says what happened.
  platform::Ports::webView().on<platform::ErrorEvent>(
      platform::ErrorEvent::ERROR, [](platform::ErrorEvent& e) { say("url_error " + e.text); }, p.get());
  // Loaded only after the listeners are on, so that an early event is still printed.
  view.loadUrl(page);
  probe() = std::move(p);
}

void WebViewProbe::stop() { probe().reset(); }

}  // namespace card::util
