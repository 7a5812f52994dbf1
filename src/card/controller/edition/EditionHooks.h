#pragma once
#include <string>
#include <vector>

namespace card::edition {

// The adapters' hooks that the application shell calls at fixed moments.
// In this edition every one of them does nothing; they run all the same,
// so that an edition that attaches a kit finds them called.
struct EditionHooks {
  // Each activation, after the music resumes.
  static void activated();
  // Each deactivation; the client version text decides whether the store
  // log hook runs.
  static void deactivated(const std::string& clientVersion);
  // The application opened with arguments.
  static void invoked(const std::vector<std::string>& arguments);
  // The logo screen is shown.
  static void logoShown(const std::string& clientVersion);
};

}  // namespace card::edition
