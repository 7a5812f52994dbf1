#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Geom.h"

namespace platform {

struct WebSurface;

// One web page of WebKitGTK shown inside the game window.
//
// SDL owns the game window, so the page cannot be a GTK widget in it.
// Instead the page lives in a GtkPlug whose X window is made a child of
// SDL's window, placed over the stage rectangle in window pixels. Being a
// child window, it moves with the game window by itself, is clipped to it,
// stays above the game's drawing and below other programs' windows, and
// needs no window manager (a separate undecorated top-level window would
// have to be chased on every move and restacked by hand, and an
// override-redirect one never gets the keyboard). Nobody on the SDL side
// speaks the embedding protocol, and none is needed: the X server gives
// the keys to the child window under the pointer while the game window
// has the focus, so the page takes typing while the pointer is over it,
// and the game keeps its own pointer and keys everywhere else. (Telling
// GTK it was activated by an embedder makes it take the pointer from the
// game window, so the pane does not.)
//
// GTK runs on the main thread: pump() dispatches what is pending and never
// waits; the frame loop calls it. GTK and the web process start with the
// first pane made, never at start-up.
//
// What the page may do is narrow: only http and https pages (and the empty
// about:blank and about:srcdoc frames) load; every other address, every
// download, file chooser and permission request is refused; a new window
// is loaded in place; TLS errors fail the load. Cookies and cache live in
// the folder given, away from the game's own stores. A page kept to its
// origins (keepTo) goes stricter: a top-level load of another origin is
// stopped before anything of it shows (at its start or at a redirect) and
// handed to the caller for the system browser, and so is every new window;
// and nothing of another origin loads on its pages (scripts, styles,
// frames, workers, fetches: OriginFilter), the filter being in place before
// the first page of it loads.
//
// The callbacks run from inside GTK's dispatch: they must only note or
// queue what happened, never destroy the pane.
class WebKitPane {
 public:
  struct Callbacks {
    // The page's address changed (a new page committed, or the address
    // moved inside the page, "#..." included).
    std::function<void(const std::string&)> locationChanged;
    std::function<void()> finished;
    // A load failed, or the page tried an address or a download that is
    // refused.
    std::function<void(const std::string&)> failed;
    // The page asked for a new window with this (web) address.
    std::function<void(const std::string&)> newWindow;
    // A page kept to its origins tried to leave them (or asked for a new
    // window): the address, for the system browser.
    std::function<void(const std::string&)> elsewhere;
    // The page closed itself (window.close()).
    std::function<void()> closed;
  };

  // Starts GTK on first use. nullptr, with why, when WebKitGTK cannot run
  // here (built without it, no X display).
  static std::unique_ptr<WebKitPane> create(const WebSurface& surface, const std::string& dataDir, Callbacks callbacks,
                                            std::string& why);
  ~WebKitPane();
  WebKitPane(const WebKitPane&) = delete;
  WebKitPane& operator=(const WebKitPane&) = delete;

  void load(const std::string& url);
  // The origins (webOrigin forms) the page's loads must stay on from now
  // on; empty lifts the rule. A load asked for while the filter is being
  // made starts once it is in place.
  void keepTo(std::vector<std::string> origins);
  // The page's own history, as WebKit keeps it.
  bool canGoBack() const;
  bool canGoForward() const;
  void goBack();
  void goForward();
  // Puts the page over these pixels of the game window and shows it.
  void place(const Rectangle& windowPixels);
  // The pixels the page covers now (empty before the first place()).
  Rectangle placed() const;

  // Dispatches GTK's pending work without waiting.
  static void pump();
  // Whether GTK has been started in this process.
  static bool started();
  // Whether the page may go to this address.
  static bool navigationAllowed(const std::string& url, std::string* why = nullptr);

  struct Impl;

 private:
  explicit WebKitPane(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
