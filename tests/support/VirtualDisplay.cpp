/*
 * Runs an Xvfb server as a child process and gives tests a way to look at its windows and operate
 * them. start() learns the display number through a pipe and opens an Xlib connection, which the
 * window queries and screen captures then share. Mouse and keyboard input takes another path: each
 * call runs xdotool as a separate process with DISPLAY pointing at this server. Positions are root
 * window coordinates throughout, so what geometry() returns can be used to aim a click or a
 * capture.
 */
#include "support/VirtualDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include "support/Process.h"

namespace testsupport {

namespace {
double msSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// The X library reports errors by calling a handler that exits by default;
// a test asking about a window that just went away must only see a failure.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }
}  // namespace

// Returns a display that is already connected, or nullptr with the reason in why. On the failures
// after the spawn, destroying d also stops the server.
std::unique_ptr<VirtualDisplay> VirtualDisplay::start(int width, int height, std::string& why, int timeoutMs) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    why = "cannot make a pipe";
    return nullptr;
  }
  ChildProcess::Options o;
  // -displayfd: the server takes the first free display number and writes
  // it to the descriptor once it accepts connections.
  o.argv = {"Xvfb",      "-displayfd", std::to_string(fds[1]),
            "-screen",   "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
            "-nolisten", "tcp",        "-noreset"};
  // The argument above names the descriptor by its number here, so the child must keep it open
  // under that same number.
  o.passFd = fds[1];
  std::unique_ptr<VirtualDisplay> d(new VirtualDisplay());
  d->server_ = ChildProcess::spawn(o, why);
  // The parent's write end has to go once the child has its own: while it is open, read() below
  // could never report end of file if the server exits early.
  close(fds[1]);
  if (!d->server_) {
    close(fds[0]);
    why = "Xvfb: " + why;
    return nullptr;
  }
  std::string number;
  auto start = std::chrono::steady_clock::now();
  while (number.find('\n') == std::string::npos) {
    int left = timeoutMs - static_cast<int>(msSince(start));
    if (left <= 0) break;
    pollfd p{fds[0], POLLIN, 0};
    // A timeout and an interrupted poll both come back here, and the time left is worked out again
    // at the top.
    if (poll(&p, 1, left) <= 0) continue;
    char buf[32];
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    number.append(buf, static_cast<size_t>(n));
  }
  close(fds[0]);
  while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
  if (number.empty()) {
    why = "Xvfb did not start within " + std::to_string(timeoutMs) + " ms";
    return nullptr;
  }
  // The server writes the bare number, so "99" and a newline become ":99".
  d->name_ = ":" + number;
  d->width_ = width;
  d->height_ = height;
  if (!d->connection()) {
    why = "cannot connect to Xvfb on " + d->name_;
    return nullptr;
  }
  return d;
}

// The connection closes while the server is still running, because Xlib ends the whole process
// when it finds its server gone.
VirtualDisplay::~VirtualDisplay() {
  if (x_) XCloseDisplay(x_);
  if (server_) server_->stop();
}

// Opens the connection on first use and keeps it; after a failure the next call tries again. The
// error handler is set for the whole process, not just for this display.
Display* VirtualDisplay::connection() {
  if (!x_) {
    XSetErrorHandler(ignoreXErrors);
    x_ = XOpenDisplay(name_.c_str());
  }
  return x_;
}

// Searches at least once, even with a timeout of 0, then every 50 ms until a viewable window has
// exactly this title. Returns 0 when none turns up.
unsigned long VirtualDisplay::findWindow(const std::string& title, int timeoutMs) {
  Display* x = connection();
  if (!x) return 0;
  // A window manager puts each top-level window into a frame of its own:
  // the window is then a child (or grandchild) of the root's child.
  std::function<::Window(::Window, int)> search = [&](::Window under, int depth) -> ::Window {
    ::Window root = 0, parent = 0, *kids = nullptr;
    unsigned int count = 0;
    ::Window found = 0;
    // Fails when the window has gone since its parent was listed, which counts as not found.
    if (!XQueryTree(x, under, &root, &parent, &kids, &count)) return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
      XWindowAttributes a;
      // Skipping the children of such a window loses nothing, since a window is viewable only if
      // all its ancestors are mapped.
      if (!XGetWindowAttributes(x, kids[i], &a) || a.map_state != IsViewable) continue;
      char* name = nullptr;
      if (XFetchName(x, kids[i], &name) && name) {
        if (title == name) found = kids[i];
        XFree(name);
      }
      if (!found && depth > 0) found = search(kids[i], depth - 1);
    }
    if (kids) XFree(kids);
    return found;
  };
  auto start = std::chrono::steady_clock::now();
  for (;;) {
    // Depth 2 covers three levels: the root's children at 2, theirs at 1 and the next at 0.
    if (::Window found = search(DefaultRootWindow(x), 2)) return found;
    if (msSince(start) > timeoutMs) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

std::optional<VirtualDisplay::Rect> VirtualDisplay::geometry(unsigned long window) {
  Display* x = connection();
  if (!x) return std::nullopt;
  XWindowAttributes a;
  if (!XGetWindowAttributes(x, window, &a)) return std::nullopt;
  int rx = 0, ry = 0;
  ::Window child = 0;
  // The attributes give a position relative to the parent, which may be a window manager's frame,
  // so the window's own origin is translated to the root instead.
  if (!XTranslateCoordinates(x, window, DefaultRootWindow(x), 0, 0, &rx, &ry, &child)) return std::nullopt;
  return Rect{rx, ry, a.width, a.height};
}

// The request may be carried out later, or altered, by a window manager, so the geometry is polled
// until it matches exactly. A window held to another size therefore ends in false.
bool VirtualDisplay::moveResize(unsigned long window, const Rect& to, int timeoutMs) {
  Display* x = connection();
  if (!x) return false;
  XMoveResizeWindow(x, window, to.x, to.y, static_cast<unsigned>(to.width), static_cast<unsigned>(to.height));
  XSync(x, False);
  auto start = std::chrono::steady_clock::now();
  while (msSince(start) < timeoutMs) {
    auto g = geometry(window);
    if (g && g->x == to.x && g->y == to.y && g->width == to.width && g->height == to.height) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

std::optional<std::pair<int, int>> VirtualDisplay::iconSize(unsigned long window) {
  Display* x = connection();
  if (!x) return std::nullopt;
  // True means the atom is looked up but not created, so None says that no client on this server
  // has ever named it.
  Atom icon = XInternAtom(x, "_NET_WM_ICON", True);
  if (icon == None) return std::nullopt;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // The first icon's width and height lead the property.
  if (XGetWindowProperty(x, window, icon, 0, 2, False, XA_CARDINAL, &type, &format, &count, &after, &data) != Success ||
      !data)
    return std::nullopt;
  std::optional<std::pair<int, int>> size;
  if (type == XA_CARDINAL && format == 32 && count == 2) {
    // Xlib hands over 32-bit property items as an array of long, which is 8 bytes an item on
    // 64-bit Linux, so reading them as uint32_t would give wrong values.
    const auto* v = reinterpret_cast<const unsigned long*>(data);
    size = std::make_pair(static_cast<int>(v[0]), static_cast<int>(v[1]));
  }
  XFree(data);
  return size;
}

// Reads the root window, so the picture shows whatever is visible in the area, including windows
// that overlap the one of interest. An area reaching outside the screen makes XGetImage fail,
// which gives nullopt.
std::optional<VirtualDisplay::Image> VirtualDisplay::capture(const Rect& area) {
  Display* x = connection();
  if (!x || area.width <= 0 || area.height <= 0) return std::nullopt;
  XImage* img = XGetImage(x, DefaultRootWindow(x), area.x, area.y, static_cast<unsigned>(area.width),
                          static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
  if (!img) return std::nullopt;
  // Counts the zero bits below a channel's mask: 0xFF0000 gives 16, 0xFF00 gives 8 and 0xFF gives
  // 0. A mask of 0 also gives 0 instead of looping for ever.
  auto shiftOf = [](unsigned long mask) {
    int s = 0;
    while (mask && !(mask & 1)) {
      mask >>= 1;
      ++s;
    }
    return s;
  };
  const int rs = shiftOf(img->red_mask), gs = shiftOf(img->green_mask), bs = shiftOf(img->blue_mask);
  Image out;
  out.width = area.width;
  out.height = area.height;
  out.pixels.resize(static_cast<size_t>(area.width) * area.height);
  for (int y = 0; y < area.height; ++y)
    for (int xx = 0; xx < area.width; ++xx) {
      unsigned long p = XGetPixel(img, xx, y);
      uint32_t r = static_cast<uint32_t>((p & img->red_mask) >> rs) & 0xFF;
      uint32_t g = static_cast<uint32_t>((p & img->green_mask) >> gs) & 0xFF;
      uint32_t b = static_cast<uint32_t>((p & img->blue_mask) >> bs) & 0xFF;
      // Rows follow one another without padding, and each pixel is 0xRRGGBB whatever the server's
      // own layout: r = 0x12, g = 0x34 and b = 0x56 give 0x123456.
      out.pixels[static_cast<size_t>(y) * area.width + xx] = (r << 16) | (g << 8) | b;
    }
  XDestroyImage(img);
  return out;
}

namespace {
// xdotool with these arguments on the display; false with its output in
// error when it fails.
bool xdotool(const VirtualDisplay& display, std::vector<std::string> args, std::string& error) {
  args.insert(args.begin(), "xdotool");
  // DISPLAY is changed for the child alone. The exit code is -1 if xdotool could not be started
  // and 137 (128 + 9) if it was killed after the minute.
  ProcessResult r = runProcess(args, 60000, {{"DISPLAY", display.name()}});
  if (r.exitCode == 0) return true;
  error = "xdotool failed (" + std::to_string(r.exitCode) + "): " + r.output;
  return false;
}
}  // namespace

bool clickAt(const VirtualDisplay& display, int screenX, int screenY, std::string& error) {
  // The pause lets the window see the pointer arrive before the press, as
  // with a hand on a mouse.
  return xdotool(display,
                 {"mousemove", std::to_string(screenX), std::to_string(screenY), "sleep", "0.15", "click", "1"}, error);
}

bool dragAt(const VirtualDisplay& display, int fromX, int fromY, int toX, int toY, std::string& error) {
  // As a finger on a touch screen: pressed, moved in small steps a few
  // frames apart, lifted where it stopped.
  std::vector<std::string> argv{"mousemove", std::to_string(fromX), std::to_string(fromY), "sleep", "0.15", "mousedown",
                                "1"};
  constexpr int kSteps = 8;
  // Multiplying before dividing makes the last step land exactly on the target. From 100 to 150
  // the first step is 100 + 50 * 1 / 8 = 106 and the eighth is 150.
  for (int i = 1; i <= kSteps; ++i) {
    argv.insert(argv.end(), {"sleep", "0.05", "mousemove", std::to_string(fromX + (toX - fromX) * i / kSteps),
                             std::to_string(fromY + (toY - fromY) * i / kSteps)});
  }
  argv.insert(argv.end(), {"sleep", "0.1", "mouseup", "1"});
  // The whole drag is one xdotool run, so starting processes adds no delay between press, moves
  // and release.
  return xdotool(display, std::move(argv), error);
}

bool wheelAt(const VirtualDisplay& display, int screenX, int screenY, int notches, std::string& error) {
  // Buttons 4 and 5 are the wheel's notches away from the user and towards
  // them, as X reports a mouse wheel.
  const std::string button = notches > 0 ? "4" : "5";
  return xdotool(display,
                 {"mousemove", std::to_string(screenX), std::to_string(screenY), "sleep", "0.15", "click", "--repeat",
                  std::to_string(std::abs(notches)), "--delay", "60", button},
                 error);
}

bool typeText(const VirtualDisplay& display, const std::string& text, std::string& error) {
  return xdotool(display, {"type", "--delay", "40", text}, error);
}

// key uses xdotool's own syntax, such as Return or ctrl+a.
bool pressKey(const VirtualDisplay& display, const std::string& key, std::string& error) {
  return xdotool(display, {"key", key}, error);
}

// Only the exact text "true" counts; an unset CI, "1" or "TRUE" gives false.
bool skipsAreFailures() {
  const char* ci = std::getenv("CI");
  return ci && std::string(ci) == "true";
}

}  // namespace testsupport
