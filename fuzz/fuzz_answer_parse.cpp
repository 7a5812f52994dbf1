// Arbitrary answer texts through the request layer's answer handling (parse,
// filter, caller) and through the error-log preparation that sees broken
// answers: no crash, no hang, no unbounded memory.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/loader/LogText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool installed = [] {
    // A filter that reads the envelope the way the answer filter does and
    // keeps error answers from the caller.
    ria::HttpLoader::setFilterFun([](const std::string&, const platform::Json& answer) {
      (void)platform::toText(platform::member(answer, "message"));
      return platform::toNumber(platform::member(answer, "status")) == 0;
    });
    return true;
  }();
  (void)installed;
  std::string text(reinterpret_cast<const char*>(data), size);
  ria::HttpLoader::answerJson("fuzz.php", text, [](const platform::Json& answer) {
    (void)platform::toText(platform::member(answer, "data"));
    (void)platform::toInt(platform::member(answer, "type"));
  });
  (void)ria::LogText::prepare(text, {"s3cr3t-text", "K\xc3\xa9y!1"}, ria::HttpLoader::kLogTextMax);
  return 0;
}
