#include "card/config/TransportRules.h"

#include <cctype>

#include "platform/core/Settings.h"
#include "platform/ports/WebAddress.h"

namespace card::config {

namespace {

bool settingOn(const char* name) {
  return platform::Settings::instance().getFlag(name, false);
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool startsWithNoCase(const std::string& s, const char* prefix) { return lower(s.substr(0, 8)).rfind(prefix, 0) == 0; }

// The host of an origin "scheme://host:port".
std::string hostOf(const std::string& origin) {
  const size_t start = origin.find("://");
  if (start == std::string::npos) return "";
  const size_t colon = origin.rfind(':');
  return colon == std::string::npos || colon < start + 3 ? "" : origin.substr(start + 3, colon - start - 3);
}

// A host name or IPv4 address as a chat host is given: letters, digits,
// "-" and "." only.
bool plainHost(const std::string& host) {
  if (host.empty() || host.size() > 253 || host.front() == '.' || host.front() == '-') return false;
  for (char c : host)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') return false;
  return true;
}

bool hostListed(const std::string& host) {
  const std::string list = platform::Settings::instance().get(TransportRules::kGameServerHosts);
  if (list.find_first_not_of(", \t") == std::string::npos) return true;  // no list: any host
  if (TransportRules::isLoopbackHost(host)) return true;
  return TransportRules::hostInList(host, list);
}

bool webServerAllowed(const std::string& address, const char* what, std::string& why) {
  // No origin: not http or https, no host, or user information.
  const std::string origin = platform::webOrigin(address);
  if (origin.empty()) {
    why = std::string(what) + " is no http or https address without user information";
    return false;
  }
  if (!hostListed(hostOf(origin))) {
    why = std::string(what) + "'s host is not among the allowed ones";
    return false;
  }
  return true;
}

}  // namespace

bool TransportRules::hostInList(const std::string& host, const std::string& list) {
  const std::string h = lower(host);
  if (h.empty()) return false;
  size_t i = 0;
  while (i < list.size()) {
    const size_t end = list.find_first_of(", \t", i);
    const std::string item = lower(list.substr(i, end == std::string::npos ? std::string::npos : end - i));
    if (!item.empty()) {
      if (item == h) return true;
      // "*.b.example": any host below b.example, not b.example itself.
      if (item.size() > 2 && item.rfind("*.", 0) == 0 && h.size() > item.size() - 1 &&
          h.compare(h.size() - (item.size() - 1), item.size() - 1, item, 1) == 0)
        return true;
    }
    if (end == std::string::npos) break;
    i = end + 1;
  }
  return false;
}

bool TransportRules::allowsHttp(Channel channel) {
  return settingOn(channel == Channel::Payment ? kPaymentAllowHttp : kPassportAllowHttp);
}

bool TransportRules::secretsMayGo(const std::string& address, Channel channel) {
  if (!platform::isWebAddress(address)) return false;
  if (startsWithNoCase(address, "https://")) return true;
  return allowsHttp(channel);
}

bool TransportRules::isLoopbackHost(const std::string& host) {
  const std::string h = lower(host);
  if (h == "localhost" || h == "[::1]" || h == "::1") return true;
  // 127.0.0.0/8 in dotted form.
  if (h.rfind("127.", 0) != 0) return false;
  int dots = 0;
  for (char c : h) {
    if (c == '.') {
      ++dots;
    } else if (!std::isdigit(static_cast<unsigned char>(c))) {
      return false;
    }
  }
  return dots == 3;
}

bool TransportRules::gameServerAllowed(const std::string& root, std::string& why) {
  return webServerAllowed(root, "the game server", why);
}

bool TransportRules::namedServerAllowed(const std::string& address, std::string& why) {
  return webServerAllowed(address, "the server", why);
}

bool TransportRules::contentRootAllowed(const std::string& root, std::string& why) {
  return webServerAllowed(root, "the content root", why);
}

bool TransportRules::redirectAllowed(const std::string& from, const std::string& to, std::string& why) {
  // With no list every host is allowed; the client's own checks still keep
  // bodies and headers on the server they were meant for.
  if (platform::Settings::instance().get(kGameServerHosts).find_first_not_of(", \t") == std::string::npos) return true;
  // A request to a host off the list (the passport, the social network)
  // was never the list's to govern; one whose address names no host that
  // can be trusted is held to it.
  const std::string origin = platform::webOrigin(from);
  if (!origin.empty() && !hostListed(hostOf(origin))) return true;
  return webServerAllowed(to, "the redirect", why);
}

bool TransportRules::namedHostAllowed(const std::string& host, std::string& why) {
  if (!hostListed(host)) {
    why = "the server's host is not among the allowed ones";
    return false;
  }
  return true;
}

bool TransportRules::chatHostAllowed(const std::string& host, std::string& why) {
  if (host.empty()) return true;
  if (!plainHost(host)) {
    why = "the chat host is no host name";
    return false;
  }
  if (!hostListed(host)) {
    why = "the chat host is not among the allowed ones";
    return false;
  }
  return true;
}

std::vector<std::string> TransportRules::loginWebOrigins(const std::string& webRoot) {
  std::vector<std::string> out;
  if (std::string own = platform::webOrigin(webRoot); !own.empty()) out.push_back(own);
  for (std::string& o : platform::originList(platform::Settings::instance().get(kLoginWebOrigins)))
    out.push_back(std::move(o));
  return out;
}

}  // namespace card::config
