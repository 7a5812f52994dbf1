#include "card/factory/StaticDataReader.h"

#include <cstring>
#include <nlohmann/json.hpp>
#include <simdjson.h>
#include <type_traits>

#include "platform/core/Value.h"

namespace card::factory {

namespace {

using platform::Json;
using platform::ValueView;
namespace dom = simdjson::dom;

static_assert(sizeof(dom::element) == sizeof(ValueView::Handle) && std::is_trivially_copyable_v<dom::element>,
              "a parser value must fit a view's handle");

// Set when an object that is read holds more members than the limit; the
// read then fails. One thread reads at a time.
bool g_tooWide = false;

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

ValueView viewOf(const dom::element& e);

bool tooWide(const dom::object& obj) {
  if (obj.size() <= StaticDataReader::kMaxMembers) return false;
  g_tooWide = true;
  return true;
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
      if (tooWide(obj)) return;
      for (dom::key_value_pair member : obj) {
        // A key given twice takes the later value in the earlier place, as
        // the answers' own parser does.
        toJson(member.value, out[std::string(member.key)]);
      }
      break;
    }
    default:
      out = viewOf(e).toJson();
      break;
  }
}

const ValueView::Source& domSource() {
  static const ValueView::Source source{
      [](const ValueView& list, void (*fn)(void*, const ValueView&), void* ctx) {
        dom::array elements = elementOf(list).get_array().value_unsafe();
        for (dom::element child : elements) fn(ctx, viewOf(child));
      },
      [](const ValueView& obj, void (*fn)(void*, std::string_view, const ValueView&), void* ctx) {
        dom::object o = elementOf(obj).get_object().value_unsafe();
        if (tooWide(o)) return;
        for (dom::key_value_pair member : o) fn(ctx, member.key, viewOf(member.value));
      },
      [](const ValueView& v, Json& out) { toJson(elementOf(v), out); },
  };
  return source;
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

}  // namespace

size_t StaticDataReader::padding() { return simdjson::SIMDJSON_PADDING; }

platform::ErrorOr<size_t> StaticDataReader::read(StaticTable table, std::string_view text, StaticData& data,
                                                 Json* envelope) {
  simdjson::padded_string padded(text);
  return readPadded(table, padded.data(), padded.size(), data, envelope);
}

platform::ErrorOr<size_t> StaticDataReader::readPadded(StaticTable table, const char* text, size_t size,
                                                        StaticData& data, Json* envelope) {
  std::string what = std::string("the ") + tableName(table) + " data ";
  // A parser of its own for each text: what it holds for a text of
  // megabytes goes as soon as the records are made.
  dom::parser parser;
  if (auto error = parser.allocate(size, kMaxDepth)) {
    return platform::ErrorText{what + "does not read: " + simdjson::error_message(error)};
  }
  dom::element root;
  if (auto error = parser.parse(text, size, false).get(root)) {
    return platform::ErrorText{what + "does not read: " + simdjson::error_message(error)};
  }
  if (!root.is_object()) return platform::ErrorText{what + "does not read: the answer is not a JSON object"};
  StaticData read;
  g_tooWide = false;
  platform::ErrorOr<size_t> count = size_t{0};
  try {
    count = readAnswer(table, viewOf(root), read);
  } catch (const std::exception& e) {
    // Running out of memory on a hostile text.
    return platform::ErrorText{what + "does not read: " + e.what()};
  }
  if (g_tooWide) {
    g_tooWide = false;
    return platform::ErrorText{what + "does not read: more than " + std::to_string(kMaxMembers) +
                               " members in one object"};
  }
  if (!count.ok()) return platform::ErrorText{what + "holds no list of records"};
  if (envelope) {
    Json out = Json::object();
    const char* listKey = listKeyOf(table);
    try {
      dom::object answer = root.get_object().value_unsafe();
      for (dom::key_value_pair member : answer) {
        Json& slot = out[std::string(member.key)];
        if (member.key != "data") {
          toJson(member.value, slot);
        } else if (!listKey) {
          slot = Json::array();
        } else if (member.value.is_object()) {
          slot = Json::object();
          dom::object data = member.value.get_object().value_unsafe();
          for (dom::key_value_pair inner : data) {
            if (inner.key != listKey) toJson(inner.value, slot[std::string(inner.key)]);
          }
        } else {
          toJson(member.value, slot);
        }
      }
    } catch (const std::exception& e) {
      return platform::ErrorText{what + "does not read: " + e.what()};
    }
    if (g_tooWide) {
      g_tooWide = false;
      return platform::ErrorText{what + "does not read: more than " + std::to_string(kMaxMembers) +
                                 " members in one object"};
    }
    *envelope = std::move(out);
  }
  data.take(std::move(read));
  return count;
}

}  // namespace card::factory
