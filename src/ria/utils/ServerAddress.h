#pragma once
#include <optional>
#include <string>

namespace ria {

// The parts of a server address that say which server a request went to:
// the scheme, the host and the port (all compared without case where the
// address has none), and the path. Taken apart by the rules of web
// addresses, so that a root that merely appears inside another address
// ("http://other.example/?x=http://game.example/") is not mistaken for it.
class ServerAddress {
 public:
  std::string scheme;  // lower case
  std::string host;    // lower case, IPv6 hosts without their brackets
  int port = 0;        // the scheme's default when the address names none
  std::string path;    // from the first "/" after the host, up to "?" or "#"; "/" when empty

  // The parts of an http or https address; none for anything else or an
  // address without a host or with a port that is not a number.
  static std::optional<ServerAddress> parse(const std::string& address);

  // True when url goes to the server of root (same scheme, host and port)
  // and lies under the root's path. False when either does not parse.
  static bool isUnder(const std::string& url, const std::string& root);
};

}  // namespace ria
