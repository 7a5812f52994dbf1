// Arbitrary page addresses through what the web logins read of them: the
// origin check, the decoding of the part after "#" (and after "?") and the
// result's JSON, the encoding back into a query, the rules for the game
// servers a result or a later answer names, for the content root, for
// redirects, for the pages and pictures a server names, and the origin filter of the login view: no crash, no hang,
// encoding then decoding gives the text back, an origin is either none or
// one that reads as itself, without user information, nothing allowed
// carries user information, a redirect the host list governs goes only to
// an address with an origin, the filter is always well-formed JSON, and a
// page in the log is named by its origin or scheme alone.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "card/config/PageHosts.h"
#include "card/config/TransportRules.h"
#include "card/controller/edition/EditionServices.h"
#include "card/controller/user/PassportController.h"
#include "platform/codec/UrlCode.h"
#include "platform/core/Settings.h"
#include "platform/ports/WebAddress.h"
#include "platform/web/OriginFilter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string address(reinterpret_cast<const char*>(data), size);
  (void)platform::originOf(address);
  const std::string origin = platform::webOrigin(address);
  if (!origin.empty()) {
    if (platform::webOrigin(origin) != origin || origin.find('@') != std::string::npos) std::abort();
    if (origin.rfind("http://", 0) != 0 && origin.rfind("https://", 0) != 0) std::abort();
  }
  {
    // The log names a page by its origin, its scheme or a placeholder, and
    // nothing after its scheme but what the origin holds.
    const std::string named = platform::pageForLog(address);
    const bool scheme =
        named.size() > 4 && named.compare(named.size() - 4, 4, ":...") == 0 && named.find(':') == named.size() - 4;
    if (named != origin && named != "(an address)" && !(origin.empty() && scheme)) std::abort();
  }
  std::string why;
  if (card::config::TransportRules::gameServerAllowed(address, why) && origin.empty()) std::abort();
  (void)card::config::TransportRules::chatHostAllowed(address, why);
  if (card::config::TransportRules::namedServerAllowed(address, why) && origin.empty()) std::abort();
  if (card::config::TransportRules::contentRootAllowed(address, why) && origin.empty()) std::abort();
  {
    // A redirect from the address, and from a governed server to it.
    auto& settings = platform::Settings::instance();
    settings.set(card::config::TransportRules::kGameServerHosts, "*.game.example");
    (void)card::config::TransportRules::redirectAllowed(address, "https://s1.game.example/", why);
    if (card::config::TransportRules::redirectAllowed("http://127.0.0.1:8080/", address, why) && origin.empty())
      std::abort();
    settings.erase(card::config::TransportRules::kGameServerHosts);
  }
  if (card::config::PageHosts::opensInWindow(address) && origin.empty()) std::abort();
  if (card::config::PageHosts::pictureAllowed(address, why) && origin.empty()) std::abort();
  if (platform::isWebAddress(address)) {
    const size_t start = address.find("://") + 3;
    const size_t end = address.find_first_of("/?#", start);
    if (address.substr(start, end == std::string::npos ? std::string::npos : end - start).find('@') !=
        std::string::npos)
      std::abort();
  }
  if (platform::Json::parse(platform::OriginFilter::rules({address}), nullptr, false).is_discarded()) std::abort();
  const size_t hash = address.find('#');
  const std::string tail = hash == std::string::npos ? address : address.substr(hash + 1);
  for (const std::string& decoded : {platform::decodeUri(tail), platform::percentDecode(tail)}) {
    if (decoded.size() > address.size()) std::abort();
    platform::Json result = platform::Json::parse(decoded, nullptr, false);
    if (!result.is_discarded()) {
      (void)card::user::PassportController::succeeded(result);
      (void)card::edition::isResult(result);
    }
  }
  if (platform::percentDecode(platform::percentEncode(address)) != address) std::abort();
  return 0;
}
