#pragma once
#include <string>
#include <vector>

namespace platform {

// Places to break for the text layout where a text has none for long.
// Wrapping a run of characters without a place to break costs Pango time in
// the square of the run's length: each row it breaks off looks for a break
// as far as the run goes, so one run of 64 KB took seconds to wrap. A
// wrapped text field gives each run longer than kMaxUnbrokenRun characters
// a place to break every kBreakChanceSpacing characters, a zero-width space
// in the string it lays out (never in its text), so that wrapping costs
// each row about its own characters; the run's rows end at most that many
// characters short of where they would (a little more among characters
// drawn from several code points, which are never cut). No word is that
// long: the rest of a text wraps as it would.
struct BreakChances {
  static constexpr int kMaxUnbrokenRun = 64;
  static constexpr int kBreakChanceSpacing = 8;
  // A place to break that shows nothing.
  static constexpr char32_t kBreakChance = 0x200b;

  // For a UTF-8 text of chars characters: before which of them a place to
  // break goes, at the edge of a character as it is drawn (never between a
  // letter and its marks, inside a conjunct, an emoji sequence or a flag:
  // a zero-width space there would draw the character in pieces); empty
  // when none needs one.
  static std::vector<bool> before(const std::string& text, int chars);
};

}  // namespace platform
