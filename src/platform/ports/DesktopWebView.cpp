#include "platform/ports/DesktopWebView.h"

#include "platform/events/ErrorEvent.h"
#include "platform/ports/Later.h"
#include "platform/ports/LocationChangeEvent.h"
#include "platform/ports/Ports.h"
#include "platform/ports/SystemBrowser.h"
#include "platform/ports/WebAddress.h"

namespace platform {

void DesktopWebView::open(const std::string& url, const Rectangle& viewPort) {
  uint64_t gen = ++generation_;
  viewPort_ = viewPort;
  std::string why;
  PortResult result = isWebAddress(url, &why) ? Ports::browser().open(url) : PortResult::failure(why);
  if (!result) {
    deliverLater(this, [gen, text = result.error](DesktopWebView& v) {
      if (v.generation_ != gen) return;
      ErrorEvent e(ErrorEvent::ERROR, text);
      v.dispatchEvent(e);
    });
    return;
  }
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

void DesktopWebView::close() {
  if (!open_) return;
  uint64_t gen = ++generation_;
  open_ = false;
  location_.clear();
  deliverLater(this, [gen](DesktopWebView& v) {
    if (v.generation_ != gen) return;
    Event e(Event::CLOSE);
    v.dispatchEvent(e);
  });
}

}  // namespace platform
