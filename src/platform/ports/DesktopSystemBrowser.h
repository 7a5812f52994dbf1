#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/app/Runtime.h"
#include "platform/ports/SystemBrowser.h"

namespace platform {

// Hands the address to the desktop's opener program (xdg-open), started
// with an argument vector and never through a shell, so the address is one
// argument whatever it holds. The opener's process is reaped without
// waiting: the frame loop polls it (as it polls the network) until it ends.
class DesktopSystemBrowser : public SystemBrowser, private NetworkPoller {
 public:
  explicit DesktopSystemBrowser(std::string opener = "xdg-open");
  ~DesktopSystemBrowser() override;

  PortResult open(const std::string& url) override;

  // Opener processes started and not yet reaped.
  size_t pendingChildren() const { return children_.size(); }
  // Reaps whatever ended; the frame loop calls this too.
  void reap();

 private:
  void poll(double maxWaitMs) override;
  bool busy() const override { return false; }

  std::string opener_;
  std::vector<pid_t> children_;
  Runtime* polledBy_ = nullptr;
};

}  // namespace platform
