#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Geom.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ports/WebView.h"

namespace card::util {

// A web page over the game that reports the addresses it reaches
// (CustomWebViewEvent). Two ways: the Android utility extension's native
// web view, which draws its own frame, reports each address it reaches and
// never an error or a close; or the built-in web view (the web-view port)
// over a rectangle of the stage, with a return bar drawn by the client that
// closes it. The built-in view is chosen for the rest of the run once a
// view is made on an "MX4" device, and always on the desktop, whose
// utility extension has no native web view.
class CustomWebView : public platform::EventDispatcher {
 public:
  static constexpr const char* TAG_TIPSORA = "tipsora";

  CustomWebView(platform::DisplayObjectContainer& stage, std::optional<platform::Rectangle> rect = std::nullopt,
                int type = 1);
  ~CustomWebView() override;

  void loadUrl(const std::string& address, bool showReturnBar = true, const std::string& tag = "");
  // Keeps the built-in page's top-level navigations on these origins from
  // the next load on: another origin, and any new window, goes to the
  // system browser (WebView::openKeptTo). Empty: any web address.
  void keepTo(std::vector<std::string> origins) { keptTo_ = std::move(origins); }
  void dispose();

  int type() const { return type_; }
  const platform::Rectangle& viewPort() const { return viewPort_; }
  // The built-in page is open.
  bool isOpen() const { return open_; }

  // The viewport of a type (the given rectangle counts for type 1 only).
  static platform::Rectangle viewPortFor(int type, const std::optional<platform::Rectangle>& rect);
  static bool usesBuiltInView();
  static void resetForTests();

 private:
  void loadNative(const std::string& address);
  void loadBuiltIn(const std::string& address, bool showReturnBar, const std::string& tag);
  void addBar(const std::string& name, bool atRightOfPage);
  // Closes the built-in page; announce: tell the listeners.
  void closeBuiltIn(bool announce);
  void announce(const char* type, const std::string& url = "");

  platform::WeakRef<platform::DisplayObjectContainer> stage_;
  platform::Rectangle viewPort_;
  int type_;
  platform::WeakRef<platform::WebView> view_;
  platform::WeakRef<platform::DisplayObject> returnBar_;
  platform::WeakRef<platform::DisplayObject> topReturnBar_;
  bool open_ = false;
  std::vector<std::string> keptTo_;
};

}  // namespace card::util
