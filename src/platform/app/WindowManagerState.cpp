/*
 * Asks the X server how the window manager shows a window, and asks the window manager to make it
 * full screen. of() fetches the window's state property and the atoms it needs, then hands both to
 * read(), which only interprets values and touches no display. Built without X11, or given a
 * window that is not an X11 one, of() answers an unknown state and requestFullscreen() answers
 * false. Nothing is kept between calls.
 */
#include "platform/app/WindowManagerState.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace platform {

WindowManagerState WindowManagerState::read(const Property& property, const Atoms& atoms) {
  WindowManagerState s;
  if (property.type == atoms.atom && property.format == 32) {
    s.known = true;
    bool vert = false, horz = false;
    for (unsigned long item : property.items) {
      if (item == atoms.fullscreen) s.fullscreen = true;
      if (item == atoms.maximizedVert) vert = true;
      if (item == atoms.maximizedHorz) horz = true;
    }
    // Each direction has its own atom, so a window stretched only from top to bottom does not
    // count as maximized.
    s.maximized = vert && horz;
  } else if (property.type == 0) {
    // Managed and in no state at all: a plain window.
    s.known = true;
  }
  return s;
}

WindowManagerState WindowManagerState::of(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL checks this version before it fills the struct, so it must be set first.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  Display* display = info.info.x11.display;
  // True means the atom is looked up but not created: None says that no client has ever named it
  // on this display.
  const Atom state = XInternAtom(display, "_NET_WM_STATE", True);
  if (state == None) return {};
  Atoms atoms;
  atoms.atom = XA_ATOM;
  atoms.fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  atoms.maximizedVert = XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False);
  atoms.maximizedHorz = XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // A window manager keeps a handful of states; more than 64 is not one.
  if (XGetWindowProperty(display, info.info.x11.window, state, 0, 64, False, XA_ATOM, &type, &format, &count, &after,
                         &data) != Success)
    return {};
  Property property;
  property.type = type;
  property.format = format;
  // Xlib hands 32-bit items over as longs.
  if (format == 32 && data) {
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    property.items.assign(items, items + count);
  }
  // The items were copied above, so Xlib's buffer can go before they are read.
  if (data) XFree(data);
  return read(property, atoms);
#else
  (void)window;
  return {};
#endif
}

bool WindowManagerState::requestFullscreen(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  Display* display = info.info.x11.display;
  const Atom state = XInternAtom(display, "_NET_WM_STATE", True);
  if (state == None) return false;
  // Zeroed, so data.l[2] stays 0: no second state is changed along with full screen.
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = info.info.x11.window;
  e.xclient.message_type = state;
  e.xclient.format = 32;
  e.xclient.data.l[0] = 1;  // add
  e.xclient.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False));
  e.xclient.data.l[3] = 1;  // asked by the application itself
  const Status sent =
      XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  // Without the flush the request could wait in Xlib's output buffer.
  XFlush(display);
  // Tells that the event was sent, not that the window manager acted on it.
  return sent != 0;
#else
  (void)window;
  return false;
#endif
}

}  // namespace platform
