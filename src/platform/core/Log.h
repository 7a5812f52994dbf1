#pragma once
#include <functional>
#include <sstream>
#include <string>

namespace platform {

// A log category per module, quiet by default. Categories are switched on
// with the CARD_LOG environment variable ("net,store" or "all") or setEnabled.
// Errors are always written. Never pass a secret to the log.
class Log {
 public:
  enum class Level { Debug, Info, Warn, Error };

  static bool enabled(const std::string& category);
  static void setEnabled(const std::string& categories);
  static void write(Level level, const std::string& category, const std::string& message);

  static void debug(const std::string& category, const std::string& message) {
    if (enabled(category)) write(Level::Debug, category, message);
  }
  static void info(const std::string& category, const std::string& message) {
    if (enabled(category)) write(Level::Info, category, message);
  }
  static void warn(const std::string& category, const std::string& message) {
    if (enabled(category)) write(Level::Warn, category, message);
  }
  static void error(const std::string& category, const std::string& message) {
    write(Level::Error, category, message);
  }

  // Tests capture the log; nullptr restores standard error.
  using Sink = std::function<void(Level, const std::string&, const std::string&)>;
  static void setSink(Sink sink);
};

}  // namespace platform
