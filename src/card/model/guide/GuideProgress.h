#pragma once
#include <cstdint>
#include <optional>

#include "platform/core/Json.h"

namespace card::guide {

// The two tutorial records of the profile, read the way the server may send
// them.
//
// FreshStep, guide number to the value last saved: an object keyed by the
// number in decimal text, or a list indexed by the number (an answer whose
// keys run 0, 1, 2 ... comes as a list). A value counts only when it is a
// whole number, or the text of one; anything else counts as missing.
//
// NewFreshStep, the new-player lesson marks 0 to 6: a list, or an object
// keyed by the index in decimal text. An element counts when it is present
// and not null, whatever its value.
class GuideProgress {
 public:
  // The value saved for the guide; none when missing or not whole.
  static std::optional<int32_t> value(const platform::Json& freshStep, int guide);
  // The entry as it came (null when absent), for tests on the raw value.
  static const platform::Json& entry(const platform::Json& freshStep, int guide);
  // Writes the value under the guide's text key; a list becomes an object
  // with the same entries first, anything else an empty object.
  static void set(platform::Json& freshStep, int guide, int32_t value);

  // Whether lesson mark k is present.
  static bool mark(const platform::Json& newFreshStep, int k);
  // Sets mark k to 1: a list grows with nulls up to k, an object gets the
  // key, anything else becomes a list.
  static void setMark(platform::Json& newFreshStep, int k);

  // A whole number in the int32 range from a number or its text.
  static std::optional<int32_t> wholeNumber(const platform::Json& v);
};

}  // namespace card::guide
