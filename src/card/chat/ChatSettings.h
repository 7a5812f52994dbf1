#pragma once
#include <string>

namespace card::chat {

// The chat's settings, read when asked (so a test or the command line can
// change them at any time).
struct ChatSettings {
  // The user id that the chat server puts on its own lines and pushes.
  // Only lines from it may act as pushes or carry the server's markup.
  static std::string systemUid();
  // The phrase that, sent with "+" or "-" in front, switches the debug mode
  // on or off. A secret: never logged.
  static std::string debugPhrase();
};

}  // namespace card::chat
