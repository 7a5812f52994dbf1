#pragma once
#include <string>
#include <vector>

#include "platform/display/Geom.h"
#include "platform/events/EventDispatcher.h"

namespace platform {

// A browser pane over a rectangle of the stage. It dispatches, between
// frames:
//   LocationChangeEvent "locationChange" (and the cancelable
//   "locationChanging" where the implementation sees navigation coming),
//   Event::COMPLETE when a page finished loading,
//   ErrorEvent (ErrorEvent::ERROR) when an address is refused or fails,
//   Event::CLOSE once the view closed.
// Only http and https addresses are ever opened.
class WebView : public EventDispatcher {
 public:
  // Opens the address in the stage rectangle (stage units); opening again
  // while open moves the view to the new address.
  virtual void open(const std::string& url, const Rectangle& viewPort) = 0;
  // As open(), for a page that must stay on these origins (as webOrigin
  // gives them): a top-level navigation of the page to any other origin,
  // and every new window the page or one of its frames asks for, go to the
  // system browser and never load here; a frame of another origin stays
  // empty. The next open() lifts the rule.
  virtual void openKeptTo(const std::string& url, const Rectangle& viewPort,
                          const std::vector<std::string>& origins) = 0;
  // Closes the view; "close" follows. Nothing happens when it is not open.
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
  // The address shown, "" when closed.
  virtual std::string location() const = 0;
  virtual Rectangle viewPort() const = 0;
  virtual void setViewPort(const Rectangle& viewPort) = 0;
  // The pages visited in this view, as a browser keeps them: whether there
  // is one before or after the one shown, and going there (which reports
  // like any navigation). Going where there is nothing does nothing.
  virtual bool canGoBack() const = 0;
  virtual bool canGoForward() const = 0;
  virtual void goBack() = 0;
  virtual void goForward() = 0;
};

}  // namespace platform
