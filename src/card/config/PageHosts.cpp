#include "card/config/PageHosts.h"

#include <optional>

#include "card/config/TransportRules.h"
#include "card/config/UrlConfig.h"
#include "platform/core/Settings.h"
#include "platform/ports/WebAddress.h"
#include "ria/utils/ServerAddress.h"

namespace card::config {

namespace {

// The host of a web address without user information; none otherwise.
std::optional<std::string> hostOf(const std::string& url) {
  if (platform::webOrigin(url).empty()) return std::nullopt;
  const std::optional<ria::ServerAddress> parts = ria::ServerAddress::parse(url);
  if (!parts) return std::nullopt;
  return parts->host;
}

bool sameHost(const std::string& host, const std::string& root) {
  const std::optional<std::string> other = hostOf(root);
  return other && *other == host;
}

}  // namespace

bool PageHosts::opensInWindow(const std::string& url) {
  const std::optional<std::string> host = hostOf(url);
  if (!host) return false;
  if (sameHost(*host, UrlConfig::PASSPORT_WEB) || sameHost(*host, UrlConfig::HTTPROOT)) return true;
  return TransportRules::hostInList(*host, platform::Settings::instance().get(kWebPageHosts));
}

bool PageHosts::pictureAllowed(const std::string& url, std::string& why) {
  const std::optional<std::string> host = hostOf(url);
  if (!host) {
    why = "the picture's address is no http or https address without user information";
    return false;
  }
  if (sameHost(*host, UrlConfig::CDNROOT)) return true;
  if (TransportRules::hostInList(*host, platform::Settings::instance().get(kSocialHosts, kDefaultSocialHosts)))
    return true;
  why = "the picture's host is neither the content server nor the social network's";
  return false;
}

}  // namespace card::config
