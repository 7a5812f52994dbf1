#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Json.h"

namespace card::user {

// The one way every login path signs in at a game server: the client is
// pointed at the server's roots, the login is posted under the busy
// overlay, and only a successful answer reaches the caller. Roots the
// transport rules refuse (no web address, user information, a host not
// allowed) are never used: the player gets the passport's error tip. A failed login
// (an error answer or a lost connection) puts the roots in force before it
// back, and then the answer filter deals with the answer as with any other.
class GameServerLogin {
 public:
  struct Roots {
    std::string http;  // HTTPROOT and CDNROOT
    // The chat server; none keeps the chat address as it is.
    std::optional<std::string> chatHost;
    std::optional<int> chatPort;
  };
  using Success = std::function<void(const platform::Json& answer)>;

  // The chat port of an answer field, or 0 when it is no port.
  static int port(const platform::Json& value);

  static void post(const Roots& roots, const std::string& path, const platform::Json& vars, Success success);

  // After a successful login: an answer whose data says so raises the
  // invitation switch; an account without a role (data present and its
  // isSetNick anything but 0, an absent one too) reports its funnel points
  // and opens role creation; any other starts the feature controllers. The
  // channel login reports its two points the other way round.
  static void enterGame(const platform::Json& answer, bool channelOrder = false);
};

}  // namespace card::user
