#include "card/config/PageHosts.h"

#include <optional>

#include "card/config/TransportRules.h"
#include "card/config/UrlConfig.h"
#include "platform/core/Settings.h"
#include "platform/ports/WebAddress.h"
#include "ria/utils/ServerAddress.h"

namespace card::config {

namespace {

// The server of a web address without user information: its scheme, host
// and port (the scheme's own when the address names none); none otherwise.
std::optional<ria::ServerAddress> serverOf(const std::string& url) {
  if (platform::webOrigin(url).empty()) return std::nullopt;
  return ria::ServerAddress::parse(url);
}

// Another port or scheme of a host is another server, which may be anyone's
// (a port any user of the machine can listen on), not the one the root names.
bool sameServer(const ria::ServerAddress& address, const std::string& root) {
  const std::optional<ria::ServerAddress> other = serverOf(root);
  return other && other->scheme == address.scheme && other->host == address.host && other->port == address.port;
}

// A list of hosts (web_page_hosts, social_hosts) names each host's web
// server on its scheme's own port.
bool listed(const ria::ServerAddress& address, const std::string& list) {
  const int ownPort = address.scheme == "https" ? 443 : 80;
  return address.port == ownPort && TransportRules::hostInList(address.host, list);
}

}  // namespace

bool PageHosts::opensInWindow(const std::string& url) {
  const std::optional<ria::ServerAddress> address = serverOf(url);
  if (!address) return false;
  if (sameServer(*address, UrlConfig::PASSPORT_WEB) || sameServer(*address, UrlConfig::HTTPROOT)) return true;
  return listed(*address, platform::Settings::instance().get(kWebPageHosts));
}

bool PageHosts::pictureAllowed(const std::string& url, std::string& why) {
  const std::optional<ria::ServerAddress> address = serverOf(url);
  if (!address) {
    why = "the picture's address is no http or https address without user information";
    return false;
  }
  if (sameServer(*address, UrlConfig::CDNROOT)) return true;
  if (listed(*address, platform::Settings::instance().get(kSocialHosts, kDefaultSocialHosts))) return true;
  why = "the picture's server is neither the content server nor the social network's";
  return false;
}

}  // namespace card::config
