#pragma once
#include <functional>

namespace card::app {

// What the back key asks before the application's own question: a screen
// that takes the key answers true (the open corps map closes its popup or
// itself), and the question to leave stays for every other screen.
struct BackKeyHooks {
  std::function<bool()> answerFirst;
  static BackKeyHooks& hooks();
};

}  // namespace card::app
