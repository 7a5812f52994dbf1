#pragma once
#include <string>

namespace card {

// What the client needs before it shows anything: its assets folder, and in
// it the edition's language table. Without them it would run on with raw
// text keys on screen, so the start stops with one message instead that
// says which folders were looked in and which setting names another.
class StartUpCheck {
 public:
  // The assets found and the language's table loaded: empty. Otherwise the
  // message for standard error.
  static std::string run(const std::string& language);
};

}  // namespace card
