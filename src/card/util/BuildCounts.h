#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace card::util {

// How many times each costly screen and panel was built since the last
// reset, by name. A build notes itself once; nothing is counted per frame.
// The tests that guard the way back from a battle read it, so that a
// screen built where nothing shows it is seen.
class BuildCounts {
 public:
  static void note(const std::string& what);
  static int64_t of(const std::string& what);
  static const std::map<std::string, int64_t>& all();
  static void reset();
};

}  // namespace card::util
