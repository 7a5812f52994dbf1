#include "support/Fixtures.h"

#include <cstdlib>
#include <filesystem>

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

}  // namespace testsupport
