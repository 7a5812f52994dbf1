#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct ProcessResult {
  int exitCode = -1;
  std::string output;  // standard output and standard error together
};

// Changes to the environment a child gets: a value sets the variable, none
// removes it; everything else is inherited.
using EnvChanges = std::map<std::string, std::optional<std::string>>;

// Runs a program with an argument vector (no shell; argv[0] is looked up on
// PATH when it has no '/'), waits at most timeoutMs and kills it after that
// (the output then ends with a line saying so).
ProcessResult runProcess(const std::vector<std::string>& argv, int timeoutMs = 60000, const EnvChanges& env = {});

// One of a few machine-wide places for a client process that a test
// starts: the suite runs many tests at once, and each sanitized client
// takes about a gigabyte, so the places (a share of the machine's memory,
// at least two) keep a full run from exhausting memory. Held from
// construction to destruction; waits at most waitMs for a free place and
// then goes ahead without one. A test that runs several clients which wait
// on each other takes all their places at once (Places): places taken one
// by one could leave two such tests each holding part of what they need.
class ClientSlot {
 public:
  struct Places {
    int count;
  };
  explicit ClientSlot(int waitMs = 600000);
  // Holds `count` places (at most all of them), gathered while no other
  // test is gathering, so a test holding places holds all it asked for.
  explicit ClientSlot(Places wanted, int waitMs = 600000);
  ~ClientSlot();
  ClientSlot(const ClientSlot&) = delete;
  ClientSlot& operator=(const ClientSlot&) = delete;
  // The number of places on this machine.
  static int places();
  // The places held (fewer than asked only after the wait ran out).
  int held() const { return static_cast<int>(fds_.size()); }

 private:
  std::vector<int> fds_;
};

// A program running beside the test: in a process group of its own, which
// stop() and the destructor end (SIGTERM, then SIGKILL after a grace time),
// and killed by the system if the test process dies first.
class ChildProcess {
 public:
  // How long stop() waits for the child to end on SIGTERM (unless told
  // otherwise), and after SIGKILL. The wait ends as soon as the child
  // does: the bound is only for one that never ends. A sanitized client on
  // a loaded machine takes seconds to end: its own teardown, the
  // sanitizer's work at exit and the system's freeing of its gigabyte or
  // more of memory all wait for a processor, so a test that needs the end
  // gives it the time any other wait gets.
  static constexpr int kEndGraceMs = 120000;
  struct Options {
    std::vector<std::string> argv;
    EnvChanges env;
    // Standard output and error go here (appended); /dev/null when empty.
    std::string logPath;
    // A descriptor the child keeps open under the same number.
    int passFd = -1;
  };
  // nullptr with error set when the program cannot be started.
  static std::unique_ptr<ChildProcess> spawn(const Options& options, std::string& error);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  int pid() const { return pid_; }
  bool running();
  // Waits at most timeoutMs for the child to end by itself; its exit code
  // (128 + signal when killed), or nullopt while it still runs.
  std::optional<int> wait(int timeoutMs);
  // Ends the child and everything it started; returns its exit code
  // (128 + 9 when SIGKILL ended it, -1 when even that did not end it; one
  // that was already on its way out keeps its own).
  int stop(int graceMs = kEndGraceMs);
  // How the last stop() went, for a failure message: how long the child
  // took to end after SIGTERM, or how long it was waited for before
  // SIGKILL was sent. Empty before a stop().
  const std::string& stopNote() const { return stopNote_; }

 private:
  ChildProcess(int pid, std::string name) : pid_(pid), name_(std::move(name)) {}
  int pid_;
  std::string name_;
  std::optional<int> exitCode_;
  std::string stopNote_;
};

}  // namespace testsupport
