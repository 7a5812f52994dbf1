#pragma once
#include <string>
#include <vector>

namespace card::config {

// Where the client's secrets may travel, and which servers a passport
// result may point it at.
//
// Secrets (the device id and login key of the passport calls, passwords and
// the binding forms, prepaid-card numbers and PINs, store receipts, ticket
// pictures) go only over https. A service without https (the local world)
// is let through by a setting: passport_allow_http for the passport, its web
// login and the ticket service, payment_allow_http for the payment passport
// and the payment services.
//
// The game server a passport result names must be a web address (http or
// https) without user information, and its chat host a plain host name. The
// setting game_server_hosts may name the only hosts allowed ("a.example,
// *.b.example"); this machine's loopback addresses are always allowed. The
// servers that answers name after the login (the cross-server battle server
// and its chat, the peak war's master, match and fight servers, the replay
// hosts) are held to the same rule: they too receive signatures, keys and
// the player's id. So is the content root an answer names (pictures and
// friends' portraits follow it), and so is every redirect: from a host the
// rule allows, a request goes on only to a host the same rule allows.
class TransportRules {
 public:
  static constexpr const char* kPassportAllowHttp = "passport_allow_http";
  static constexpr const char* kPaymentAllowHttp = "payment_allow_http";
  static constexpr const char* kGameServerHosts = "game_server_hosts";
  // Origins besides the passport's own that its web login may pass through
  // (none by default).
  static constexpr const char* kLoginWebOrigins = "login_web_origins";

  enum class Channel { Passport, Payment };

  // Whether plain http is let through for the channel.
  static bool allowsHttp(Channel channel);
  // Whether a secret of the channel may be sent to the address: https, or
  // http where the channel's setting allows it.
  static bool secretsMayGo(const std::string& address, Channel channel);

  static bool gameServerAllowed(const std::string& root, std::string& why);
  // An empty host (the result names none) is allowed: nothing connects.
  static bool chatHostAllowed(const std::string& host, std::string& why);
  static bool isLoopbackHost(const std::string& host);

  // A web server an answer names after the login: a web address without
  // user information on a host game_server_hosts allows.
  static bool namedServerAllowed(const std::string& address, std::string& why);
  // The content root an answer names ("cdnurl"): as namedServerAllowed.
  static bool contentRootAllowed(const std::string& root, std::string& why);
  // Whether a request may follow a redirect (the HTTP client's redirect
  // rule): from a host game_server_hosts allows, only to a web address
  // without user information on a host it allows; from any other, where
  // the client's own checks let it.
  static bool redirectAllowed(const std::string& from, const std::string& to, std::string& why);
  // A host an answer names for a socket: one game_server_hosts allows.
  static bool namedHostAllowed(const std::string& host, std::string& why);
  // Whether the host matches a list as game_server_hosts is written (host
  // names, "*." for any host below one, in any case; loopback not implied).
  static bool hostInList(const std::string& host, const std::string& list);

  // The origins the passport's web login may pass through: the web root's
  // own and those of login_web_origins.
  static std::vector<std::string> loginWebOrigins(const std::string& webRoot);
};

}  // namespace card::config
