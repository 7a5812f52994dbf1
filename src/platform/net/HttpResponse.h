#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/HttpRequest.h"

namespace platform {

// How a transfer ended. Every request ends in exactly one of these.
enum class HttpResult {
  Ok,            // an answer with a status below 400
  NetworkError,  // refused, unknown host, reset, broken answer, too large
  Timeout,       // connect time-out or no bytes moving for the idle time-out
  HttpError,     // an answer with a status of 400 or more (body kept)
  Security,      // the URL's scheme is not http or https (nothing was sent), or a
                 // redirect was refused (nothing went on)
  Cancelled,     // never handed to a callback; kept so a result is total
};

const char* httpResultName(HttpResult r);

struct HttpResponse {
  uint64_t id = 0;
  HttpResult result = HttpResult::NetworkError;
  // The final answer's status (after redirects); 0 when none arrived.
  int status = 0;
  // The final answer's headers, in arrival order.
  HttpParams headers;
  std::string body;
  // What went wrong, for logs and error events (never holds the request body).
  std::string errorText;
  std::string url;
  double elapsedMs = 0;

  bool ok() const { return result == HttpResult::Ok; }
  // The first header of that name, compared without case; empty when absent.
  std::string header(const std::string& name) const;
  bool hasHeader(const std::string& name) const;
  std::vector<uint8_t> bytes() const { return std::vector<uint8_t>(body.begin(), body.end()); }
};

}  // namespace platform
