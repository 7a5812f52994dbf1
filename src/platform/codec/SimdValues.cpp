#include "platform/codec/SimdValues.h"

#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

namespace platform::simd {

namespace {

namespace dom = simdjson::dom;

static_assert(sizeof(dom::element) == sizeof(ValueView::Handle) && std::is_trivially_copyable_v<dom::element>,
              "a parser value must fit a view's handle");

ValueView::Handle handleOf(const dom::element& e) {
  ValueView::Handle h;
  std::memcpy(static_cast<void*>(&h), static_cast<const void*>(&e), sizeof h);
  return h;
}

dom::element elementOf(const ValueView& v) {
  dom::element e;
  std::memcpy(static_cast<void*>(&e), static_cast<const void*>(&v.handle()), sizeof e);
  return e;
}

bool wide(const dom::object& obj) {
  if (obj.size() <= kMaxMembers) return false;
  tooWide() = true;
  return true;
}

const ValueView::Source& domSource() {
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

}  // namespace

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
        out.push_back(Json());
        toJson(child, out.back());
      }
      break;
    }
    case dom::element_type::OBJECT: {
      out = Json::object();
      dom::object obj = e.get_object().value_unsafe();
      if (wide(obj)) return;
      for (dom::key_value_pair member : obj) toJson(member.value, out[std::string(member.key)]);
      break;
    }
    default:
      out = viewOf(e).toJson();
      break;
  }
}

ValueView viewOf(const dom::element& e) {
  switch (e.type()) {
    case dom::element_type::ARRAY:
      return ValueView::container(ValueView::Type::List, &domSource(), handleOf(e));
    case dom::element_type::OBJECT:
      return ValueView::container(ValueView::Type::Object, &domSource(), handleOf(e));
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
