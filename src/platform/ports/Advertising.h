#pragma once
#include <map>
#include <string>

#include "platform/ports/PortResult.h"

namespace platform {

// The advertising network's conversion events (registration, purchase...),
// named, with text values, and its full-screen interstitial advertisement
// of a placement; the answer only says whether it was taken.
class Advertising {
 public:
  virtual ~Advertising() = default;
  virtual PortResult logEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
  virtual PortResult showInterstitial(const std::string& placementId) = 0;
};

}  // namespace platform
