/*
 * Keeps a list of tracked events with their values and answers each with success or failure
 * according to a flag the test sets.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/ports/InstallTracker.h"

namespace platform {

// Test double: records every event; refuses them while unavailable.
class FakeInstallTracker : public InstallTracker {
 public:
  struct Tracked {
    std::string name;
    std::map<std::string, std::string> values;
  };
  PortResult trackEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
    // Stored before the flag is looked at, so a refused event appears in events() as well.
    events_.push_back({name, values});
    return available_ ? PortResult::success() : PortResult::failure("install tracker not available");
  }
  void setAvailable(bool on) { available_ = on; }
  const std::vector<Tracked>& events() const { return events_; }

 private:
  bool available_ = true;
  std::vector<Tracked> events_;
};

}  // namespace platform
