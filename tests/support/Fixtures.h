#pragma once
#include <functional>
#include <string>

namespace testsupport {

// Path of a file under tests/fixtures.
std::string fixturePath(const std::string& name);
// A fresh empty folder under the system's temporary folder, removed by the
// caller (or left for inspection when a test fails).
std::string makeTempDir(const std::string& prefix);
void removeTree(const std::string& path);

// Waits in real time (at most timeoutMs, polling) until pred holds: for
// what another thread or process does (a fake server received, a child
// process wrote or ended). True once it holds.
bool eventually(const std::function<bool()>& pred, int timeoutMs = 30000);

}  // namespace testsupport
