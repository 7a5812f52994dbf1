#pragma once
#include <string>

namespace card::chat {

// A line the controller hands the chat window: which kind of line it is
// (named after the window's operation that shows it, "recvWorldMessage"),
// who sent it and its text. `trusted` is set only for the server's own
// lines, whose markup is shown as it comes; a player's text is filtered.
struct ChatLine {
  std::string kind;
  std::string uid;
  std::string name;
  std::string text;
  bool trusted = false;
};

}  // namespace card::chat
