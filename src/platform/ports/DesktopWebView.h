#pragma once
#include <cstdint>

#include "platform/ports/WebView.h"

namespace platform {

// There is no embedded browser on the desktop: the address goes to the
// system browser (Ports::browser()), and the view reports
// "locationChange" and "complete" at the next frame as if the page had
// loaded inside it. close() gives "close" at the next frame. Refused
// addresses and a missing browser give an ErrorEvent instead.
class DesktopWebView : public WebView {
 public:
  void open(const std::string& url, const Rectangle& viewPort) override;
  void close() override;
  bool isOpen() const override { return open_; }
  std::string location() const override { return location_; }
  Rectangle viewPort() const override { return viewPort_; }
  void setViewPort(const Rectangle& viewPort) override { viewPort_ = viewPort; }

 private:
  bool open_ = false;
  std::string location_;
  Rectangle viewPort_;
  // Bumped by every open and close: events queued for an older one are
  // dropped (a page closed before it "loaded" never completes).
  uint64_t generation_ = 0;
};

}  // namespace platform
