#pragma once
// Windowed tests: the real card-client in a virtual X server, driven by real
// pointer events, seen through the window's real pixels.
//
// Adding one: put a .cpp file under tests/windowed/ (it joins the
// windowed_tests binary, which CTest runs):
//
//   TEST(MyScreenWindow, AClickOnTheButtonOpensThePanel) {
//     testsupport::WindowedClient client;
//     CARD_START_DISPLAY(client, 1920, 1080);  // skip (a failure under CI) without X
//     std::string error;
//     ASSERT_TRUE(client.start({"--set", "http_root=" + server.url("/game/")},
//                              "waitfor 20000 btn_open\n" + client.dumpLine("ready"), error))
//         << error << client.log();
//     nlohmann::json tree = client.waitForDump("ready");
//     auto box = testsupport::WindowedClient::boundsOf(tree, "btn_open");
//     ASSERT_TRUE(client.clickStage(box->centreX(), box->centreY(), error)) << error;
//     ...
//   }
//
// The client runs its --script alongside the test: "waitfor MS NAME" lets it
// wait for a screen, "dump FILE" tells the test that it is up and where
// everything is (stage coordinates, the window size and the stage's fit).
// The script itself never taps: the test clicks with xdotool at the window
// point that the stage fit gives. Time is real here, so every wait is
// bounded; the client and the X server end with the WindowedClient object,
// and a browser the client would open is a stub that does nothing. Talk to
// the fake servers on 127.0.0.1 only, as every test does.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Stage.h"
#include "support/Fixtures.h"
#include "support/Process.h"
#include "support/VirtualDisplay.h"

// Starts the virtual X server of a test, or skips the test with the reason
// when none can be started here (under CI, where a skip is a failure, it
// fails instead).
#define CARD_START_DISPLAY(client, width, height)                                                   \
  do {                                                                                              \
    std::string why_ = (client).startDisplay((width), (height));                                    \
    if (!why_.empty()) {                                                                            \
      if (::testsupport::skipsAreFailures()) FAIL() << "no X server can be started (CI): " << why_; \
      GTEST_SKIP() << "no X server can be started, windowed test skipped: " << why_;                \
    }                                                                                               \
  } while (0)

// The head of a windowed test on the local world: client.startToLobby(world,
// script[, how]), a skip (a failure under CI) without X, a failure when no
// lobby came; the lobby's tree into `lobby`.
#define CARD_START_TO_LOBBY(lobby, client, world, script, ...)                                                        \
  do {                                                                                                                \
    ::testsupport::WindowedClient::Lobby start_ = (client).startToLobby((world), (script)__VA_OPT__(, ) __VA_ARGS__); \
    if (!start_.noDisplay.empty()) {                                                                                  \
      if (::testsupport::skipsAreFailures()) FAIL() << "no X server can be started (CI): " << start_.noDisplay;       \
      GTEST_SKIP() << "no X server can be started, windowed test skipped: " << start_.noDisplay;                      \
    }                                                                                                                 \
    ASSERT_FALSE(start_.tree.is_null()) << start_.failure;                                                            \
    (lobby) = std::move(start_.tree);                                                                                 \
  } while (0)

namespace testsupport {

class World;

// A screen a windowed test runs on: its name in the test's name, its size,
// and the stage's alignment the start-up picks for it ("T", "L" or "").
struct WindowScreen {
  const char* name;
  int width, height;
  const char* align;
};
inline void PrintTo(const WindowScreen& s, std::ostream* os) { *os << s.name; }

// How WindowedClient::startToLobby starts: the screen's size (the window
// takes all of it), arguments after the world's settings, the alignment the
// login is clicked through (kept as align() after it) and whether an
// activities panel shows at the login.
struct WindowLobbyStart {
  WindowLobbyStart(int w = 1280, int h = 800) : width(w), height(h) {}
  WindowLobbyStart& withArgs(std::vector<std::string> a) {
    args = std::move(a);
    return *this;
  }
  WindowLobbyStart& alignedTo(std::string a) {
    align = std::move(a);
    return *this;
  }
  WindowLobbyStart& withoutActivities() {
    activities = false;
    return *this;
  }
  int width, height;
  std::vector<std::string> args;
  std::string align = "T";
  bool activities = true;
};
// What it came to: the lobby's tree, or null with the failure (and the
// client's output); noDisplay says why no X server started.
struct WindowLobby {
  nlohmann::json tree;
  std::string failure, noDisplay;
};

class WindowedClient {
 public:
  using Rect = VirtualDisplay::Rect;
  using Image = VirtualDisplay::Image;
  struct Box {
    double x = 0, y = 0, width = 0, height = 0;
    double centreX() const { return x + width / 2; }
    double centreY() const { return y + height / 2; }
  };

  WindowedClient();
  ~WindowedClient();
  WindowedClient(const WindowedClient&) = delete;
  WindowedClient& operator=(const WindowedClient&) = delete;

  // An X server with one screen of this size; the reason when it cannot start.
  std::string startDisplay(int width, int height);
  VirtualDisplay& display() { return *display_; }

  // The test's own folder (kept when the test fails) and paths in it.
  const std::string& dir() const { return dir_; }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  // The script line that writes the dump waitForDump(name) waits for.
  std::string dumpLine(const std::string& name) const { return "dump " + path(name + ".json") + "\n"; }

  // Starts the client in a window on the display, with a fresh storage
  // folder, these extra arguments and the script, and waits at most
  // timeoutMs for its window to show.
  bool start(const std::vector<std::string>& args, const std::string& script, std::string& error,
             int timeoutMs = 60000);
  // The client's window as it is now.
  unsigned long window();
  // The client's process id (0 before start).
  int clientPid() const;
  std::optional<Rect> windowRect();
  // As a user dragging the window's edges.
  bool resizeWindow(const Rect& to);

  // The dump the script writes with dumpLine(name), once it is there; a
  // null value when the client ends or timeoutMs pass first.
  nlohmann::json waitForDump(const std::string& name, int timeoutMs = 90000);
  // The topmost visible object so named in a dumped tree, or null.
  static const nlohmann::json* nodeOf(const nlohmann::json& tree, const std::string& name);
  // The bounds (stage coordinates) of the topmost visible object so named.
  static std::optional<Box> boundsOf(const nlohmann::json& tree, const std::string& name);

  // How the 960 by 640 stage sits in the window as it is now, with the
  // stage's alignment ("T", "L", or "" for centred).
  std::optional<platform::StageFit> fit(const std::string& align = "");
  // A real click at a stage point, through the window's current fit.
  bool clickStage(double stageX, double stageY, std::string& error, const std::string& align = "");
  // Real wheel notches at a stage point, through the window's current fit
  // (positive away from the user, which scrolls up; negative scrolls down).
  bool wheelStage(double stageX, double stageY, int notches, std::string& error, const std::string& align = "");
  // A real drag between two stage points, through the window's current fit.
  bool dragStage(double fromX, double fromY, double toX, double toY, std::string& error, const std::string& align = "");
  // A real click at the centre of the topmost visible object so named in a
  // dumped tree; an object that is not there is an error.
  bool clickName(const nlohmann::json& tree, const std::string& name, std::string& error,
                 const std::string& align = "");
  // Clicks at a stage point, one click every everyMs, until the dump the
  // script writes with dumpLine(name) is there (at most timeoutMs): for
  // screens a player clicks through page by page (a story, a reveal), whose
  // pages take their own time to come. The dump, or null with error set.
  nlohmann::json clickUntilDump(double stageX, double stageY, const std::string& name, std::string& error,
                                const std::string& align = "", int everyMs = 1500, int timeoutMs = 90000);
  // Script lines from the start to the lobby of a known device account,
  // dumping "opened", "logo", "terms", "login", "activities" and "lobby" on
  // the way; the steps after them follow. Without activities (a login that
  // starts a tutorial opens no activities panel) the lines go on from the
  // lobby. The lobby is dumped lobbySettleMs after it shows.
  std::string scriptToLobby(bool activities = true, int lobbySettleMs = 2000) const;
  // The script lines after the lobby shows at a login without a tutorial:
  // once the activities panel is over it, the dump "activities", then the
  // wait until a click on its close button (btn_close) has closed it.
  std::string activitiesLines() const;
  // With that script started: sizes the window to `to`, then clicks through
  // the logo, the terms, the quick login and the activities panel's close
  // button (through align()). The lobby's tree, or null with error saying
  // where it stopped. Without activities no panel is waited for.
  nlohmann::json clickToLobby(const Rect& to, std::string& error, bool activities = true);
  using LobbyStart = WindowLobbyStart;
  using Lobby = WindowLobby;
  // A built world in: the display started, the client started on the
  // world's settings with the script (scriptToLobby() and the steps after)
  // and clicked to the lobby. CARD_START_TO_LOBBY wraps it for a test.
  Lobby startToLobby(const World& world, const std::string& script, const LobbyStart& how = {});
  // A click on the object so named in a dumped tree, then next(name, what):
  // the dump the click leads to, or null (the test failed) when the click
  // cannot be made or the dump does not come.
  nlohmann::json clickNext(const nlohmann::json& tree, const std::string& target, const std::string& name,
                           const std::string& what = "");
  // The stage alignment that click(), clickAt() and clickToLobby() go
  // through ("T" unless a test sets another: "L", or "" for centred).
  void setAlign(const std::string& align) { align_ = align; }
  const std::string& align() const { return align_; }
  // A test's click on the object so named in a dumped tree, or at a stage
  // point, through align(): a click that cannot be made fails the test.
  void click(const nlohmann::json& tree, const std::string& name);
  void clickAt(double stageX, double stageY);
  // The dump the script writes with dumpLine(name), waited for at most
  // timeoutMs; a dump that does not come fails the test with what (or "no
  // NAME") and the client's output, and is null.
  nlohmann::json next(const std::string& name, const std::string& what = "", int timeoutMs = 90000);
  // Script lines that wait at most waitMs for an object so named, let it
  // settle for settleMs, then write the dump name.
  std::string stepLines(const std::string& waitName, const std::string& dumpName, int waitMs = 30000,
                        int settleMs = 800) const;
  // The folder of a scenario of the local world (tests/fixtures/world).
  static std::string scenario(const std::string& name) { return std::string(CARD_TEST_DATA_DIR) + "/world/" + name; }
  // "--set NAME=VALUE" arguments for each of these settings.
  static std::vector<std::string> setArgs(const std::vector<std::string>& settings);
  // The window's pixels as the screen shows them.
  std::optional<Image> captureWindow();

  // Ends the client as closing its window would; its exit code. It is
  // waited for as long as any other wait (ChildProcess::kEndGraceMs).
  int stopClient();
  // What the client printed, and how its stop went once it was stopped.
  std::string log() const;
  // An environment variable for the client the next start() makes.
  void setEnv(const std::string& name, const std::string& value) { env_[name] = value; }
  // One the client the next start() makes does not inherit.
  void unsetEnv(const std::string& name) { env_[name] = std::nullopt; }
  // The addresses the client handed to the system browser (a stub that
  // only notes them), in order.
  std::vector<std::string> browserOpened() const;

 private:
  // The screen point of a stage point through the window's current fit.
  std::optional<std::pair<int, int>> screenPoint(double stageX, double stageY, std::string& error,
                                                 const std::string& align);

  std::map<std::string, std::optional<std::string>> env_;
  std::string dir_;
  std::unique_ptr<VirtualDisplay> display_;
  // One of the machine's client places, held from the client's start to
  // the end of the test: windowed clients wait in real time, so a suite
  // must not start more of them than the machine runs at once.
  std::unique_ptr<ClientSlot> place_;
  std::unique_ptr<ChildProcess> client_;
  unsigned long window_ = 0;
  std::string align_ = "T";
};

}  // namespace testsupport
