#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "support/Fixtures.h"
#include "support/Process.h"
#include "support/VirtualDisplay.h"

namespace {

using testsupport::ChildProcess;
using testsupport::eventually;

// The process's state letter and parent from /proc ('\0' when it is gone).
struct ProcState {
  char state = 0;
  int parent = 0;
  std::string name;
};
ProcState procState(int pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  try {
    text.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    // The process ended between the open and the read ("No such process").
    text.clear();
  }
  ProcState s;
  const size_t open = text.find('('), close = text.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close + 4 > text.size()) return s;
  s.name = text.substr(open + 1, close - open - 1);
  std::istringstream rest(text.substr(close + 2));
  rest >> s.state >> s.parent;
  return s;
}
// Gone, or a zombie nobody has reaped yet: it runs no more.
bool ended(int pid) {
  const char st = procState(pid).state;
  return st == 0 || st == 'Z' || st == 'X';
}
// A running child of parent with that command name, or 0.
int childNamed(int parent, const std::string& name) {
  for (const auto& e : std::filesystem::directory_iterator("/proc")) {
    const std::string n = e.path().filename().string();
    if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos) continue;
    const int pid = std::stoi(n);
    ProcState s = procState(pid);
    if (s.parent == parent && s.name.rfind(name.substr(0, 15), 0) == 0 && !ended(pid)) return pid;
  }
  return 0;
}
struct Ending {
  const char* name;
  int signal;       // sent to the script alone; 0: the client ends by itself
  bool killScript;  // the script is killed outright first (SIGKILL)
};

class RunClientScript : public ::testing::TestWithParam<Ending> {
 protected:
  void TearDown() override {
    // Nothing of the run is left behind, whatever the test saw.
    for (int pid : {client_, world_})
      if (pid > 0 && !ended(pid)) ::kill(pid, SIGKILL);
    if (!HasFailure() && !dir_.empty()) testsupport::removeTree(dir_);
  }
  std::string dir_;
  int client_ = 0, world_ = 0;
};

// scripts/run-client.sh against the local world in a virtual X server:
// however it ends (a SIGTERM or a closed terminal's SIGHUP to the script,
// Ctrl-C, the client quitting, the script killed outright and the client
// quitting later), the client and the world end with it.
TEST_P(RunClientScript, EndsTheClientAndTheWorldTogether) {
  const Ending& ending = GetParam();
  std::string why;
  auto display = testsupport::VirtualDisplay::start(1280, 800, why);
  if (!display) {
    if (testsupport::skipsAreFailures()) FAIL() << "no X server can be started (CI): " << why;
    GTEST_SKIP() << "no X server can be started, windowed test skipped: " << why;
  }
  dir_ = testsupport::makeTempDir("run-client");
  ASSERT_FALSE(dir_.empty());
  // The client quits by itself only where the case asks for it.
  const bool clientQuits = ending.signal == 0;
  std::ofstream(dir_ + "/run.script") << (clientQuits ? "waitfor 60000 CardMain\nwait 3000\nquit\n"
                                                      : "waitfor 600000 nothing_is_called_this\n");
  std::filesystem::create_directories(dir_ + "/bin");
  std::ofstream(dir_ + "/bin/xdg-open") << "#!/bin/sh\nexit 0\n";
  chmod((dir_ + "/bin/xdg-open").c_str(), 0755);

  const std::string source = std::filesystem::path(CARD_TEST_DATA_DIR).parent_path().parent_path().string();
  ChildProcess::Options o;
  o.argv = {"bash",      source + "/scripts/run-client.sh",
            "--storage", dir_ + "/storage",
            "--set",     "audio=off",
            "--script",  dir_ + "/run.script"};
  const char* pathVar = std::getenv("PATH");
  const char* asan = std::getenv("ASAN_OPTIONS");
  o.env = {{"DISPLAY", display->name()},
           {"WAYLAND_DISPLAY", std::nullopt},
           {"WORLD_SCENARIO", std::nullopt},
           {"CARD_SET_HTTP_ROOT", std::nullopt},
           {"CARD_SET_PASSPORT_ROOT", std::nullopt},
           {"SDL_VIDEODRIVER", "x11"},
           {"SDL_AUDIODRIVER", "dummy"},
           {"ASAN_OPTIONS", std::string(asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=0"},
           {"XDG_DATA_HOME", dir_ + "/data"},
           {"XDG_CONFIG_HOME", dir_ + "/config"},
           {"PATH", dir_ + "/bin:" + (pathVar ? pathVar : "/usr/bin:/bin")},
           {"CARD_BUILD_DIR", std::filesystem::path(CARD_CLIENT_PATH).parent_path().string()},
           {"RUN_CLIENT_SKIP_BUILD", "1"}};
  o.logPath = dir_ + "/script.log";
  std::string error;
  auto script = ChildProcess::spawn(o, error);
  ASSERT_TRUE(script) << error;
  auto log = [&] {
    std::ifstream f(dir_ + "/script.log");
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  };

  ASSERT_TRUE(eventually(
      [&] {
        world_ = world_ ? world_ : childNamed(script->pid(), "card-world");
        client_ = client_ ? client_ : childNamed(script->pid(), "card-client");
        return (world_ && client_) || !script->running();
      },
      60000));
  ASSERT_TRUE(world_ && client_) << "the script did not start both\n" << log();
  ASSERT_FALSE(ended(client_));

  // Each end is waited for as long as any other wait: a sanitized client
  // on a loaded machine takes seconds to end.
  const int endMs = ChildProcess::kEndGraceMs;
  if (ending.killScript) {
    ::kill(script->pid(), SIGKILL);
    ASSERT_TRUE(eventually([&] { return ended(script->pid()); }, endMs));
    EXPECT_FALSE(ended(world_)) << "the world stays while the client runs";
  } else if (ending.signal) {
    ::kill(script->pid(), ending.signal);
  }
  // The client goes (by the script's hand, or by itself), then the world.
  EXPECT_TRUE(eventually([&] { return ended(client_); }, endMs)) << "the client is still running\n" << log();
  EXPECT_TRUE(eventually([&] { return ended(world_); }, endMs)) << "the world is still running\n" << log();
  if (!ending.killScript) {
    auto code = script->wait(endMs);
    ASSERT_TRUE(code.has_value()) << "the script is still running\n" << log();
    EXPECT_EQ(*code, ending.signal ? 128 + ending.signal : 0) << log();
  }
}

const Ending kEndings[] = {
    {"Sigterm", SIGTERM, false},
    {"Sighup", SIGHUP, false},
    {"Sigint", SIGINT, false},
    {"TheClientQuits", 0, false},
    {"TheScriptKilledThenTheClientQuits", 0, true},
};

INSTANTIATE_TEST_SUITE_P(Endings, RunClientScript, ::testing::ValuesIn(kEndings),
                         [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
