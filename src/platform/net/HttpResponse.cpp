/*
 * Names transfer results for people and looks up response headers by a linear, case-blind scan.
 */
#include "platform/net/HttpResponse.h"

#include <strings.h>

namespace platform {

const char* httpResultName(HttpResult r) {
  switch (r) {
    case HttpResult::Ok:
      return "ok";
    case HttpResult::NetworkError:
      return "network error";
    case HttpResult::Timeout:
      return "time-out";
    case HttpResult::HttpError:
      return "http error";
    case HttpResult::Security:
      return "security error";
    case HttpResult::Cancelled:
      return "cancelled";
  }
  // Reached just by a value outside the enumerators, such as one cast from an integer.
  return "unknown";
}

std::string HttpResponse::header(const std::string& name) const {
  for (const auto& [n, v] : headers)
    if (strcasecmp(n.c_str(), name.c_str()) == 0) return v;
  return {};
}

// Tells an absent header from one sent with an empty value, which header() returns alike.
bool HttpResponse::hasHeader(const std::string& name) const {
  for (const auto& h : headers)
    if (strcasecmp(h.first.c_str(), name.c_str()) == 0) return true;
  return false;
}

}  // namespace platform
