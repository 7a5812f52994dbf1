/*
 * Runs one client process on a private X server for a test, and turns stage coordinates from the
 * client's dumps into real pointer input. The test folder links the two sides: the client's script
 * writes JSON dumps there, and the test polls for them, finds an object's bounds in the tree and
 * clicks through the fit of the window as it is at that moment. The order is display, then client,
 * then dumps and clicks; startToLobby() does all of it in one call. Most steps look the window up
 * anew instead of relying on the stored id. The script and the clicks depend on each other, since
 * the script waits for screens that the test's clicks bring up.
 */
#include "support/WindowedClient.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "card/res/start/StartPictures.h"
#include "support/Fixtures.h"
#include "support/world/World.h"

namespace testsupport {

namespace {
// The stream is closed before it is tested, so a write that only fails when the buffer is flushed
// also counts as a failure.
bool writeFile(const std::string& path, const std::string& text, bool executable = false) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << text;
  f.close();
  if (!f) return false;
  return !executable || chmod(path.c_str(), 0755) == 0;
}

// Depth first, last child first, and a node's own name only after its children: of two siblings
// with the same name the later one wins, and a match inside a node wins over the node itself. An
// invisible node hides its whole subtree; a node without a "visible" entry counts as visible.
const nlohmann::json* topmost(const nlohmann::json& node, const std::string& name) {
  if (!node.is_object() || !node.value("visible", true)) return nullptr;
  if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
    for (auto it = kids->rbegin(); it != kids->rend(); ++it)
      if (const nlohmann::json* f = topmost(*it, name)) return f;
  return node.value("name", "") == name ? &node : nullptr;
}
}  // namespace

// An empty dir_ means that the folder could not be made; startDisplay() reports it.
WindowedClient::WindowedClient() : dir_(makeTempDir("windowed")) {}

// The client is stopped while its X server still runs, and its place is given back only after the
// process object is gone. The folder is removed last, and kept if the running test has failed by
// now, so the object has to end inside the test body for that result to be seen.
WindowedClient::~WindowedClient() {
  if (client_) client_->stop();
  client_.reset();
  place_.reset();
  display_.reset();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const bool failed = info && info->result() && info->result()->Failed();
  if (!failed && !dir_.empty()) removeTree(dir_);
}

std::string WindowedClient::startDisplay(int width, int height) {
  if (dir_.empty()) return "cannot make a temporary folder";
  std::string why;
  display_ = VirtualDisplay::start(width, height, why);
  return display_ ? "" : why;
}

bool WindowedClient::start(const std::vector<std::string>& args, const std::string& script, std::string& error,
                           int timeoutMs) {
  if (!display_) {
    error = "no display: call startDisplay first";
    return false;
  }
  std::filesystem::create_directories(path("storage"));
  std::filesystem::create_directories(path("bin"));
  // A page the client hands to the system browser is never opened on the
  // machine that runs the tests; the stub notes the address.
  if (!writeFile(path("bin/xdg-open"), "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + path("browser.log") + "'\nexit 0\n",
                 true) ||
      !writeFile(path("run.script"), script)) {
    error = "cannot write into " + dir_;
    return false;
  }
  ChildProcess::Options o;
  // CARD_WINDOWED_CLIENT runs another build of the client (a release build,
  // for the processor-time figures).
  const char* other = std::getenv("CARD_WINDOWED_CLIENT");
  const std::string program = other && *other ? other : CARD_CLIENT_PATH;
  o.argv = {program, "--storage", path("storage"), "--set", "audio=off", "--script", path("run.script")};
  // The test's own arguments come after the fixed ones.
  o.argv.insert(o.argv.end(), args.begin(), args.end());
  const char* pathVar = std::getenv("PATH");
  // Memory errors still stop the client; its leak check does not run here:
  // the window system's libraries (D-Bus, the X and GL drivers loaded at
  // run time) keep blocks to the end of the process whose owners the check
  // cannot name. The headless and in-process tests check the client's own.
  const char* asan = std::getenv("ASAN_OPTIONS");
  // Put last because a later sanitizer option overrides an earlier one: "a=1" becomes
  // "a=1:detect_leaks=0".
  std::string asanOptions = std::string(asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=0";
  // A nullopt takes the variable out of the client's environment. The bin folder leads PATH so
  // that the xdg-open stub is found before the system's own.
  o.env = {{"DISPLAY", display_->name()},
           {"WAYLAND_DISPLAY", std::nullopt},
           {"SDL_VIDEODRIVER", "x11"},
           {"SDL_AUDIODRIVER", "dummy"},
           {"ASAN_OPTIONS", asanOptions},
           {"XDG_DATA_HOME", path("data")},
           // The window's kept size and place stay the test's own.
           {"XDG_CONFIG_HOME", path("config")},
           {"PATH", path("bin") + ":" + (pathVar ? pathVar : "/usr/bin:/bin")}};
  // Applied after the defaults above, so setEnv() and unsetEnv() can replace any of them, even
  // DISPLAY or PATH.
  for (const auto& [name, value] : env_) o.env[name] = value;
  o.logPath = path("client.log");
  // A second start() keeps the place already held instead of taking another.
  if (!place_) place_ = std::make_unique<ClientSlot>();
  client_ = ChildProcess::spawn(o, error);
  if (!client_) return false;
  // The clock starts once the place is held and the process spawned, so time spent on either is
  // not charged to timeoutMs.
  auto started = std::chrono::steady_clock::now();
  for (;;) {
    // This call waits up to 200 ms itself, which paces the loop without a sleep. The window is
    // looked for before the process and the time are checked, so the limit can be overrun by about
    // one such wait.
    window_ = display_->findWindow(card::start::StartPictures::GAME_NAME, 200);
    if (window_) return true;
    if (!client_->running()) {
      error = "the client ended before its window showed";
      return false;
    }
    if (std::chrono::steady_clock::now() - started > std::chrono::milliseconds(timeoutMs)) {
      error = "no client window within " + std::to_string(timeoutMs) + " ms";
      return false;
    }
  }
}

// Waits up to 2 s for a window to show. When none does, the last known id is returned, or 0 if
// there has been none.
unsigned long WindowedClient::window() {
  // SDL may replace the first window it shows with another when it sets up
  // drawing; the client's window is whichever one shows now.
  if (display_) {
    if (unsigned long now = display_->findWindow(card::start::StartPictures::GAME_NAME, 2000)) window_ = now;
  }
  return window_;
}

int WindowedClient::clientPid() const { return client_ ? client_->pid() : 0; }

std::optional<WindowedClient::Rect> WindowedClient::windowRect() {
  // window() is called for its effect too: it refreshes window_, which the next line reads.
  if (!display_ || !window()) return std::nullopt;
  return display_->geometry(window_);
}

// Each attempt looks the window up again, as it may have been replaced since the last one. With 2
// s for the lookup and 20 s for the resize, three failed attempts take up to about 66 s.
bool WindowedClient::resizeWindow(const Rect& to) {
  for (int attempt = 0; attempt < 3; ++attempt)
    if (display_ && window() && display_->moveResize(window_, to)) return true;
  return false;
}

// The file is looked for before the client is checked, so a dump left by a client that has already
// ended is still returned. Dumps are not deleted: waiting again for the same name returns the
// existing file at once, so each step needs a name of its own.
nlohmann::json WindowedClient::waitForDump(const std::string& name, int timeoutMs) {
  const std::string file = path(name + ".json");
  auto started = std::chrono::steady_clock::now();
  for (;;) {
    // The client writes the dump aside and renames it: once it is there it
    // is whole.
    if (std::filesystem::exists(file)) {
      std::ifstream f(file);
      // Without exceptions a file that does not parse gives a discarded value, which is treated
      // like a missing file and tried again.
      nlohmann::json tree = nlohmann::json::parse(f, nullptr, false);
      if (!tree.is_discarded()) return tree;
    }
    if (!client_ || !client_->running()) return nullptr;
    if (std::chrono::steady_clock::now() - started > std::chrono::milliseconds(timeoutMs)) return nullptr;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Clicks at least once, then uses the wait for the dump as the pause between clicks. With 1500 ms
// and 90000 ms that is at most about 60 clicks. The total time is checked only after a full round.
nlohmann::json WindowedClient::clickUntilDump(double stageX, double stageY, const std::string& name, std::string& error,
                                              const std::string& align, int everyMs, int timeoutMs) {
  auto started = std::chrono::steady_clock::now();
  for (;;) {
    if (!clickStage(stageX, stageY, error, align)) return nullptr;
    nlohmann::json tree = waitForDump(name, everyMs);
    if (!tree.is_null()) return tree;
    // waitForDump() gives null both for a pause that ran out and for a client that ended; this
    // tells them apart.
    if (!client_ || !client_->running()) {
      error = "the client ended";
      return nullptr;
    }
    if (std::chrono::steady_clock::now() - started > std::chrono::milliseconds(timeoutMs)) {
      error = "no " + name + " within " + std::to_string(timeoutMs) + " ms of clicks";
      return nullptr;
    }
  }
}

// The pointer leads into the given tree, which must outlive it.
const nlohmann::json* WindowedClient::nodeOf(const nlohmann::json& tree, const std::string& name) {
  return topmost(tree, name);
}

// The four numbers are x, y, width and height. Only the topmost match is looked at: if it has no
// usable bounds, an object of the same name below it is not tried.
std::optional<WindowedClient::Box> WindowedClient::boundsOf(const nlohmann::json& tree, const std::string& name) {
  const nlohmann::json* n = topmost(tree, name);
  if (!n || !n->contains("bounds") || !(*n)["bounds"].is_array() || (*n)["bounds"].size() != 4) return std::nullopt;
  const auto& b = (*n)["bounds"];
  return Box{b[0].get<double>(), b[1].get<double>(), b[2].get<double>(), b[3].get<double>()};
}

std::optional<platform::StageFit> WindowedClient::fit(const std::string& align) {
  auto r = windowRect();
  if (!r) return std::nullopt;
  platform::Stage stage;
  stage.setAlign(align);
  return stage.computeFit(r->width, r->height);
}

// Adds the window's screen position to the fitted window point, cutting off fractions: a window at
// (100, 50) and a window point of (240.7, 160.2) give (340, 210).
std::optional<std::pair<int, int>> WindowedClient::screenPoint(double stageX, double stageY, std::string& error,
                                                               const std::string& align) {
  auto r = windowRect();
  auto f = fit(align);
  if (!r || !f) {
    error = "the client's window is gone";
    return std::nullopt;
  }
  platform::Point p = f->stageToWindow(stageX, stageY);
  return std::make_pair(r->x + static_cast<int>(p.x), r->y + static_cast<int>(p.y));
}

bool WindowedClient::clickStage(double stageX, double stageY, std::string& error, const std::string& align) {
  auto p = screenPoint(stageX, stageY, error, align);
  // A point exists only if there is a display, so display_ can be dereferenced after the &&. The
  // namespace is spelled out because the member clickAt() hides the free function.
  return p && testsupport::clickAt(*display_, p->first, p->second, error);
}

bool WindowedClient::wheelStage(double stageX, double stageY, int notches, std::string& error,
                                const std::string& align) {
  auto p = screenPoint(stageX, stageY, error, align);
  return p && testsupport::wheelAt(*display_, p->first, p->second, notches, error);
}

bool WindowedClient::dragStage(double fromX, double fromY, double toX, double toY, std::string& error,
                               const std::string& align) {
  auto r = windowRect();
  auto f = fit(align);
  if (!r || !f) {
    error = "the client's window is gone";
    return false;
  }
  // Both ends go through the same rectangle and fit, so the drag keeps its length and direction.
  const platform::Point a = f->stageToWindow(fromX, fromY), b = f->stageToWindow(toX, toY);
  return dragAt(*display_, r->x + static_cast<int>(a.x), r->y + static_cast<int>(a.y), r->x + static_cast<int>(b.x),
                r->y + static_cast<int>(b.y), error);
}

std::optional<WindowedClient::Image> WindowedClient::captureWindow() {
  auto r = windowRect();
  if (!r) return std::nullopt;
  return display_->capture(*r);
}

// Gives -1 when no client was started. The process object is kept, because log() still reads its
// stop note; the destructor calls stop() on it again.
int WindowedClient::stopClient() {
  if (!client_) return -1;
  return client_->stop();
}

// Can be called at any time: with no log file yet, the output part is just empty.
std::string WindowedClient::log() const {
  std::ifstream f(dir_ + "/client.log");
  std::stringstream ss;
  ss << f.rdbuf();
  std::string out = "\n--- client output ---\n" + ss.str();
  // A failed stop says how long the client was waited for.
  if (client_ && !client_->stopNote().empty()) out += "\n--- the client " + client_->stopNote() + " ---\n";
  return out;
}

}  // namespace testsupport

namespace testsupport {

// The dump names and their order must match what clickToLobby() waits for. After each dump the
// script stands at the next waitfor until the test's click brings that screen.
std::string WindowedClient::scriptToLobby(bool activities, int lobbySettleMs) const {
  return "waitfor 60000 CardMain\n" + dumpLine("opened") + "waitfor 60000 logoImg_pushTxt\n" + dumpLine("logo") +
         "waitfor 60000 btn_agree\n" + dumpLine("terms") + "waitfor 60000 btn_udid\n" + dumpLine("login") +
         "waitfor 120000 MainView\n" + (activities ? activitiesLines() : std::string()) + "wait " +
         std::to_string(lobbySettleMs) + "\n" + dumpLine("lobby");
}

// The waitgone line holds the script back until the panel is closed, so the lobby dump shows the
// lobby without it.
std::string WindowedClient::activitiesLines() const {
  return "waitfor 120000 ActionView\nwait 1000\n" + dumpLine("activities") + "waitgone 120000 ActionView\n";
}

nlohmann::json WindowedClient::clickToLobby(const Rect& to, std::string& error, bool activities) {
  // Keeps the more exact message of a failed click and uses the step's name only when there is
  // none. The caller must therefore pass in an empty error, or an old text would be reported.
  auto stopped = [&](const std::string& where) {
    if (error.empty()) error = where;
    return nlohmann::json();
  };
  if (waitForDump("opened").is_null()) return stopped("the client opened no stage");
  // Resized before the first click, so that all clicks of the login go through the final window
  // size.
  if (!resizeWindow(to)) return stopped("the window did not take its size");
  if (waitForDump("logo").is_null()) return stopped("no logo");
  // The middle of the 960 by 640 stage.
  if (!clickStage(480, 320, error, align_)) return stopped("the logo");
  const nlohmann::json terms = waitForDump("terms");
  if (terms.is_null() || !clickName(terms, "btn_agree", error, align_)) return stopped("the terms");
  const nlohmann::json login = waitForDump("login");
  if (login.is_null() || !clickName(login, "btn_udid", error, align_)) return stopped("the login");
  // Must be the same choice as the one given to scriptToLobby(): otherwise the test waits for a
  // dump that is not written, or the script waits for a panel that is not clicked away.
  if (activities) {
    const nlohmann::json panel = waitForDump("activities", 120000);
    if (panel.is_null() || !clickName(panel, "btn_close", error, align_))
      return stopped("the activities panel after the login");
  }
  nlohmann::json lobby = waitForDump("lobby", 120000);
  if (lobby.is_null()) return stopped("no lobby after the login");
  return lobby;
}

// A missing display is reported apart from other failures, so that the caller can skip the test
// instead of failing it. On each early return the tree is still null.
WindowedClient::Lobby WindowedClient::startToLobby(const World& world, const std::string& script,
                                                   const LobbyStart& how) {
  Lobby out;
  if (!world.ok()) {
    out.failure = "the world did not start: " + world.error();
    return out;
  }
  out.noDisplay = startDisplay(how.width, how.height);
  if (!out.noDisplay.empty()) return out;
  std::vector<std::string> args = setArgs(world.clientSettings());
  args.insert(args.end(), how.args.begin(), how.args.end());
  std::string error;
  if (!start(args, script, error)) {
    out.failure = error + log();
    return out;
  }
  // Set before the login, because clickToLobby() clicks through align_.
  setAlign(how.align);
  out.tree = clickToLobby({0, 0, how.width, how.height}, error, how.activities);
  if (out.tree.is_null()) out.failure = "the login did not reach the lobby: " + error + log();
  return out;
}

nlohmann::json WindowedClient::clickNext(const nlohmann::json& tree, const std::string& target, const std::string& name,
                                         const std::string& what) {
  std::string error;
  if (!clickName(tree, target, error, align_)) {
    // ASSERT macros need a void function, so the failure is recorded here and null returned for
    // the caller to check.
    ADD_FAILURE() << target << ": " << error;
    return nullptr;
  }
  return next(name, what);
}

// The position comes from the dump but the fit from the window as it is now, so a resize after the
// dump is allowed for, a moved object is not. Bounds of 400, 300, 160, 40 are clicked at (480,
// 320).
bool WindowedClient::clickName(const nlohmann::json& tree, const std::string& name, std::string& error,
                               const std::string& align) {
  auto box = boundsOf(tree, name);
  if (!box) {
    error = name + " is not on screen";
    return false;
  }
  return clickStage(box->centreX(), box->centreY(), error, align);
}

void WindowedClient::click(const nlohmann::json& tree, const std::string& name) {
  std::string error;
  // A failed assertion leaves only this method; the test itself goes on with its next line unless
  // it checks for fatal failures.
  ASSERT_TRUE(clickName(tree, name, error, align_)) << name << ": " << error;
}

void WindowedClient::clickAt(double stageX, double stageY) {
  std::string error;
  ASSERT_TRUE(clickStage(stageX, stageY, error, align_)) << "at " << stageX << ", " << stageY << ": " << error;
}

nlohmann::json WindowedClient::next(const std::string& name, const std::string& what, int timeoutMs) {
  nlohmann::json tree = waitForDump(name, timeoutMs);
  // Does not end the test, so callers must check for null before they use the tree.
  EXPECT_FALSE(tree.is_null()) << (what.empty() ? "no " + name : what) << log();
  return tree;
}

// With the default times, "btn_open" and "ready" give "waitfor 30000 btn_open", "wait 800" and the
// dump line for ready.json.
std::string WindowedClient::stepLines(const std::string& waitName, const std::string& dumpName, int waitMs,
                                      int settleMs) const {
  return "waitfor " + std::to_string(waitMs) + " " + waitName + "\nwait " + std::to_string(settleMs) + "\n" +
         dumpLine(dumpName);
}

std::vector<std::string> WindowedClient::setArgs(const std::vector<std::string>& settings) {
  std::vector<std::string> args;
  for (const std::string& s : settings) {
    args.push_back("--set");
    args.push_back(s);
  }
  return args;
}

// The stub appends one line per call. No file means that no page was opened, and gives an empty
// list.
std::vector<std::string> WindowedClient::browserOpened() const {
  std::vector<std::string> lines;
  std::ifstream in(path("browser.log"));
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace testsupport
