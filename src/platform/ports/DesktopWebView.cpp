/*
 * Shows a page in a pane inside the game window, or passes its address to the system browser when
 * no pane can be had. Each open first takes a new generation number, then tries the pane, then the
 * browser. What happens to the page is queued with the generation current at that moment and
 * dropped on delivery if an open or close has come since. While registered with a Runtime, the
 * view pumps the pane's toolkit and realigns the page on each poll.
 */
#include "platform/ports/DesktopWebView.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/events/ErrorEvent.h"
#include "platform/ports/Later.h"
#include "platform/ports/LocationChangeEvent.h"
#include "platform/ports/Ports.h"
#include "platform/ports/SystemBrowser.h"
#include "platform/ports/WebAddress.h"
#include "platform/web/WebKitPane.h"
#include "platform/web/WebSurface.h"

namespace platform {

namespace {
bool embeddingSwitchedOff() {
  return !Settings::instance().getFlag(DesktopWebView::EMBEDDED_SETTING, true);
}
}  // namespace

DesktopWebView::DesktopWebView() {
  // The page is embedded in the game window: it goes before the window.
  WebSurface::watch(lifeToken(), [this] {
    // Only the pane goes here; open_ and location_ stay as they are and no CLOSE is queued.
    if (pane_) dropPane();
  });
}

DesktopWebView::~DesktopWebView() {
  pane_.reset();
  // The Runtime may already be gone or replaced, so the stored pointer is compared with the
  // current one before it is used.
  if (polledBy_ && Runtime::currentOrNull() == polledBy_) polledBy_->removePoller(this);
}

void DesktopWebView::open(const std::string& url, const Rectangle& viewPort) { openKeptTo(url, viewPort, {}); }

void DesktopWebView::openKeptTo(const std::string& url, const Rectangle& viewPort,
                                const std::vector<std::string>& origins) {
  // Raised before the address check, so even a refused address silences events still queued for
  // the previous page.
  uint64_t gen = ++generation_;
  viewPort_ = viewPort;
  std::string why;
  if (!isWebAddress(url, &why)) {
    deliverLater(this, [gen, why](DesktopWebView& v) {
      if (v.generation_ != gen) return;
      ErrorEvent e(ErrorEvent::ERROR, why);
      v.dispatchEvent(e);
    });
    return;
  }
  if (!openEmbedded(url, origins)) openInBrowser(gen, url);
}

bool DesktopWebView::openEmbedded(const std::string& url, const std::vector<std::string>& origins) {
  const WebSurface* surface = WebSurface::current();
  // Headless: nothing to embed into, and nothing to tell.
  if (!surface) return false;
  std::string why;
  if (embeddingSwitchedOff()) why = "switched off by the setting webview_embedded";
  // A pane left from an earlier open is used again, so the setting counts only when a new one has
  // to be made.
  if (!pane_ && why.empty()) {
    WebKitPane::Callbacks cb;
    // Everything the page does reaches the listeners at the next frame,
    // out of GTK's own dispatch, and only while the page it came from is
    // still the one open.
    cb.locationChanged = [this](const std::string& uri) {
      // Read when the page reports, not when the pane is made, because one pane and its callbacks
      // serve several opens.
      uint64_t g = generation_;
      deliverLater(this, [g, uri](DesktopWebView& v) {
        if (v.generation_ != g || !v.open_) return;
        v.location_ = uri;
        LocationChangeEvent change(LocationChangeEvent::LOCATION_CHANGE, uri);
        v.dispatchEvent(change);
      });
    };
    cb.finished = [this] {
      uint64_t g = generation_;
      deliverLater(this, [g](DesktopWebView& v) {
        if (v.generation_ != g || !v.open_) return;
        Event done(Event::COMPLETE);
        v.dispatchEvent(done);
      });
    };
    cb.failed = [this](const std::string& text) {
      uint64_t g = generation_;
      deliverLater(this, [g, text](DesktopWebView& v) {
        if (v.generation_ != g || !v.open_) return;
        ErrorEvent e(ErrorEvent::ERROR, text);
        v.dispatchEvent(e);
      });
    };
    cb.newWindow = [this](const std::string& uri) {
      uint64_t g = generation_;
      deliverLater(this, [g, uri](DesktopWebView& v) {
        if (v.generation_ == g && v.open_ && v.pane_) v.pane_->load(uri);
      });
    };
    // No generation check: the address still goes to the system browser if the view has closed or
    // moved on by then.
    cb.elsewhere = [this](const std::string& uri) {
      deliverLater(this, [uri](DesktopWebView&) {
        PortResult r = Ports::browser().open(uri);
        if (!r) Log::warn("webview", "the system browser did not take the page: " + r.error);
      });
    };
    // close() destroys the pane, so it is put off until the pane's own callback has returned.
    cb.closed = [this] {
      uint64_t g = generation_;
      deliverLater(this, [g](DesktopWebView& v) {
        if (v.generation_ == g) v.close();
      });
    };
    std::string dataDir = Settings::instance().get("storage_dir", ".") + "/webview";
    // On failure the result is null and why holds the reason for the log line below.
    pane_ = WebKitPane::create(*surface, dataDir, std::move(cb), why);
  }
  if (!pane_) {
    if (!toldFallback_) {
      toldFallback_ = true;
      Log::write(Log::Level::Warn, "webview", "no embedded web view (" + why + "); pages open in the system browser");
    }
    return false;
  }
  open_ = true;
  // The origins are set before the load so that they already hold for the first address.
  pane_->keepTo(origins);
  pane_->load(url);
  place();
  // Registers once per Runtime; later opens under the same one skip this.
  if (Runtime* rt = Runtime::currentOrNull(); rt && polledBy_ != rt) {
    rt->addPoller(this);
    polledBy_ = rt;
  }
  return true;
}

void DesktopWebView::openInBrowser(uint64_t gen, const std::string& url) {
  PortResult result = Ports::browser().open(url);
  if (!result) {
    deliverLater(this, [gen, text = result.error](DesktopWebView& v) {
      if (v.generation_ != gen) return;
      ErrorEvent e(ErrorEvent::ERROR, text);
      v.dispatchEvent(e);
    });
    return;
  }
  // The view counts as open at once, although location_ stays unchanged until the queued delivery.
  open_ = true;
  deliverLater(this, [gen, url](DesktopWebView& v) {
    if (v.generation_ != gen) return;
    v.location_ = url;
    LocationChangeEvent change(LocationChangeEvent::LOCATION_CHANGE, url);
    v.dispatchEvent(change);
    if (v.generation_ != gen) return;  // a listener closed or moved the view
    Event done(Event::COMPLETE);
    v.dispatchEvent(done);
  });
}

// Does nothing on a closed view, so a second call queues no second CLOSE. CLOSE carries the new
// generation and is itself dropped if an open follows before delivery: open, close, open give 1,
// 2, 3, and the CLOSE marked 2 finds 3.
void DesktopWebView::close() {
  if (!open_) return;
  uint64_t gen = ++generation_;
  open_ = false;
  location_.clear();
  dropPane();
  deliverLater(this, [gen](DesktopWebView& v) {
    if (v.generation_ != gen) return;
    Event e(Event::CLOSE);
    v.dispatchEvent(e);
  });
}

void DesktopWebView::dropPane() {
  // The page goes with its web process; the next open makes a new one.
  pane_.reset();
}

// False without a pane, so goBack() and goForward() do nothing for a page in the system browser.
bool DesktopWebView::canGoBack() const { return open_ && pane_ && pane_->canGoBack(); }
bool DesktopWebView::canGoForward() const { return open_ && pane_ && pane_->canGoForward(); }

void DesktopWebView::goBack() {
  if (canGoBack()) pane_->goBack();
}

void DesktopWebView::goForward() {
  if (canGoForward()) pane_->goForward();
}

// The rectangle is kept even with no pane; the next embedded open places the page by it.
void DesktopWebView::setViewPort(const Rectangle& viewPort) {
  viewPort_ = viewPort;
  place();
}

void DesktopWebView::place() {
  const WebSurface* surface = WebSurface::current();
  if (!pane_ || !surface || !surface->stageToWindow) return;
  // viewPort_ is in stage coordinates and is converted anew each time, as the fit may have
  // changed.
  pane_->place(surface->stageToWindow(viewPort_));
}

Rectangle DesktopWebView::placedPixels() const { return pane_ ? pane_->placed() : Rectangle{}; }

void DesktopWebView::poll(double) {
  WebKitPane::pump();
  // The window may have been resized since: the page follows the fit.
  place();
}

}  // namespace platform
