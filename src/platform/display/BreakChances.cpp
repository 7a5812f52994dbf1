#include "platform/display/BreakChances.h"

#include <pango/pango.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <memory>

#include "platform/display/Fonts.h"
#include "platform/display/HtmlText.h"

namespace platform {

namespace {

// The sign that takes a consonant's vowel away, joining it to the next
// consonant in scripts of the Indic kind (a virama, a coeng).
bool joinsOn(char32_t c) {
  const auto u = static_cast<UChar32>(c);
  if (u_getCombiningClass(u) == 9) return true;
  const auto category = u_getIntPropertyValue(u, UCHAR_INDIC_SYLLABIC_CATEGORY);
  return category == U_INSC_VIRAMA || category == U_INSC_INVISIBLE_STACKER;
}

bool consonant(char32_t c) {
  switch (u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_INDIC_SYLLABIC_CATEGORY)) {
    case U_INSC_CONSONANT:
    case U_INSC_CONSONANT_DEAD:
    case U_INSC_CONSONANT_FINAL:
    case U_INSC_CONSONANT_HEAD_LETTER:
    case U_INSC_CONSONANT_INITIAL_POSTFIXED:
    case U_INSC_CONSONANT_MEDIAL:
    case U_INSC_CONSONANT_PLACEHOLDER:
    case U_INSC_CONSONANT_PRECEDING_REPHA:
    case U_INSC_CONSONANT_PREFIXED:
    case U_INSC_CONSONANT_SUBJOINED:
    case U_INSC_CONSONANT_SUCCEEDING_REPHA:
    case U_INSC_CONSONANT_WITH_STACKER:
      return true;
    default:
      return false;
  }
}

bool joiner(char32_t c) { return c == 0x200c || c == 0x200d; }

// Before which of the first `chars` characters of the text a character as
// it is drawn begins: a grapheme cluster, as the Unicode library bounds
// them, so never between a letter and its marks, inside an emoji sequence
// or between the two letters of a flag. The library this is built on
// (ICU 72) still ends a cluster after a virama in some scripts (Tamil,
// Kannada, Gurmukhi, Khmer's coeng, Sinhala after a joiner) where the font
// draws the two consonants as one: no cluster starts at a consonant that
// follows a virama (joiners between them counted out) either.
std::vector<bool> clusterStarts(const std::string& text, int chars) {
  std::vector<bool> starts(static_cast<size_t>(chars) + 1, false);
  std::u32string decoded = utf8::decode(text);
  if (decoded.size() > static_cast<size_t>(chars)) decoded.resize(static_cast<size_t>(chars));
  icu::UnicodeString units;
  for (char32_t c : decoded) units.append(static_cast<UChar32>(c));
  // Made once, since the rules are read from the library's data; it holds
  // on to the text only until the next call sets its own.
  static const std::unique_ptr<icu::BreakIterator> clusters = [] {
    UErrorCode e = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), e));
    if (U_FAILURE(e)) made.reset();
    return made;
  }();
  // Without the library's data no cluster start is known: the places come
  // a word's length apart, as in one long cluster.
  if (!clusters) return starts;
  clusters->setText(units);
  // The library counts in UTF-16 units; the boundaries come in order.
  size_t at = 0;
  int32_t unit = 0;
  for (int32_t b = clusters->first(); b != icu::BreakIterator::DONE; b = clusters->next()) {
    while (unit < b && at < decoded.size()) unit += U16_LENGTH(static_cast<UChar32>(decoded[at++]));
    if (unit == b) starts[at] = true;
  }
  // A scan back over joiners is made only from the consonant right after
  // them, so each character is looked at a bounded number of times.
  for (size_t i = 1; i < decoded.size(); ++i) {
    if (!starts[i] || !consonant(decoded[i])) continue;
    size_t j = i;
    while (j > 0 && joiner(decoded[j - 1])) --j;
    if (j > 0 && joinsOn(decoded[j - 1])) starts[i] = false;
  }
  return starts;
}

}  // namespace

std::vector<bool> BreakChances::before(const std::string& text, int chars) {
  std::vector<PangoLogAttr> attrs(static_cast<size_t>(chars) + 1);
  pango_get_log_attrs(text.c_str(), static_cast<int>(text.size()), -1,
                      pango_context_get_language(Fonts::pangoContext()), attrs.data(), static_cast<int>(attrs.size()));
  std::vector<bool> out;
  // Pango gives a cursor position inside a conjunct (after its virama),
  // where a zero-width space keeps the conjunct from forming: a place to
  // break goes only where a cluster starts too. No character as it is
  // drawn is as long as a word may be: a "cluster" longer than that (a
  // chain of consonants joined without end) is broken where Pango allows,
  // so that it wraps as quickly as any other run.
  std::vector<bool> starts;
  // The run [start, end) has no place to break inside.
  auto give = [&](int start, int end) {
    if (end - start <= kMaxUnbrokenRun) return;
    if (out.empty()) {
      out.assign(static_cast<size_t>(chars), false);
      starts = clusterStarts(text, chars);
    }
    int since = 0;
    for (int i = start + 1; i < end; ++i)
      if (++since >= kBreakChanceSpacing && attrs[i].is_cursor_position && (starts[i] || since >= kMaxUnbrokenRun)) {
        out[i] = true;
        since = 0;
      }
  };
  int start = 0;
  for (int i = 1; i < chars; ++i)
    if (attrs[i].is_line_break) {
      give(start, i);
      start = i;
    }
  give(start, chars);
  return out;
}

}  // namespace platform
