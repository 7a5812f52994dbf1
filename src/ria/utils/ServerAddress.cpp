/*
 * Splits an http or https address into scheme, host, port and path, and tests whether one address
 * lies under another. parse() cuts out the authority first, then takes host and port from it, and
 * fills in defaults so that equal servers compare equal. isUnder() parses both addresses and
 * compares the parts, never the raw texts.
 */
#include "ria/utils/ServerAddress.h"

#include <cctype>

namespace ria {

namespace {

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Also bounds the length: five digits cannot overflow std::stoi, while 65536 to 99999 pass here
// and are refused after the conversion.
bool allDigits(const std::string& s) {
  if (s.empty() || s.size() > 5) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

std::optional<ServerAddress> ServerAddress::parse(const std::string& address) {
  size_t colon = address.find("://");
  if (colon == std::string::npos) return std::nullopt;
  ServerAddress a;
  a.scheme = lower(address.substr(0, colon));
  int defaultPort;
  if (a.scheme == "http") {
    defaultPort = 80;
  } else if (a.scheme == "https") {
    defaultPort = 443;
  } else {
    return std::nullopt;
  }
  size_t start = colon + 3;
  // The authority ends at the first of these, so an "@" or ":" in a path or query cannot change
  // the host.
  size_t end = address.find_first_of("/?#", start);
  std::string authority = address.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // What stands before the last "@" is user information, not the host. A
  // backslash is no separator here: the request layer's client reads it as
  // part of the user information too.
  size_t at = authority.rfind('@');
  if (at != std::string::npos) authority.erase(0, at + 1);

  std::string port;
  // A bracketed IPv6 host has colons of its own, so only one right after "]" starts a port.
  if (!authority.empty() && authority[0] == '[') {
    size_t close = authority.find(']');
    if (close == std::string::npos) return std::nullopt;
    a.host = authority.substr(1, close - 1);
    std::string rest = authority.substr(close + 1);
    if (!rest.empty()) {
      if (rest[0] != ':') return std::nullopt;
      port = rest.substr(1);
      if (port.empty()) port = std::to_string(defaultPort);
    }
  } else {
    size_t p = authority.rfind(':');
    if (p != std::string::npos) {
      port = authority.substr(p + 1);
      if (port.empty()) port = std::to_string(defaultPort);
      authority.erase(p);
    }
    a.host = authority;
  }
  a.host = lower(a.host);
  if (a.host.empty()) return std::nullopt;
  if (port.empty()) {
    a.port = defaultPort;
  } else {
    if (!allDigits(port)) return std::nullopt;
    a.port = std::stoi(port);
    if (a.port > 65535) return std::nullopt;
  }

  // When "?" or "#" directly follows the authority there is no path, and it becomes "/" below.
  if (end != std::string::npos && address[end] == '/') {
    size_t pathEnd = address.find_first_of("?#", end);
    a.path = address.substr(end, pathEnd == std::string::npos ? std::string::npos : pathEnd - end);
  }
  if (a.path.empty()) a.path.push_back('/');
  return a;
}

bool ServerAddress::isUnder(const std::string& url, const std::string& root) {
  auto u = parse(url);
  auto r = parse(root);
  if (!u || !r) return false;
  if (u->scheme != r->scheme || u->host != r->host || u->port != r->port) return false;
  return u->path.compare(0, r->path.size(), r->path) == 0;
}

}  // namespace ria
