#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/app/Runtime.h"
#include "platform/display/BreakChances.h"
#include "platform/display/HtmlText.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

using platform::BreakChances;

namespace {

std::vector<bool> chancesIn(const std::string& text) {
  return BreakChances::before(text, static_cast<int>(platform::utf8::decode(text).size()));
}

std::string repeated(const std::string& unit, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += unit;
  return out;
}

// Text with places to break of its own is left as it is; a run longer
// than a word gets a place every few characters, never between a letter
// and its marks, so that wrapping it costs each row its own characters.
TEST(BreakChances, ALongRunWithoutAPlaceToBreakGetsOneEveryFewCharacters) {
  struct Case {
    const char* what;
    std::string text;
    bool given;
  };
  const std::vector<Case> cases{
      {"words", repeated("The quick brown fox jumps over the lazy dog. ", 200), false},
      {"a run as long as the longest word", std::string(BreakChances::kMaxUnbrokenRun, 'a'), false},
      {"a run one longer", std::string(BreakChances::kMaxUnbrokenRun + 1, 'a'), true},
      {"a run of the wire's whole length", std::string(65535, 'a'), true},
      {"long runs between words", repeated(std::string(300, 'x') + " ", 20), true},
      // Breaks between ideographs are the text's own.
      {"ideographs", repeated("\u4e2d\u6587", 3000), false},
      {"letters with their marks", repeated("e\u0301\u0323", 400), true},
      {"a long link", "http://example.org/" + std::string(200, 'p'), true},
  };
  for (const Case& c : cases) {
    const std::u32string chars = platform::utf8::decode(c.text);
    const std::vector<bool> at = chancesIn(c.text);
    EXPECT_EQ(!at.empty(), c.given) << c.what;
    if (at.empty()) continue;
    ASSERT_EQ(at.size(), chars.size()) << c.what;
    // From the first place given on, no stretch between places (the text's
    // own blanks among them) is longer than the spacing, but for a
    // letter's marks, which go with it.
    int since = 0;
    int longest = 0;
    bool given = false;
    for (size_t i = 0; i < chars.size(); ++i) {
      if (at[i]) {
        EXPECT_NE(chars[i], U'\u0301') << c.what << " at " << i;
        EXPECT_NE(chars[i], U'\u0323') << c.what << " at " << i;
        since = 0;
        given = true;
      }
      if (chars[i] == ' ') since = 0;
      ++since;
      if (given) longest = std::max(longest, since);
    }
    EXPECT_LE(longest, BreakChances::kBreakChanceSpacing + 2) << c.what;
  }
}

// A text made of characters as they are drawn, each one or more code
// points, and where each of them starts.
struct Drawn {
  const char* what;
  std::vector<std::string> characters;
  size_t times;
  // The text has places to break of its own (between emoji, flags and
  // Hangul syllables, as between ideographs): none is given.
  bool breaksOfItsOwn = false;

  std::string text() const {
    std::string out;
    for (size_t i = 0; i < times; ++i)
      for (const std::string& c : characters) out += c;
    return out;
  }
  std::set<int> starts() const {
    std::set<int> out;
    int at = 0;
    for (size_t i = 0; i < times; ++i)
      for (const std::string& c : characters) {
        out.insert(at);
        at += static_cast<int>(platform::utf8::decode(c).size());
      }
    out.insert(at);  // the end (an empty last row starts there)
    return out;
  }
  int longest() const {
    size_t most = 0;
    for (const std::string& c : characters) most = std::max(most, platform::utf8::decode(c).size());
    return static_cast<int>(most);
  }
};

// Long runs of characters made of several code points: conjuncts, letters
// with stacked marks, emoji sequences, flags, Hangul syllables of jamo.
// A zero-width space inside one draws it in pieces (a conjunct falls apart
// into half forms, a family into its people, a flag into two letters).
// So many letters, each a character, then one more character.
std::vector<std::string> letters(size_t n, const std::string& then) {
  std::vector<std::string> out(n, "a");
  out.push_back(then);
  return out;
}

const std::vector<Drawn>& drawnRuns() {
  static const std::vector<Drawn> runs{
      {"Devanagari ksa, as the review found it", {"\u0915\u094d\u0937"}, 80},
      {"Devanagari conjuncts", {"\u0915\u094d\u0937", "\u0924\u094d\u0930", "\u091c\u094d\u091e"}, 30},
      {"a Devanagari conjunct of three consonants", {"\u0915\u094d\u0937\u094d\u092e"}, 40},
      {"a Devanagari half form asked for with a joiner", {"\u0915\u094d\u200d\u0937"}, 40},
      {"Bengali ksa", {"\u0995\u09cd\u09b7"}, 60},
      {"Tamil ksha", {"\u0b95\u0bcd\u0bb7"}, 60},
      {"Kannada kka", {"\u0c95\u0ccd\u0c95"}, 60},
      {"Gurmukhi with a virama", {"\u0a15\u0a4d\u0a15"}, 60},
      {"Khmer coeng", {"\u1780\u17d2\u1780"}, 60},
      {"Sinhala with a virama and a joiner", {"\u0d9a\u0dca\u200d\u0dc2"}, 40},
      {"Latin with a combining mark", {"e\u0301"}, 100},
      {"Latin with stacked marks", {"e\u0301\u0323\u0308", "a\u030a\u0328"}, 40},
      {"emoji families", {"\U0001f468\u200d\U0001f469\u200d\U0001f467\u200d\U0001f466"}, 30, true},
      {"emoji with skin tones",
       {"\U0001f44d\U0001f3fd", "\U0001f469\U0001f3fe\u200d\U0001f4bb", "\U0001f44b\U0001f3ff"},
       30,
       true},
      {"flags in a row", {"\U0001f1eb\U0001f1f7", "\U0001f1e9\U0001f1ea", "\U0001f1ef\U0001f1f5"}, 40, true},
      {"Hangul syllables of jamo", {"\u1100\u1161\u11a8", "\u1112\u1161\u11ab"}, 40, true},
      {"a line end of two characters after a long run", letters(100, "\r\n"), 3},
      {"conjuncts and marks of several scripts in one run",
       {"\u0915\u094d\u0937", "e\u0301\u0323", "\u0b95\u0bcd\u0bb7", "\u0c95\u0ccd\u0c95", "\u1780\u17d2\u1780", "x"},
       20},
      {"all of them in one run",
       {"\u0915\u094d\u0937", "e\u0301\u0323", "\U0001f468\u200d\U0001f469\u200d\U0001f467", "\U0001f1eb\U0001f1f7",
        "\u1100\u1161\u11a8", "\u0b95\u0bcd\u0bb7", "x"},
       20,
       true},
  };
  return runs;
}

// Places to break go only where a character as it is drawn begins, and
// still often enough that a long run wraps quickly.
TEST(BreakChances, APlaceToBreakNeverFallsInsideACharacterAsItIsDrawn) {
  for (const Drawn& run : drawnRuns()) {
    SCOPED_TRACE(run.what);
    const std::string text = run.text();
    const std::set<int> starts = run.starts();
    const std::u32string text32 = platform::utf8::decode(text);
    const std::vector<bool> at = chancesIn(text);
    EXPECT_EQ(at.empty(), run.breaksOfItsOwn);
    if (at.empty()) continue;
    int last = 0;
    int widest = 0;
    for (int i = 0; i < static_cast<int>(at.size()); ++i) {
      // The text's own line ends are places to break.
      if (i > 0 && text32[i - 1] == '\n') last = i;
      if (!at[i]) continue;
      EXPECT_EQ(starts.count(i), 1u) << "a place to break inside the character before " << i;
      widest = std::max(widest, i - last);
      last = i;
    }
    EXPECT_LE(widest, BreakChances::kBreakChanceSpacing + run.longest()) << "too few places";
  }
  // Consonants joined without end make no character anyone draws: such a
  // run still gets places, a word's length apart at most, so that it wraps
  // as quickly as any other.
  std::string chain;
  for (int i = 0; i < 300; ++i) chain += "\u0915\u094d";
  const std::vector<bool> at = chancesIn(chain);
  ASSERT_FALSE(at.empty());
  int last = 0;
  for (int i = 0; i < static_cast<int>(at.size()); ++i)
    if (at[i]) {
      EXPECT_LE(i - last, BreakChances::kMaxUnbrokenRun + 1) << "at " << i;
      last = i;
    }
  EXPECT_GE(last, static_cast<int>(at.size()) - BreakChances::kMaxUnbrokenRun - 1);
}

// Wrapped in a text field, every row of such a run starts where a
// character starts, and the rows hold the text as it was.
TEST(BreakChances, AWrappedFieldKeepsEachCharacterWhole) {
  platform::Runtime runtime(std::make_unique<platform::VirtualClock>(0));
  platform::Stage stage;
  for (Drawn run : drawnRuns()) {
    SCOPED_TRACE(run.what);
    // The field keeps a line end as one character.
    for (std::string& c : run.characters)
      if (c == "\r\n") c = "\n";
    auto* f = stage.addNew<platform::TextField>();
    f->setDefaultTextFormat(platform::TextFormat("_sans", 12, 0xFFFFFF));
    f->setWordWrap(true);
    f->setMultiline(true);
    f->setWidth(300);
    const std::string text = run.text();
    f->setText(text);
    const std::set<int> starts = run.starts();
    ASSERT_GT(f->numLines(), 2) << "the run wraps";
    std::string joined;
    for (int row = 0; row < f->numLines(); ++row) {
      EXPECT_EQ(starts.count(f->getLineOffset(row)), 1u) << "row " << row << " starts inside a character";
      joined += f->getLineText(row);
    }
    std::string rows = text;
    rows.erase(std::remove(rows.begin(), rows.end(), '\n'), rows.end());
    EXPECT_EQ(joined, rows);
    stage.removeChild(f);
  }
}

}  // namespace
