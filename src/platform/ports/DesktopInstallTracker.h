#pragma once
#include "platform/ports/InstallTracker.h"

namespace platform {

// The desktop has no install tracker: every event is refused.
class DesktopInstallTracker : public InstallTracker {
 public:
  PortResult trackEvent(const std::string&, const std::map<std::string, std::string>&) override {
    return PortResult::failure("the install tracker is not available on this system");
  }
};

}  // namespace platform
