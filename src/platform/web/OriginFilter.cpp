#include "platform/web/OriginFilter.h"

#include <nlohmann/json.hpp>

#include "platform/core/Json.h"
#include "platform/ports/WebAddress.h"

namespace platform {

namespace {

// The start of every address of the origin, as WebKit writes addresses
// (a default port left out, the path's "/" always there), as a rule's
// pattern; "" when the host holds anything a pattern would misread.
std::string prefixPattern(const std::string& scheme, const std::string& origin) {
  const size_t start = origin.find("://");
  const size_t colon = origin.rfind(':');
  if (start == std::string::npos || colon == std::string::npos || colon < start + 3) return "";
  const std::string secure = origin.substr(0, start);
  const std::string host = origin.substr(start + 3, colon - start - 3);
  const std::string port = origin.substr(colon + 1);
  std::string out = "^" + scheme + "://";
  for (char c : host) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':';
    if (plain) {
      out += c;
    } else if (c == '.' || c == '[' || c == ']') {
      out += '\\';
      out += c;
    } else {
      return "";
    }
  }
  const bool defaultPort = (secure == "http" && port == "80") || (secure == "https" && port == "443");
  if (!defaultPort) out += ":" + port;
  return out + "/";
}

Json rule(Json trigger, const char* action) {
  return Json{{"trigger", std::move(trigger)}, {"action", {{"type", action}}}};
}

}  // namespace

std::string OriginFilter::rules(const std::vector<std::string>& origins) {
  Json out = Json::array();
  // Every kind of load but a document: those of the top-level page are the
  // view's to decide, those of frames are blocked by the next rule.
  out.push_back(rule({{"url-filter", ".*"},
                      {"resource-type",
                       {"image", "style-sheet", "script", "font", "raw", "svg-document", "media", "popup", "ping",
                        "fetch", "websocket", "other"}}},
                     "block"));
  out.push_back(
      rule({{"url-filter", ".*"}, {"resource-type", {"document"}}, {"load-context", {"child-frame"}}}, "block"));
  for (const char* own : {"^about:", "^data:"}) out.push_back(rule({{"url-filter", own}}, "ignore-previous-rules"));
  for (const std::string& given : origins) {
    const std::string origin = webOrigin(given);
    if (origin.empty()) continue;
    const bool secure = origin.rfind("https://", 0) == 0;
    const std::string page = prefixPattern(secure ? "https" : "http", origin);
    if (page.empty()) continue;
    // The origin's pages, the blobs its scripts make, and its sockets.
    for (const std::string& pattern : {page, "^blob:" + page.substr(1), prefixPattern(secure ? "wss" : "ws", origin)})
      out.push_back(rule({{"url-filter", pattern}}, "ignore-previous-rules"));
  }
  return out.dump();
}

}  // namespace platform
