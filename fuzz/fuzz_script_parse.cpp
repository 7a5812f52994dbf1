// Arbitrary script texts through the script parser: no crash, no hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/app/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto r = platform::ScriptRunner::parse(text, error);
  (void)r;
  return 0;
}
