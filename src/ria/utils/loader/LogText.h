#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace ria {

// Makes a text fit to be posted to the game server's error log: secrets
// masked, length capped. The log sees addresses, failure descriptions and
// the start of broken answers, any of which may carry a password, a login key
// or the packing key.
class LogText {
 public:
  static constexpr const char* kMask = "***";

  // The text with every occurrence of each known secret (of 4 characters or
  // more) masked, and the value of every name=value pair and every JSON
  // member whose name looks like a secret ("password", "pwd", "key", "token",
  // "sign", "secret", ...) masked.
  static std::string scrub(const std::string& text, const std::vector<std::string>& secrets);
  // At most maxBytes bytes, cut on a UTF-8 character boundary.
  static std::string cap(const std::string& text, size_t maxBytes);
  // Both: scrubs a window a few times longer than the cap, then caps, so a
  // secret cut at the window's edge is still masked by its name.
  static std::string prepare(const std::string& text, const std::vector<std::string>& secrets, size_t maxBytes);

  static bool secretName(const std::string& name);
};

}  // namespace ria
