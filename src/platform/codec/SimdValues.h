#pragma once
#include <simdjson.h>

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "platform/core/Json.h"
#include "platform/core/Value.h"

namespace platform::simd {

// The values of the simdjson parser (its DOM), read through the one set of
// conversions every parser's values go through (ValueView), and made into
// the answers' own values where a reader needs one. A view lives as long as
// the parser's document it looks at. (In this header, so that readers of
// thousands of values have it inlined.)
inline ValueView viewOf(const simdjson::dom::element& e);

// The value as a Json, as the request layer's parser would have made it: a
// key given twice takes the later value in the earlier place.
void toJson(const simdjson::dom::element& e, Json& out);

// The request layer refuses an answer with an object of more members than
// this; an object that wide which is walked or made into a Json is left out
// and raises the flag, which the reader checks (and lowers) when it is done.
constexpr size_t kMaxMembers = 10000;
bool& tooWide();

namespace detail {
static_assert(sizeof(simdjson::dom::element) == sizeof(ValueView::Handle) &&
                  std::is_trivially_copyable_v<simdjson::dom::element>,
              "a parser value must fit a view's handle");
// How a view walks the parser's lists and objects.
const ValueView::Source& domSource();
inline ValueView::Handle handleOf(const simdjson::dom::element& e) {
  ValueView::Handle h;
  std::memcpy(static_cast<void*>(&h), static_cast<const void*>(&e), sizeof h);
  return h;
}
}  // namespace detail

inline ValueView viewOf(const simdjson::dom::element& e) {
  namespace dom = simdjson::dom;
  switch (e.type()) {
    case dom::element_type::ARRAY:
      return ValueView::container(ValueView::Type::List, &detail::domSource(), detail::handleOf(e));
    case dom::element_type::OBJECT:
      return ValueView::container(ValueView::Type::Object, &detail::domSource(), detail::handleOf(e));
    case dom::element_type::INT64:
      return ValueView::integer(e.get_int64().value_unsafe());
    case dom::element_type::UINT64:
      return ValueView::unsignedInteger(e.get_uint64().value_unsafe());
    case dom::element_type::DOUBLE:
      return ValueView::number(e.get_double().value_unsafe());
    case dom::element_type::STRING:
      return ValueView::text(e.get_string().value_unsafe());
    case dom::element_type::BOOL:
      return ValueView::boolean(e.get_bool().value_unsafe());
    case dom::element_type::NULL_VALUE:
      break;
  }
  return ValueView::null();
}

}  // namespace platform::simd
