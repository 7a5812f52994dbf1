#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/ports/Advertising.h"

namespace platform {

// Test double: records every event and interstitial; refuses them while
// unavailable.
class FakeAdvertising : public Advertising {
 public:
  struct Logged {
    std::string name;
    std::map<std::string, std::string> values;
  };
  PortResult logEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
    events_.push_back({name, values});
    return available_ ? PortResult::success() : PortResult::failure("advertising not available");
  }
  PortResult showInterstitial(const std::string& placementId) override {
    interstitials_.push_back(placementId);
    return available_ ? PortResult::success() : PortResult::failure("advertising not available");
  }
  void setAvailable(bool on) { available_ = on; }
  const std::vector<Logged>& events() const { return events_; }
  // The placements of the interstitials asked for, in order.
  const std::vector<std::string>& interstitials() const { return interstitials_; }

 private:
  bool available_ = true;
  std::vector<Logged> events_;
  std::vector<std::string> interstitials_;
};

}  // namespace platform
