#include "platform/ports/WebAddress.h"

namespace platform {

namespace {
bool refuse(std::string* why, const char* text) {
  if (why) *why = text;
  return false;
}

bool startsWithNoCase(const std::string& s, const char* prefix) {
  size_t i = 0;
  for (; prefix[i]; ++i) {
    if (i >= s.size()) return false;
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}
}  // namespace

bool isWebAddress(const std::string& url, std::string* why) {
  if (url.empty()) return refuse(why, "empty address");
  if (url.size() > 8192) return refuse(why, "address too long");
  for (char ch : url) {
    auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7f) return refuse(why, "address contains a control character or blank");
  }
  size_t rest;
  if (startsWithNoCase(url, "https://")) {
    rest = 8;
  } else if (startsWithNoCase(url, "http://")) {
    rest = 7;
  } else {
    return refuse(why, "only http and https addresses are opened");
  }
  size_t end = url.find_first_of("/?#", rest);
  std::string authority = url.substr(rest, end == std::string::npos ? std::string::npos : end - rest);
  // Drop user information; what is left must name a host.
  size_t at = authority.rfind('@');
  std::string host = at == std::string::npos ? authority : authority.substr(at + 1);
  if (host.empty() || host[0] == ':') return refuse(why, "address has no host");
  return true;
}

}  // namespace platform
