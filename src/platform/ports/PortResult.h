#pragma once
#include <string>

namespace platform {

// The outcome of a port call that answers at once: success, or a failure
// with a text saying why (refused, not available on this system...).
struct PortResult {
  bool ok = true;
  std::string error;

  static PortResult success() { return {}; }
  static PortResult failure(std::string why) { return {false, std::move(why)}; }
  explicit operator bool() const { return ok; }
};

}  // namespace platform
