// Arbitrary bytes as a request on the local channel through which the
// browser login's page calls back: no crash, no hang, a call only from the
// allowed origin to this channel's own path, and every finished reading
// answered with one of the channel's statuses.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/net/LocalChannel.h"

namespace {
void check(const std::string& in) {
  const auto r = platform::LocalChannel::read(in, "_k123", "https://login.test");
  if (!r.complete) {
    if (r.status != 0 || r.call) std::abort();
    return;
  }
  if (r.status != 204 && r.status != 400 && r.status != 403 && r.status != 404) std::abort();
  if (r.call && r.status != 204) std::abort();
  if (r.status == 403 && r.allowOrigin) std::abort();
  if (r.call && (!r.allowOrigin || !r.call->arguments.is_object())) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  check(text);
  // The same bytes as the head of a request from the allowed page.
  check("GET /_k123/" + text + " HTTP/1.1\r\nOrigin: https://login.test\r\n\r\n");
  check("POST /_k123/loginResult HTTP/1.1\r\nOrigin: https://login.test\r\nContent-Type: "
        "application/x-www-form-urlencoded\r\nContent-Length: " +
        std::to_string(text.size()) + "\r\n\r\n" + text);
  return 0;
}
