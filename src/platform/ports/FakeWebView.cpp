/*
 * Imitates a web view with an address, a history and queued events but no page. Opening,
 * navigating and moving through the history all end in work handed to deliverLater(), so location_
 * changes when that work runs, not during the call. history_ and index_ work together: index_ is
 * the entry shown, and is 0 while the history is empty.
 */
#include "platform/ports/FakeWebView.h"

#include "platform/events/ErrorEvent.h"
#include "platform/ports/Later.h"
#include "platform/ports/LocationChangeEvent.h"
#include "platform/ports/Ports.h"
#include "platform/ports/SystemBrowser.h"
#include "platform/ports/WebAddress.h"

namespace platform {

// An empty origin list means fireNavigation() keeps the page to nothing.
void FakeWebView::open(const std::string& url, const Rectangle& viewPort) { openKeptTo(url, viewPort, {}); }

void FakeWebView::openKeptTo(const std::string& url, const Rectangle& viewPort,
                             const std::vector<std::string>& origins) {
  viewPort_ = viewPort;
  keptTo_ = origins;
  std::string why;
  if (!isWebAddress(url, &why)) {
    refused_.push_back(url);
    fireError(why);
    return;
  }
  opened_.push_back({url, viewPort, origins});
  // A view opened anew starts its history afresh.
  if (!open_) {
    // Opening again while open skips this, so the new address follows the entry shown.
    history_.clear();
    index_ = 0;
  }
  open_ = true;
  if (autoLoad_) {
    fireLocationChange(url);
    fireComplete();
  }
}

void FakeWebView::close() {
  if (!open_) return;
  // Counts close() calls on an open view; a test's own fireClose() is not counted.
  ++closeCount_;
  fireClose();
}

void FakeWebView::fireNavigation(const std::string& url) {
  deliverLater(this, [url](FakeWebView& v) {
    // The origins are read when the work runs, so an open in between decides with its own list.
    if (!v.keptTo_.empty() && !originIn(url, v.keptTo_)) {
      (void)Ports::browser().open(url);
      return;
    }
    LocationChangeEvent changing(LocationChangeEvent::LOCATION_CHANGING, url);
    // False means a listener prevented the move; the address and history stay as they were.
    if (!v.dispatchEvent(changing)) {
      v.prevented_.push_back(url);
      return;
    }
    v.location_ = url;
    v.visited(url);
    LocationChangeEvent change(LocationChangeEvent::LOCATION_CHANGE, url);
    v.dispatchEvent(change);
  });
}

void FakeWebView::fireLocationChange(const std::string& url) {
  deliverLater(this, [url](FakeWebView& v) {
    v.location_ = url;
    v.visited(url);
    LocationChangeEvent change(LocationChangeEvent::LOCATION_CHANGE, url);
    v.dispatchEvent(change);
  });
}

// Reaching the address already shown adds no entry. With A, B, C in the history and index_ 0,
// reaching D leaves A, D and index_ 1.
void FakeWebView::visited(const std::string& url) {
  if (!history_.empty() && history_[index_] == url) return;
  if (!history_.empty()) history_.resize(index_ + 1);
  history_.push_back(url);
  index_ = history_.size() - 1;
}

void FakeWebView::goBack() {
  if (canGoBack()) moveInHistory(index_ - 1);
}

void FakeWebView::goForward() {
  if (canGoForward()) moveInHistory(index_ + 1);
}

void FakeWebView::moveInHistory(size_t to) {
  // Moves at once while the address follows next frame, so two goBack() calls in one frame go back
  // two entries.
  index_ = to;
  const std::string url = history_[to];
  deliverLater(this, [url](FakeWebView& v) {
    // The view may have been closed since the move was queued.
    if (!v.open_) return;
    v.location_ = url;
    LocationChangeEvent change(LocationChangeEvent::LOCATION_CHANGE, url);
    v.dispatchEvent(change);
    v.dispatchEvent(Event(Event::COMPLETE));
  });
}

void FakeWebView::fireComplete() {
  deliverLater(this, [](FakeWebView& v) { v.dispatchEvent(Event(Event::COMPLETE)); });
}

void FakeWebView::fireError(const std::string& text) {
  deliverLater(this, [text](FakeWebView& v) {
    ErrorEvent e(ErrorEvent::ERROR, text);
    v.dispatchEvent(e);
  });
}

void FakeWebView::fireClose() {
  open_ = false;
  location_.clear();
  history_.clear();
  index_ = 0;
  deliverLater(this, [](FakeWebView& v) { v.dispatchEvent(Event(Event::CLOSE)); });
}

}  // namespace platform
