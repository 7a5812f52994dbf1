#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Runtime.h"
#include "platform/ports/WebView.h"

namespace platform {

class WebKitPane;

// The desktop's web view. While the game has a window, the page is shown
// inside it by WebKitGTK (WebKitPane) over the stage rectangle, following
// the stage's fit as the window changes, and reports what the page does:
// "locationChange" for each address the page reaches ("#..." moves
// included), "complete" when it finished loading, an ErrorEvent when it
// fails or tries something refused, "close" once when it closed itself or
// close() was called. GTK is pumped from the frame loop (as the network
// is); it and the web process start with the first page.
//
// Without a window (headless) the address goes to the system browser as
// before, and the view reports "locationChange" and "complete" at the next
// frame as if the page had loaded inside it. So it does, after one log
// line, where WebKitGTK cannot start (no X display, a build without it, or
// the setting webview_embedded=0).
class DesktopWebView : public WebView, private NetworkPoller {
 public:
  static constexpr const char* EMBEDDED_SETTING = "webview_embedded";

  DesktopWebView();
  ~DesktopWebView() override;

  void open(const std::string& url, const Rectangle& viewPort) override;
  void openKeptTo(const std::string& url, const Rectangle& viewPort,
                  const std::vector<std::string>& origins) override;
  void close() override;
  bool isOpen() const override { return open_; }
  std::string location() const override { return location_; }
  Rectangle viewPort() const override { return viewPort_; }
  void setViewPort(const Rectangle& viewPort) override;
  // The embedded page keeps its history; a page sent to the system browser
  // has none here.
  bool canGoBack() const override;
  bool canGoForward() const override;
  void goBack() override;
  void goForward() override;

  // Whether the page is shown inside the game window.
  bool embedded() const { return pane_ != nullptr; }
  // The window pixels the page covers (empty when not embedded).
  Rectangle placedPixels() const;

 private:
  void openInBrowser(uint64_t gen, const std::string& url);
  bool openEmbedded(const std::string& url, const std::vector<std::string>& origins);
  void dropPane();
  void place();
  void poll(double maxWaitMs) override;
  bool busy() const override { return false; }

  bool open_ = false;
  std::string location_;
  Rectangle viewPort_;
  // Bumped by every open and close: events queued for an older one are
  // dropped (a page closed before it "loaded" never completes).
  uint64_t generation_ = 0;
  std::unique_ptr<WebKitPane> pane_;
  Runtime* polledBy_ = nullptr;
  // The fallback is told once per run.
  bool toldFallback_ = false;
};

}  // namespace platform
