#pragma once
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "platform/codec/ErrorOr.h"
#include "platform/core/Json.h"

namespace platform {

// What a reader of outside JSON refuses to hold; each is checked as the
// text is read, before the values it would make exist.
struct JsonLimits {
  int maxDepth = 512;
  size_t maxMembers = std::numeric_limits<size_t>::max();  // members of one object
  size_t maxValues = std::numeric_limits<size_t>::max();   // values in all
};

// Reads a JSON text into a Json in time linear in the text, whatever its
// shape. The library's own reader inserts each member of an ordered object
// after a search of the members before it, so an object of n members cost
// n * n / 2 key comparisons; here members are appended, and a key met
// again in the same object is found through an index of that object's keys,
// hashed under a key secret to this process (keyedHash), so that no text
// can make its keys share a hash and bring the quadratic cost back.
// A key met twice keeps its first place and takes its last value, as the
// library's reader and the original runtime's objects did.
ErrorOr<Json> readJson(std::string_view text, const JsonLimits& limits = {});

// readJson with the default limits, or a discarded value when the text is
// not JSON: a drop-in for the library's parse(text, nullptr, false).
Json parseJson(std::string_view text);

}  // namespace platform
