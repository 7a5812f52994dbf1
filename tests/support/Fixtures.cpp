#include "support/Fixtures.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

// The tests check the client as its users run it, never with the fuzz
// build's fixed random bytes and wall clock.
#ifdef CARD_REPEATABLE_RUNS
#error "the tests are never built with CARD_REPEATABLE_RUNS"
#endif

namespace testsupport {

std::string fixturePath(const std::string& name) { return std::string(CARD_TEST_DATA_DIR) + "/" + name; }

std::string makeTempDir(const std::string& prefix) {
  std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  char* made = mkdtemp(tmpl.data());
  return made ? std::string(made) : std::string();
}

void removeTree(const std::string& path) {
  std::error_code ec;
  if (!path.empty()) std::filesystem::remove_all(path, ec);
}

bool eventually(const std::function<bool()>& pred, int timeoutMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return pred();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace testsupport
