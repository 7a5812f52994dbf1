#pragma once

namespace platform {
class Settings;
}

namespace card {

// Every setting the client reads, with the kind of value each takes and
// whether it is secret: start-up declares them all, so that a mistyped name
// is pointed out and a value the client cannot use stops the start with one
// line and exit code 2.
class ClientSettings {
 public:
  // The window's size at the first start, as "WIDTHxHEIGHT".
  static constexpr const char* WINDOW_SIZE = "window_size";

  static void declare(platform::Settings& settings);
};

}  // namespace card
