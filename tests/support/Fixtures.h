#pragma once
#include <string>

namespace testsupport {

// Path of a file under tests/fixtures.
std::string fixturePath(const std::string& name);
// A fresh empty folder under the system's temporary folder, removed by the
// caller (or left for inspection when a test fails).
std::string makeTempDir(const std::string& prefix);
void removeTree(const std::string& path);

}  // namespace testsupport
