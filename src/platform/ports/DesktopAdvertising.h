#pragma once
#include "platform/ports/Advertising.h"

namespace platform {

// The desktop has no advertising network: every event and advertisement
// is refused.
class DesktopAdvertising : public Advertising {
 public:
  PortResult logEvent(const std::string&, const std::map<std::string, std::string>&) override {
    return PortResult::failure("advertising is not available on this system");
  }
  PortResult showInterstitial(const std::string&) override {
    return PortResult::failure("advertising is not available on this system");
  }
};

}  // namespace platform
