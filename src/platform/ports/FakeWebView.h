#pragma once
#include <string>
#include <vector>

#include "platform/ports/WebView.h"

namespace platform {

// Test double: records what was opened and closed, and lets a test play the
// page's side. Like the real views it refuses non-web addresses, and
// everything it reports (fired by the test or not) arrives at the next
// frame, so the test runs a frame to see it.
class FakeWebView : public WebView {
 public:
  struct Opened {
    std::string url;
    Rectangle viewPort;
    // The origins the page was kept to; empty for open().
    std::vector<std::string> keptTo;
  };

  void open(const std::string& url, const Rectangle& viewPort) override;
  void openKeptTo(const std::string& url, const Rectangle& viewPort,
                  const std::vector<std::string>& origins) override;
  void close() override;
  bool isOpen() const override { return open_; }
  std::string location() const override { return location_; }
  Rectangle viewPort() const override { return viewPort_; }
  void setViewPort(const Rectangle& viewPort) override { viewPort_ = viewPort; }
  // The history is the list of addresses the view reached since it opened;
  // going back or forward reports "locationChange" and "complete" at the
  // next frame, as a page loaded from the history does.
  bool canGoBack() const override { return !history_.empty() && index_ > 0; }
  bool canGoForward() const override { return index_ + 1 < history_.size(); }
  void goBack() override;
  void goForward() override;
  const std::vector<std::string>& history() const { return history_; }

  const std::vector<Opened>& opened() const { return opened_; }
  const std::vector<std::string>& refused() const { return refused_; }
  int closeCount() const { return closeCount_; }
  // Addresses whose "locationChanging" a listener prevented.
  const std::vector<std::string>& prevented() const { return prevented_; }

  // When set, open() behaves as the desktop view: "locationChange" then
  // "complete" at the next frame.
  void setAutoLoad(bool on) { autoLoad_ = on; }

  // The page navigates: "locationChanging" (cancelable), then, unless a
  // listener prevented it, "locationChange". A page kept to its origins
  // that navigates elsewhere goes to the system browser instead, as in the
  // desktop view.
  void fireNavigation(const std::string& url);
  // The page is somewhere, however it got there (no rule applies).
  void fireLocationChange(const std::string& url);
  void fireComplete();
  void fireError(const std::string& text);
  // The page closed itself (or the user closed the pane).
  void fireClose();

 private:
  bool open_ = false;
  bool autoLoad_ = false;
  std::string location_;
  Rectangle viewPort_;
  std::vector<Opened> opened_;
  std::vector<std::string> refused_;
  std::vector<std::string> prevented_;
  std::vector<std::string> keptTo_;
  int closeCount_ = 0;
  std::vector<std::string> history_;
  size_t index_ = 0;

  // A new address reached: the pages after the one shown are dropped.
  void visited(const std::string& url);
  void moveInHistory(size_t to);
};

}  // namespace platform
