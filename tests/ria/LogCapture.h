#pragma once
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace ria_test {

// Switches the framework's debug category on and keeps its lines.
class LogCapture {
 public:
  LogCapture() {
    platform::Log::setEnabled("ria");
    platform::Log::setSink([this](platform::Log::Level, const std::string& category, const std::string& message) {
      if (category == "ria") lines.push_back(message);
    });
  }
  ~LogCapture() {
    platform::Log::setSink(nullptr);
    platform::Log::setEnabled("");
  }
  std::vector<std::string> lines;
};

}  // namespace ria_test
