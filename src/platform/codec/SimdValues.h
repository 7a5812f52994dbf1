#pragma once
#include <simdjson.h>

#include <cstddef>

#include "platform/core/Json.h"
#include "platform/core/Value.h"

namespace platform::simd {

// The values of the simdjson parser (its DOM), read through the one set of
// conversions every parser's values go through (ValueView), and made into
// the answers' own values where a reader needs one. A view lives as long as
// the parser's document it looks at.
ValueView viewOf(const simdjson::dom::element& e);

// The value as a Json, as the request layer's parser would have made it: a
// key given twice takes the later value in the earlier place.
void toJson(const simdjson::dom::element& e, Json& out);

// The request layer refuses an answer with an object of more members than
// this; an object that wide which is walked or made into a Json is left out
// and raises the flag, which the reader checks (and lowers) when it is done.
constexpr size_t kMaxMembers = 10000;
bool& tooWide();

}  // namespace platform::simd
