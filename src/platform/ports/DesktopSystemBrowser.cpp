/*
 * Starts the opener program for each address that passes the check and keeps its process id until
 * the process has ended. A successful start registers the object with the current Runtime, whose
 * polls reap without blocking and end the registration once no child is left. The destructor does
 * one last pass and doesn't wait for openers still running.
 */
#include "platform/ports/DesktopSystemBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/ports/WebAddress.h"

extern char** environ;

namespace platform {

DesktopSystemBrowser::DesktopSystemBrowser(std::string opener) : opener_(std::move(opener)) {}

DesktopSystemBrowser::~DesktopSystemBrowser() {
  if (polledBy_ && Runtime::currentOrNull() == polledBy_) polledBy_->removePoller(this);
  reap();
}

PortResult DesktopSystemBrowser::open(const std::string& url) {
  std::string why;
  if (!isWebAddress(url, &why)) {
    Log::warn("browser", "address refused: " + why);
    return PortResult::failure(why);
  }
  reap();
  // posix_spawnp needs a null-terminated vector; the url is argument 1, after the program name.
  std::vector<char*> argv{opener_.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  // The error comes back as the return value, not in errno, hence strerror(rc) below.
  int rc = posix_spawnp(&pid, opener_.c_str(), nullptr, nullptr, argv.data(), environ);
  if (rc != 0) {
    std::string text = "cannot start " + opener_ + ": " + std::strerror(rc);
    Log::warn("browser", text);
    return PortResult::failure(text);
  }
  children_.push_back(pid);
  if (Runtime* rt = Runtime::currentOrNull()) {
    rt->addPoller(this);
    polledBy_ = rt;
  }
  return PortResult::success();
}

void DesktopSystemBrowser::reap() {
  // Erasing moves the next pid into slot i, so i advances only when the child is kept.
  for (size_t i = 0; i < children_.size();) {
    int status = 0;
    pid_t r = waitpid(children_[i], &status, WNOHANG);
    // ECHILD: somebody else reaped it; either way it is gone.
    if (r == children_[i] || (r < 0 && errno == ECHILD)) {
      children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void DesktopSystemBrowser::poll(double) {
  reap();
  if (children_.empty()) {
    if (Runtime* rt = Runtime::currentOrNull()) rt->removePoller(this);
    polledBy_ = nullptr;
  }
}

}  // namespace platform
