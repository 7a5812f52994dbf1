/*
 * Lets a ValueView walk simdjson DOM values and copies such values into Json. The table from
 * domSource turns a view back into its element, and toJson recurses through arrays and objects.
 * Both paths refuse objects with more than kMaxMembers members and raise the flag behind tooWide.
 */
#include "platform/codec/SimdValues.h"

#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

namespace platform::simd {

namespace {

namespace dom = simdjson::dom;

dom::element elementOf(const ValueView& v) {
  dom::element e;
  // Rebuilds the element from the raw bytes in the handle, so the view must have been made from a
  // DOM element.
  std::memcpy(static_cast<void*>(&e), static_cast<const void*>(&v.handle()), sizeof e);
  return e;
}

bool wide(const dom::object& obj) {
  if (obj.size() <= kMaxMembers) return false;
  tooWide() = true;
  return true;
}

}  // namespace

const ValueView::Source& detail::domSource() {
  static const ValueView::Source source{
      [](const ValueView& list, void (*fn)(void*, const ValueView&), void* ctx) {
        dom::array elements = elementOf(list).get_array().value_unsafe();
        for (dom::element child : elements) fn(ctx, viewOf(child));
      },
      [](const ValueView& obj, void (*fn)(void*, std::string_view, const ValueView&), void* ctx) {
        dom::object o = elementOf(obj).get_object().value_unsafe();
        if (wide(o)) return;
        for (dom::key_value_pair member : o) fn(ctx, member.key, viewOf(member.value));
      },
      [](const ValueView& v, Json& out) { toJson(elementOf(v), out); },
  };
  return source;
}

// Nothing here lowers the flag; the reference lets a caller reset it.
bool& tooWide() {
  static bool flag = false;
  return flag;
}

void toJson(const dom::element& e, Json& out) {
  switch (e.type()) {
    case dom::element_type::ARRAY: {
      out = Json::array();
      dom::array list = e.get_array().value_unsafe();
      for (dom::element child : list) {
        // Appends a null first and fills it in place, which saves building a separate child.
        out.push_back(Json());
        toJson(child, out.back());
      }
      break;
    }
    case dom::element_type::OBJECT: {
      out = Json::object();
      dom::object obj = e.get_object().value_unsafe();
      // Leaves out as an empty object.
      if (wide(obj)) return;
      // With a repeated key the last member wins.
      for (dom::key_value_pair member : obj) toJson(member.value, out[std::string(member.key)]);
      break;
    }
    default:
      out = viewOf(e).toJson();
      break;
  }
}

}  // namespace platform::simd
