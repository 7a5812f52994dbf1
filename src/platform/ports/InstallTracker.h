#pragma once
#include <map>
#include <string>

#include "platform/ports/PortResult.h"

namespace platform {

// The install tracker: named events with text values, sent in the
// background; the answer only says whether the event was taken.
class InstallTracker {
 public:
  virtual ~InstallTracker() = default;
  virtual PortResult trackEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

}  // namespace platform
