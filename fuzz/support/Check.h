// A broken promise of a fuzz target: the line it stands on goes to standard
// error before the abort, so that the fuzzer's report says which one broke.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzzsupport {

inline void checkAt(bool ok, int line) {
  if (ok) return;
  std::fprintf(stderr, "check at line %d failed\n", line);
  std::abort();
}

}  // namespace fuzzsupport

#define check(ok) ::fuzzsupport::checkAt((ok), __LINE__)
