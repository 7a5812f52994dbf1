// Arbitrary answer texts through the request layer's answer handling (parse,
// filter, caller) and through the error-log preparation that sees broken
// answers: no crash, no hang, no unbounded memory. The linear reader every
// answer goes through must build the very tree the JSON library's own reader
// builds (keys in order, a repeated key in its first place with its last
// value), and refuse just the texts it refuses.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/JsonReader.h"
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
  // The library's reader is quadratic in an object's width: short texts only.
  // Texts nested past the reader's depth are left out: they are refused
  // on purpose, and printing the library's tree of them would be deep too.
  if (size <= 65536) {
    auto read = platform::readJson(text);
    if (read.ok() || read.error().find("nesting") == std::string::npos) {
      const platform::Json expected = platform::Json::parse(text, nullptr, false);
      if (read.ok() == expected.is_discarded()) __builtin_trap();
      if (read.ok() && read->dump() != expected.dump()) __builtin_trap();
    }
  }
  (void)ria::LogText::prepare(text, {"s3cr3t-text", "K\xc3\xa9y!1"}, ria::HttpLoader::kLogTextMax);
  return 0;
}
