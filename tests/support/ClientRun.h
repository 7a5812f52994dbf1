#pragma once

#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "support/Process.h"

namespace testsupport {

// One client of a run of several against one local world, started beside
// the others: the real program headless with its own script and storage
// under dir (named by who), holding one of the machine's client places
// while it runs. The future holds what the program printed and its exit.
inline std::future<ProcessResult> startClient(const std::string& dir, const std::string& who,
                                              const std::vector<std::string>& settings, const std::string& script,
                                              int timeoutMs = 600000) {
  const std::string path = dir + "/" + who + ".script";
  std::ofstream(path) << script;
  std::vector<std::string> argv{CARD_CLIENT_PATH, "--headless", "--storage", dir + "/" + who, "--script", path};
  for (const std::string& s : settings) {
    argv.push_back("--set");
    argv.push_back(s);
  }
  return std::async(std::launch::async, [argv, timeoutMs] {
    ClientSlot place;
    return runProcess(argv, timeoutMs);
  });
}

}  // namespace testsupport
