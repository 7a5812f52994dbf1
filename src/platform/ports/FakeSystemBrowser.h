#pragma once
#include <string>
#include <vector>

#include "platform/ports/SystemBrowser.h"

namespace platform {

// Test double: refuses what the desktop browser refuses, records what it
// would have opened, and can play a machine without a browser.
class FakeSystemBrowser : public SystemBrowser {
 public:
  PortResult open(const std::string& url) override;

  const std::vector<std::string>& opened() const { return opened_; }
  const std::vector<std::string>& refused() const { return refused_; }
  void setAvailable(bool available) { available_ = available; }

 private:
  std::vector<std::string> opened_;
  std::vector<std::string> refused_;
  bool available_ = true;
};

}  // namespace platform
