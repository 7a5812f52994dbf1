#include "support/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

extern char** environ;

namespace testsupport {

namespace {

// The argument and environment arrays of a child, built before fork() so
// that the child only calls what is safe between fork and exec.
struct Exec {
  std::vector<std::string> args, env;
  std::vector<char*> argp, envp;
  std::string program;

  Exec(const std::vector<std::string>& argv, const EnvChanges& changes) : args(argv) {
    for (char** e = environ; e && *e; ++e) {
      std::string kv = *e;
      std::string name = kv.substr(0, kv.find('='));
      if (!changes.count(name)) env.push_back(kv);
    }
    for (const auto& [name, value] : changes)
      if (value) env.push_back(name + "=" + *value);
    for (auto& a : args) argp.push_back(a.data());
    argp.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    program = resolve(args.empty() ? "" : args[0]);
  }

  std::string resolve(const std::string& name) const {
    if (name.empty() || name.find('/') != std::string::npos) return name;
    std::string path = "/usr/local/bin:/usr/bin:/bin";
    for (const auto& e : env)
      if (e.rfind("PATH=", 0) == 0) path = e.substr(5);
    size_t start = 0;
    while (start <= path.size()) {
      size_t end = path.find(':', start);
      if (end == std::string::npos) end = path.size();
      std::string candidate = path.substr(start, end - start) + "/" + name;
      if (access(candidate.c_str(), X_OK) == 0) return candidate;
      start = end + 1;
    }
    return "";
  }
};

// fork and exec with the child in its own process group and tied to the
// parent's life. Returns the pid, or -1 with errno-like text in error.
int forkExec(Exec& ex, int outFd, int closeFd, int passFd, std::string& error) {
  if (ex.program.empty()) {
    error = "cannot find " + (ex.args.empty() ? std::string("a program") : ex.args[0]);
    return -1;
  }
  int errPipe[2];
  if (pipe2(errPipe, O_CLOEXEC) != 0) {
    error = std::string("pipe: ") + std::strerror(errno);
    return -1;
  }
  const pid_t parent = getpid();
  pid_t pid = fork();
  if (pid < 0) {
    error = std::string("fork: ") + std::strerror(errno);
    close(errPipe[0]);
    close(errPipe[1]);
    return -1;
  }
  if (pid == 0) {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    if (outFd >= 0) {
      dup2(outFd, 1);
      dup2(outFd, 2);
    }
    if (closeFd >= 0) close(closeFd);
    if (passFd >= 0) fcntl(passFd, F_SETFD, 0);
    // Signals the test ignores or blocks are the child's own again: a run
    // started in the background ignores SIGINT and SIGQUIT, and a shell
    // that starts with a signal ignored cannot trap it.
    for (int s = 1; s < NSIG; ++s)
      if (s != SIGKILL && s != SIGSTOP) signal(s, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execve(ex.program.c_str(), ex.argp.data(), ex.envp.data());
    int e = errno;
    (void)!write(errPipe[1], &e, sizeof e);
    _exit(127);
  }
  close(errPipe[1]);
  int childErr = 0;
  ssize_t n = read(errPipe[0], &childErr, sizeof childErr);
  close(errPipe[0]);
  if (n == sizeof childErr) {
    waitpid(pid, nullptr, 0);
    error = "cannot start " + ex.program + ": " + std::strerror(childErr);
    return -1;
  }
  // Also from here, so that a signal to the group cannot miss the child.
  setpgid(pid, pid);
  return pid;
}

int exitCodeOf(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace

int ClientSlot::places() {
  long long totalKb = 0;
  std::ifstream info("/proc/meminfo");
  std::string key;
  while (info >> key) {
    if (key == "MemTotal:") {
      info >> totalKb;
      break;
    }
    info.ignore(1 << 12, '\n');
  }
  // About three gigabytes a place: the client and the test beside it.
  const long long byMemory = totalKb / (3LL * 1024 * 1024);
  return static_cast<int>(byMemory < 2 ? 2 : byMemory);
}

ClientSlot::ClientSlot(int waitMs) : ClientSlot(Places{1}, waitMs) {}

ClientSlot::ClientSlot(Places wanted, int waitMs) {
  const char* tmp = std::getenv("TMPDIR");
  const std::string dir = tmp && *tmp ? tmp : "/tmp";
  const int n = places();
  const int count = std::clamp(wanted.count, 1, n);
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); };
  // One test gathers at a time; holders never need this lock to let go.
  const std::string gatherPath = dir + "/card-client-places-gather";
  int gather = ::open(gatherPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  while (gather >= 0 && ::flock(gather, LOCK_EX | LOCK_NB) != 0) {
    if (std::chrono::steady_clock::now() >= until) {
      ::close(gather);
      return;
    }
    pause();
  }
  while (static_cast<int>(fds_.size()) < count) {
    for (int i = 0; i < n && static_cast<int>(fds_.size()) < count; ++i) {
      const std::string path = dir + "/card-client-place-" + std::to_string(i);
      const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
      if (fd < 0) continue;
      // A place this object already holds is a different open file, so
      // its lock refuses this one as well.
      if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fds_.push_back(fd);
      } else {
        ::close(fd);
      }
    }
    if (static_cast<int>(fds_.size()) >= count || std::chrono::steady_clock::now() >= until) break;
    pause();
  }
  if (gather >= 0) ::close(gather);
}

ClientSlot::~ClientSlot() {
  for (const int fd : fds_) ::close(fd);
}

ProcessResult runProcess(const std::vector<std::string>& argv, int timeoutMs, const EnvChanges& env) {
  ProcessResult r;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return r;
  Exec ex(argv, env);
  std::string error;
  int pid = forkExec(ex, fds[1], fds[0], -1, error);
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    r.output = error;
    return r;
  }
  auto start = std::chrono::steady_clock::now();
  bool killed = false;
  char buf[4096];
  for (;;) {
    int left =
        timeoutMs -
        int(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    if (left <= 0) {
      kill(-pid, SIGKILL);
      killed = true;
      break;
    }
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, left) <= 0) continue;
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    r.output.append(buf, size_t(n));
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  r.exitCode = exitCodeOf(status);
  if (killed)
    r.output +=
        "\n[" + ex.program + " was still running after " + std::to_string(timeoutMs) + " ms and was sent SIGKILL]\n";
  return r;
}

std::unique_ptr<ChildProcess> ChildProcess::spawn(const Options& options, std::string& error) {
  std::string log = options.logPath.empty() ? "/dev/null" : options.logPath;
  int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (out < 0) {
    error = "cannot write " + log + ": " + std::strerror(errno);
    return nullptr;
  }
  Exec ex(options.argv, options.env);
  int pid = forkExec(ex, out, -1, options.passFd, error);
  close(out);
  if (pid < 0) return nullptr;
  return std::unique_ptr<ChildProcess>(new ChildProcess(pid, ex.program));
}

ChildProcess::~ChildProcess() { stop(); }

bool ChildProcess::running() { return !wait(0).has_value(); }

std::optional<int> ChildProcess::wait(int timeoutMs) {
  if (exitCode_) return exitCode_;
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    siginfo_t info{};
    if (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
      exitCode_ = -1;
      return exitCode_;
    }
    if (info.si_pid == pid_) {
      // Whatever it started goes with it, while its group id is still its
      // own (it is not reaped yet).
      kill(-pid_, SIGKILL);
      int status = 0;
      waitpid(pid_, &status, 0);
      exitCode_ = exitCodeOf(status);
      return exitCode_;
    }
    if (std::chrono::steady_clock::now() >= end) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

int ChildProcess::stop(int graceMs) {
  if (exitCode_) return *exitCode_;
  const auto start = std::chrono::steady_clock::now();
  const auto msSince = [](std::chrono::steady_clock::time_point t) {
    return std::to_string(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count());
  };
  kill(-pid_, SIGTERM);
  if (auto code = wait(graceMs)) {
    stopNote_ = "ended " + msSince(start) + " ms after SIGTERM";
    return *code;
  }
  kill(-pid_, SIGKILL);
  const auto killedAt = std::chrono::steady_clock::now();
  // The end after SIGKILL is the system's work, and takes as long as ever.
  const std::optional<int> code = wait(kEndGraceMs);
  stopNote_ = "did not end within " + std::to_string(graceMs) + " ms of SIGTERM and was sent SIGKILL" +
              (code ? "" : ", and had not ended " + msSince(killedAt) + " ms after that");
  std::fprintf(stderr, "%s (pid %d) %s\n", name_.c_str(), pid_, stopNote_.c_str());
  return code.value_or(-1);
}

}  // namespace testsupport
