#pragma once
#include <string>
#include <vector>

namespace testsupport {

struct ProcessResult {
  int exitCode = -1;
  std::string output;  // standard output and standard error together
};

// Runs a program with an argument vector (no shell), waits at most
// timeoutMs and kills it after that.
ProcessResult runProcess(const std::vector<std::string>& argv, int timeoutMs = 60000);

}  // namespace testsupport
