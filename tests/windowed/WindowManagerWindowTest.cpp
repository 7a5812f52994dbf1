#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/Fixtures.h"
#include "support/Process.h"
#include "support/VirtualDisplay.h"
#include "support/WindowedClient.h"
#include "support/world/World.h"

// After the others: X's headers define names (None, Status) as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using testsupport::WindowedClient;
using Rect = testsupport::VirtualDisplay::Rect;

namespace testsupport {
inline bool operator==(const VirtualDisplay::Rect& a, const VirtualDisplay::Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
inline void PrintTo(const VirtualDisplay::Rect& r, std::ostream* os) {
  *os << r.width << "x" << r.height << " at " << r.x << "," << r.y;
}
}  // namespace testsupport

namespace {

// A real window manager (openbox) on the virtual X server, as on a user's
// desktop: it frames each window with a title bar, places new windows, and
// shows a window full screen when asked (as its keys or a task bar ask).
class WindowManager {
 public:
  // nullptr with the reason when it cannot be started or does not take
  // over the screen in time.
  // With a key named, the desktop's own settings bind that key to full
  // screen on and off, as a user's desktop often does.
  static std::unique_ptr<WindowManager> start(const testsupport::VirtualDisplay& display, const std::string& home,
                                              std::string& why, const std::string& fullScreenKey = "") {
    std::unique_ptr<WindowManager> wm(new WindowManager());
    wm->x_ = XOpenDisplay(display.name().c_str());
    if (!wm->x_) {
      why = "cannot connect to " + display.name();
      return nullptr;
    }
    std::filesystem::create_directories(home);
    if (!fullScreenKey.empty() && !bindFullScreenKey(home + "/config/openbox", fullScreenKey, why)) return nullptr;
    testsupport::ChildProcess::Options o;
    o.argv = {"openbox"};
    o.env = {{"DISPLAY", display.name()}, {"HOME", home}, {"XDG_CONFIG_HOME", home + "/config"}};
    o.logPath = home + "/openbox.log";
    wm->process_ = testsupport::ChildProcess::spawn(o, why);
    if (!wm->process_) {
      why = "openbox: " + why;
      return nullptr;
    }
    // A window manager that runs says so on the root window.
    if (!testsupport::eventually([&] { return wm->hasProperty(DefaultRootWindow(wm->x_), "_NET_SUPPORTING_WM_CHECK"); },
                                 60000)) {
      why = "openbox did not take over the screen";
      return nullptr;
    }
    return wm;
  }
  ~WindowManager() {
    if (x_) XCloseDisplay(x_);
  }

  // The window is framed: the window manager has said how wide its frame is.
  bool framed(unsigned long window) { return hasProperty(window, "_NET_FRAME_EXTENTS"); }
  struct Extents {
    long left = 0, right = 0, top = 0, bottom = 0;
  };
  // How far the frame reaches beyond the window's inside on each side.
  Extents frameExtents(unsigned long window) {
    Extents e;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x_, window, XInternAtom(x_, "_NET_FRAME_EXTENTS", False), 0, 4, False, XA_CARDINAL, &type,
                           &format, &count, &after, &data) == Success &&
        data && format == 32 && count == 4) {
      const long* sides = reinterpret_cast<const long*>(data);
      e = {sides[0], sides[1], sides[2], sides[3]};
    }
    if (data) XFree(data);
    return e;
  }
  // The focus as the X server holds it: the window that has it.
  unsigned long focus() {
    ::Window w = 0;
    int revert = 0;
    XGetInputFocus(x_, &w, &revert);
    return w;
  }
  // The focus is on the window or inside it (on a page embedded in it).
  bool focusWithin(unsigned long window) {
    for (::Window w = focus(); w != None && w != PointerRoot;) {
      if (w == window) return true;
      ::Window root = 0, parent = 0, *children = nullptr;
      unsigned int count = 0;
      if (!XQueryTree(x_, w, &root, &parent, &children, &count)) return false;
      if (children) XFree(children);
      if (parent == root) return false;
      w = parent;
    }
    return false;
  }
  // Shown (mapped and viewable), and in the window manager's normal state
  // (not iconic, as a minimized window is).
  bool shownNormally(unsigned long window) {
    XWindowAttributes attrs{};
    if (!XGetWindowAttributes(x_, window, &attrs) || attrs.map_state != IsViewable) return false;
    const Atom wmState = XInternAtom(x_, "WM_STATE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool normal = false;
    if (XGetWindowProperty(x_, window, wmState, 0, 2, False, wmState, &type, &format, &count, &after, &data) ==
            Success &&
        data && format == 32 && count >= 1)
      normal = reinterpret_cast<const long*>(data)[0] == NormalState;
    if (data) XFree(data);
    return normal;
  }
  // Asks for the window to be given the focus, as a task bar does.
  void activate(unsigned long window) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(x_, "_NET_ACTIVE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 2;  // asked by the user through the desktop
    XSendEvent(x_, DefaultRootWindow(x_), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XSync(x_, False);
  }
  bool fullscreen(unsigned long window) {
    const Atom state = XInternAtom(x_, "_NET_WM_STATE", False),
               full = XInternAtom(x_, "_NET_WM_STATE_FULLSCREEN", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x_, window, state, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data) != Success)
      return false;
    bool found = false;
    for (unsigned long i = 0; data && format == 32 && i < count; ++i)
      found = found || reinterpret_cast<const Atom*>(data)[i] == full;
    if (data) XFree(data);
    return found;
  }
  // Asks for full screen on or off, as a task bar or the window's menu does.
  void setFullscreen(unsigned long window, bool on) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(x_, "_NET_WM_STATE", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = on ? 1 : 0;
    e.xclient.data.l[1] = static_cast<long>(XInternAtom(x_, "_NET_WM_STATE_FULLSCREEN", False));
    e.xclient.data.l[3] = 2;  // asked by the user through the desktop
    XSendEvent(x_, DefaultRootWindow(x_), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XSync(x_, False);
  }

 private:
  WindowManager() = default;
  // The desktop's settings as installed, with the key bound to full screen
  // on and off, as the window manager's own settings in dir.
  static bool bindFullScreenKey(const std::string& dir, const std::string& key, std::string& why) {
    const char* dirs = std::getenv("XDG_CONFIG_DIRS");
    std::string search = dirs && *dirs ? dirs : "/etc/xdg";
    std::string settings;
    for (size_t from = 0; settings.empty() && from <= search.size();) {
      const size_t to = std::min(search.find(':', from), search.size());
      std::ifstream in(search.substr(from, to - from) + "/openbox/rc.xml");
      settings.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      from = to + 1;
    }
    const size_t keys = settings.find("</keyboard>");
    if (keys == std::string::npos) {
      why = "the window manager's settings (openbox/rc.xml) are not installed";
      return false;
    }
    settings.insert(keys, "<keybind key=\"" + key + "\"><action name=\"ToggleFullscreen\"/></keybind>\n");
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/rc.xml") << settings;
    return true;
  }
  bool hasProperty(unsigned long window, const char* name) {
    const Atom atom = XInternAtom(x_, name, False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool ok = XGetWindowProperty(x_, window, atom, 0, 16, False, AnyPropertyType, &type, &format, &count, &after,
                                       &data) == Success &&
                    type != None;
    if (data) XFree(data);
    return ok;
  }

  Display* x_ = nullptr;
  std::unique_ptr<testsupport::ChildProcess> process_;
};

// The window manager `wm` on the client's display, or the test skipped with
// the reason (under CI, where a skip is a failure, it fails instead).
#define CARD_START_WINDOW_MANAGER(wm, client, ...)                                                            \
  std::string wmWhy_;                                                                                         \
  auto wm = WindowManager::start((client).display(), (client).path("wm"), wmWhy_ __VA_OPT__(, ) __VA_ARGS__); \
  if (!wm) {                                                                                                  \
    if (testsupport::skipsAreFailures()) FAIL() << "no window manager can be started (CI): " << wmWhy_;       \
    GTEST_SKIP() << "no window manager (openbox) can be started, windowed test skipped: " << wmWhy_;          \
  }

// A window of another program beside the game: a plain top-level window
// of its own connection, which the window manager frames and can give the
// focus. It goes with this object, or on close().
class OtherProgram {
 public:
  explicit OtherProgram(const testsupport::VirtualDisplay& display) : x_(XOpenDisplay(display.name().c_str())) {
    if (!x_) return;
    window_ = XCreateSimpleWindow(x_, DefaultRootWindow(x_), 40, 40, 320, 200, 0, 0, WhitePixel(x_, 0));
    XStoreName(x_, window_, "another program");
    XMapWindow(x_, window_);
    XSync(x_, False);
  }
  ~OtherProgram() { close(); }
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;
  unsigned long window() const { return window_; }
  void close() {
    if (!x_) return;
    XDestroyWindow(x_, window_);
    XCloseDisplay(x_);
    x_ = nullptr;
  }

 private:
  Display* x_ = nullptr;
  ::Window window_ = 0;
};

// The client started in a window of 800 by 500 (unless a size is kept),
// and framed by the window manager; false with why in error.
bool startFramedClient(WindowedClient& client, WindowManager& wm, const char* what, std::string& error) {
  if (!client.start({"--window", "800x500"}, "wait 600000\n", error)) return false;
  if (testsupport::eventually([&] { return wm.framed(client.window()); }, 60000)) return true;
  error = std::string("the window manager framed no window at the ") + what;
  return false;
}

// Under a window manager, a window opens where it was closed, start after
// start, and one closed full screen comes back full screen, leaving it for
// the size and place it had before.
TEST(WindowManagerWindow, TheWindowOpensWhereAndAsItWasClosed) {
  WindowedClient client;
  CARD_START_DISPLAY(client, 1280, 800);
  CARD_START_WINDOW_MANAGER(wm, client);
  std::string error;
  const testsupport::VirtualDisplay::Rect screen{0, 0, 1280, 800};
  auto startFramed = [&](const char* what) { return startFramedClient(client, *wm, what, error); };

  // The first start: the window manager places the window.
  ASSERT_TRUE(startFramed("first start")) << error << client.log();
  const auto placed = client.windowRect();
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->width, 800);
  EXPECT_EQ(placed->height, 500);
  EXPECT_EQ(client.stopClient(), 0) << client.log();

  // The next starts: the window's inside stays where it was; a place kept
  // as the inside's and restored as the frame's would move it down by the
  // title bar every time.
  for (const char* start : {"second start", "third start", "fourth start"}) {
    ASSERT_TRUE(startFramed(start)) << error << client.log();
    EXPECT_TRUE(testsupport::eventually([&] { return client.windowRect() == placed; }, 60000))
        << "at the " << start << " the window is at " << testing::PrintToString(client.windowRect()) << ", closed at "
        << testing::PrintToString(placed) << client.log();
    EXPECT_EQ(client.stopClient(), 0) << client.log();
  }

  // Full screen, as the desktop makes it, then closed.
  ASSERT_TRUE(startFramed("full-screen start")) << error << client.log();
  wm->setFullscreen(client.window(), true);
  ASSERT_TRUE(
      testsupport::eventually([&] { return wm->fullscreen(client.window()) && client.windowRect() == screen; }, 60000))
      << "the window did not go full screen" << client.log();
  EXPECT_EQ(client.stopClient(), 0) << client.log();
  std::ifstream kept(client.path("config/card-client/window.json"));
  const nlohmann::json keptJson = nlohmann::json::parse(kept, nullptr, false);
  EXPECT_EQ(keptJson.value("fullscreen", false), true) << keptJson.dump();
  EXPECT_EQ(keptJson.value("width", 0), 800) << keptJson.dump();

  // It comes back full screen, and leaves it for its place before.
  ASSERT_TRUE(client.start({"--window", "800x500"}, "wait 600000\n", error)) << error << client.log();
  EXPECT_TRUE(
      testsupport::eventually([&] { return wm->fullscreen(client.window()) && client.windowRect() == screen; }, 60000))
      << "the window closed full screen came back as " << testing::PrintToString(client.windowRect())
      << (wm->fullscreen(client.window()) ? " (full screen)" : " (not full screen)") << client.log();
  wm->setFullscreen(client.window(), false);
  EXPECT_TRUE(
      testsupport::eventually([&] { return !wm->fullscreen(client.window()) && client.windowRect() == placed; }, 60000))
      << "out of full screen the window is at " << testing::PrintToString(client.windowRect()) << client.log();
  EXPECT_EQ(client.stopClient(), 0) << client.log();
  std::ifstream after(client.path("config/card-client/window.json"));
  EXPECT_EQ(nlohmann::json::parse(after, nullptr, false).value("fullscreen", true), false);
}

// Full screen from the desktop's key, the game stays full screen and shown
// while its web page has the keyboard and while another program's window
// has the focus (SDL minimizes a window it takes for full screen when it
// loses the focus), takes the focus back when that window goes, and the key
// then leaves full screen for the size and place it had before.
TEST(WindowManagerWindow, AFullScreenWindowStaysShownWhileAnotherHasTheFocusAndTheKeyLeavesItForItsSizeBefore) {
  testsupport::World world({WindowedClient::scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  WindowedClient client;
  CARD_START_DISPLAY(client, 1280, 800);
  CARD_START_WINDOW_MANAGER(wm, client, "F11");
  std::string error;
  const Rect screen{0, 0, 1280, 800};
  // The dump "away" is written after the client has run for a second past
  // the test's word that the focus has gone: by then it has heard of the
  // loss and done all it does about it.
  const std::string script = "waitfor 60000 logoImg_pushTxt\n" + client.dumpLine("logo") + "waitfor 60000 btn_agree\n" +
                             "wait 1500\n" + client.dumpLine("terms") + "waitfile 600000 " + client.path("away.go") +
                             "\nwait 1000\n" + client.dumpLine("away") + "wait 600000\n";
  std::vector<std::string> args = WindowedClient::setArgs(world.clientSettings());
  args.insert(args.end(), {"--window", "800x500"});
  ASSERT_TRUE(client.start(args, script, error)) << error << client.log();
  ASSERT_TRUE(testsupport::eventually([&] { return wm->framed(client.window()); }, 60000))
      << "the window manager framed no window" << client.log();
  const auto placed = client.windowRect();
  ASSERT_TRUE(placed);
  const unsigned long game = client.window();
  ASSERT_TRUE(testsupport::eventually([&] { return wm->focusWithin(game); }, 60000)) << "the game has no focus";

  ASSERT_TRUE(testsupport::pressKey(client.display(), "F11", error)) << error;
  ASSERT_TRUE(testsupport::eventually([&] { return wm->fullscreen(game) && client.windowRect() == screen; }, 60000))
      << "the key did not make the window full screen" << client.log();
  // The terms page, its web page clicked into: the page takes the keys.
  ASSERT_FALSE(client.waitForDump("logo").is_null()) << client.log();
  client.clickAt(480, 320);
  const nlohmann::json terms = client.next("terms", "the tap on the logo showed no terms");
  ASSERT_FALSE(terms.is_null());
  client.clickAt(480, 200);
  ASSERT_TRUE(testsupport::typeText(client.display(), "ok", error)) << error;
  EXPECT_TRUE(wm->shownNormally(game) && wm->fullscreen(game)) << "the web page took the game out of full screen";

  OtherProgram other(client.display());
  ASSERT_NE(other.window(), 0u);
  wm->activate(other.window());
  ASSERT_TRUE(testsupport::eventually([&] { return wm->focus() == other.window(); }, 60000))
      << "the other window did not take the focus";
  std::ofstream(client.path("away.go")) << "go\n";
  ASSERT_FALSE(client.waitForDump("away").is_null()) << client.log();
  EXPECT_TRUE(wm->shownNormally(game)) << "the game minimized itself when the other window took the focus";
  EXPECT_TRUE(wm->fullscreen(game));

  // The other window goes: the focus comes back to the game, shown full
  // screen (a minimized window would not get it).
  other.close();
  EXPECT_TRUE(testsupport::eventually([&] { return wm->focusWithin(game); }, 60000))
      << "the focus did not come back to the game" << client.log();
  EXPECT_TRUE(wm->shownNormally(game));
  EXPECT_TRUE(wm->fullscreen(game) && client.windowRect() == screen);

  ASSERT_TRUE(testsupport::pressKey(client.display(), "F11", error)) << error;
  EXPECT_TRUE(testsupport::eventually([&] { return !wm->fullscreen(game) && client.windowRect() == placed; }, 60000))
      << "out of full screen the window is at " << testing::PrintToString(client.windowRect()) << ", it was at "
      << testing::PrintToString(placed) << client.log();
  EXPECT_TRUE(wm->shownNormally(game));
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

// A window dragged partly off the screen, or kept far bigger than it,
// opens at the next start wholly on the screen, its frame included: fitted
// by its inside alone, its bottom (the bottom bar's buttons) would be below
// the screen's edge by the height of the title bar.
TEST(WindowManagerWindow, AWindowLeftPartlyOffTheScreenOrKeptBiggerThanItOpensWhollyOnIt) {
  WindowedClient client;
  CARD_START_DISPLAY(client, 1280, 800);
  CARD_START_WINDOW_MANAGER(wm, client);
  std::string error;
  auto startFramed = [&](const char* what) { return startFramedClient(client, *wm, what, error); };
  // The whole window, frame and inside, as the screen shows it.
  auto outer = [&]() -> std::optional<Rect> {
    const auto inside = client.windowRect();
    if (!inside) return std::nullopt;
    const WindowManager::Extents e = wm->frameExtents(client.window());
    return Rect{inside->x - static_cast<int>(e.left), inside->y - static_cast<int>(e.top),
                inside->width + static_cast<int>(e.left + e.right),
                inside->height + static_cast<int>(e.top + e.bottom)};
  };
  auto onScreen = [](const std::optional<Rect>& r) {
    return r && r->x >= 0 && r->y >= 0 && r->x + r->width <= 1280 && r->y + r->height <= 800;
  };

  ASSERT_TRUE(startFramed("first start")) << error << client.log();
  ASSERT_TRUE(testsupport::eventually([&] { return wm->frameExtents(client.window()).top > 0; }, 60000));
  const WindowManager::Extents frame = wm->frameExtents(client.window());
  const auto placed = client.windowRect();
  ASSERT_TRUE(placed);
  // Dragged by its title bar, as a user drags it, until its frame's corner
  // is at 880,600: most of it past the bottom edge, half past the right.
  const int grabX = placed->x + placed->width / 2, grabY = placed->y - static_cast<int>(frame.top) / 2;
  const int toX = grabX + 880 - (placed->x - static_cast<int>(frame.left)),
            toY = grabY + 600 - (placed->y - static_cast<int>(frame.top));
  ASSERT_TRUE(testsupport::dragAt(client.display(), grabX, grabY, toX, toY, error)) << error;
  ASSERT_TRUE(testsupport::eventually(
      [&] {
        const auto now = outer();
        return now && now->x > 800 && now->y > 500;
      },
      20000))
      << "the drag left the window at " << testing::PrintToString(outer());
  EXPECT_FALSE(onScreen(outer()));
  EXPECT_EQ(client.stopClient(), 0) << client.log();

  // The next start: the whole window on the screen, as near its place as
  // that allows (against the right and bottom edges), its size kept.
  ASSERT_TRUE(startFramed("start after the drag")) << error << client.log();
  const Rect fitted{1280 - 800 - static_cast<int>(frame.left + frame.right),
                    800 - 500 - static_cast<int>(frame.top + frame.bottom),
                    800 + static_cast<int>(frame.left + frame.right), 500 + static_cast<int>(frame.top + frame.bottom)};
  EXPECT_TRUE(testsupport::eventually([&] { return outer() == fitted; }, 60000))
      << "the window opened at " << testing::PrintToString(outer()) << ", not at " << testing::PrintToString(fitted)
      << client.log();
  EXPECT_EQ(client.stopClient(), 0) << client.log();

  // A kept size of 4000 by 3000 at that place: the whole window takes the
  // screen, no more.
  const std::string kept = client.path("config/card-client/window.json");
  nlohmann::json placement = nlohmann::json::parse(std::ifstream(kept), nullptr, false);
  ASSERT_TRUE(placement.is_object()) << placement.dump();
  placement["width"] = 4000;
  placement["height"] = 3000;
  std::ofstream(kept) << placement.dump();
  ASSERT_TRUE(startFramed("start at 4000 by 3000")) << error << client.log();
  EXPECT_TRUE(testsupport::eventually(
      [&] {
        return outer() == Rect{0, 0, 1280, 800};
      },
      60000))
      << "the window kept at 4000 by 3000 opened at " << testing::PrintToString(outer()) << client.log();
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

// A kept size far beyond the screen (a damaged or planted file) opens at
// most as big as the screen: the window's pixels at the kept size would
// cost gigabytes at every start.
TEST(WindowManagerWindow, AKeptSizeBeyondTheScreenOpensWithinIt) {
  WindowedClient client;
  CARD_START_DISPLAY(client, 1280, 800);
  std::filesystem::create_directories(client.path("config/card-client"));
  std::ofstream(client.path("config/card-client/window.json"))
      << R"({"width": 16384, "height": 16384, "x": 0, "y": 0, "maximized": false})";
  std::string error;
  ASSERT_TRUE(client.start({}, "wait 600000\n", error)) << error << client.log();
  auto r = client.windowRect();
  ASSERT_TRUE(r);
  EXPECT_LE(r->width, 1280);
  EXPECT_LE(r->height, 800);
  EXPECT_GE(r->x, 0);
  EXPECT_GE(r->y, 0);
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
