#pragma once
#include <string>

namespace card::fight {

// The host part of a live battle's identity ("host" followed by the player
// id). The host is read from the game-server root as a URL (http or https,
// with or without its closing "/"), never by cutting characters off it, so a
// root with a port or a path still names only its host. Every identity built
// from the root goes through here.
class LiveIdentity {
 public:
  // The root's host, lower case; empty when the root is not an http or https
  // address.
  static std::string hostOf(const std::string& root);
  // hostOf(root) followed by the player id; empty when the root has no host.
  static std::string of(const std::string& root, const std::string& uid);
  // The identity of the signed-in player on the current game server.
  static std::string own();
};

}  // namespace card::fight
