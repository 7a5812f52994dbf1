/*
 * Counts builds by name in one process-wide map, where the first note() of a name creates its
 * entry at zero and raises it to 1.
 */
#include "card/util/BuildCounts.h"

namespace card::util {

namespace {
std::map<std::string, int64_t>& counts() {
  static std::map<std::string, int64_t> c;
  return c;
}
}  // namespace

void BuildCounts::note(const std::string& what) { ++counts()[what]; }

int64_t BuildCounts::of(const std::string& what) {
  // find() rather than [], so asking for an unknown name adds no entry to all().
  auto it = counts().find(what);
  return it == counts().end() ? 0 : it->second;
}

const std::map<std::string, int64_t>& BuildCounts::all() { return counts(); }

void BuildCounts::reset() { counts().clear(); }

}  // namespace card::util
