#pragma once
#include <cstdint>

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
  // Where the runtime's draws at random start (platform::seedRandom); a
  // headless run without it starts from HEADLESS_SEED, so that a script
  // played again draws the same pictures.
  static constexpr const char* RANDOM_SEED = "random_seed";
  static constexpr int64_t HEADLESS_SEED = 1;

  static void declare(platform::Settings& settings);
};

}  // namespace card
