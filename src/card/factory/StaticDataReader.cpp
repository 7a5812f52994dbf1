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

// A light walk over the bytes of an answer, enough to find where its list
// of records lies and where each record of it ends. It checks nothing: the
// parser reads every byte afterwards, the envelope and the records apart.
class Scan {
 public:
  Scan(const char* p, size_t end, size_t from) : at(from), p_(p), end_(end) {}

  size_t at;

  char peek() const { return at < end_ ? p_[at] : '\0'; }
  void blanks() {
    while (at < end_ && (p_[at] == ' ' || p_[at] == '\t' || p_[at] == '\n' || p_[at] == '\r')) ++at;
  }
  // At a quote: past the closing one. escaped: the text held an escape.
  bool text(bool& escaped) {
    escaped = false;
    ++at;
    while (at < end_) {
      char c = p_[at];
      if (c == '"') {
        ++at;
        return true;
      }
      if (c == '\\') {
        escaped = true;
        ++at;
      }
      ++at;
    }
    return false;
  }
  // Past one value; false when the text ends first or holds none here.
  bool value() {
    bool escaped = false;
    char c = peek();
    if (c == '"') return text(escaped);
    if (c == '{' || c == '[') {
      size_t depth = 0;
      while (at < end_) {
        char d = p_[at];
        if (d == '"') {
          if (!text(escaped)) return false;
          continue;
        }
        ++at;
        if (d == '{' || d == '[') {
          ++depth;
        } else if ((d == '}' || d == ']') && --depth == 0) {
          return true;
        }
      }
      return false;
    }
    size_t start = at;
    for (; at < end_; ++at) {
      char d = p_[at];
      if (d == ',' || d == '}' || d == ']' || d == ' ' || d == '\t' || d == '\n' || d == '\r') break;
    }
    return at > start;
  }
  // After an object's opening brace: past its closing one, with the span
  // of the value of the last member named key. False when the walk cannot
  // tell (an escaped key, a text cut short).
  bool members(std::string_view key, std::optional<std::pair<size_t, size_t>>& found) {
    blanks();
    if (peek() == '}') {
      ++at;
      return true;
    }
    while (true) {
      blanks();
      if (peek() != '"') return false;
      size_t keyStart = at + 1;
      bool escaped = false;
      if (!text(escaped) || escaped) return false;
      std::string_view k(p_ + keyStart, at - 1 - keyStart);
      blanks();
      if (peek() != ':') return false;
      ++at;
      blanks();
      size_t valueStart = at;
      if (!value()) return false;
      if (k == key) found = std::make_pair(valueStart, at);
      blanks();
      char c = peek();
      ++at;
      if (c == '}') return true;
      if (c != ',') return false;
    }
  }

 private:
  const char* p_;
  size_t end_;
};

// The positions of the opening and closing brackets of the list of records
// that a parsed answer would read; none when the walk cannot tell.
std::optional<std::pair<size_t, size_t>> findList(const char* text, size_t size, const char* listKey) {
  Scan scan(text, size, 0);
  scan.blanks();
  if (scan.peek() != '{') return std::nullopt;
  ++scan.at;
  std::optional<std::pair<size_t, size_t>> data;
  if (!scan.members("data", data) || !data) return std::nullopt;
  std::optional<std::pair<size_t, size_t>> list = data;
  if (listKey) {
    if (text[data->first] != '{') return std::nullopt;
    Scan inner(text, data->second, data->first + 1);
    list.reset();
    if (!inner.members(listKey, list) || !list) return std::nullopt;
  }
  if (text[list->first] != '[' || text[list->second - 1] != ']') return std::nullopt;
  return std::make_pair(list->first, list->second - 1);
}

// One text's reading: the records, and the answer around them for the
// filter.
class Reading {
 public:
  // The parser reads each stretch of this many bytes of records at a time:
  // what it holds is a small multiple of that, not of the whole text.
  static constexpr size_t kBatch = 64 * 1024;

  Reading(StaticTable table, Json* envelope)
      : table_(table), envelope_(envelope), what_(std::string("the ") + tableName(table) + " data ") {}

  StaticData read;

  platform::ErrorOr<size_t> run(char* text, size_t size) {
    auto list = findList(text, size, listKeyOf(table_));
    if (!list) return whole(text, size);
    auto [open, close] = *list;
    // The answer around its records: the text without what lies between
    // the list's brackets.
    std::string around;
    around.reserve(open + 1 + size - close);
    around.append(text, open + 1).append(text + close, size - close);
    simdjson::padded_string padded(around);
    auto envelope = whole(padded.data(), padded.size());
    if (!envelope.ok()) return envelope;
    if (*envelope != 0) {
      // The walk found another list than the one that counts.
      read = StaticData();
      return whole(text, size);
    }
    return batches(text, size, open, close);
  }

 private:
  platform::ErrorText refused(const std::string& why) const { return platform::ErrorText{what_ + why}; }
  platform::ErrorText tooWide() const {
    g_tooWide = false;
    return refused("does not read: more than " + std::to_string(StaticDataReader::kMaxMembers) +
                   " members in one object");
  }

  // The whole text at once.
  platform::ErrorOr<size_t> whole(const char* text, size_t size) {
    dom::parser parser;
    if (auto error = parser.allocate(size, StaticDataReader::kMaxDepth)) {
      return refused(std::string("does not read: ") + simdjson::error_message(error));
    }
    dom::element root;
    if (auto error = parser.parse(text, size, false).get(root)) {
      return refused(std::string("does not read: ") + simdjson::error_message(error));
    }
    if (!root.is_object()) return refused("does not read: the answer is not a JSON object");
    auto count = readAnswer(table_, viewOf(root), read);
    if (g_tooWide) return tooWide();
    if (!count.ok()) return refused("holds no list of records");
    if (envelope_) {
      *envelope_ = envelopeOf(root.get_object().value_unsafe());
      if (g_tooWide) return tooWide();
    }
    return count;
  }

  // The records between the list's brackets, a stretch of whole records at
  // a time. Each stretch is read as a list of its own, its neighbouring
  // separators made brackets for the moment.
  platform::ErrorOr<size_t> batches(char* text, size_t size, size_t open, size_t close) {
    // The list's own nesting, which each stretch's list stands for.
    size_t listDepth = listKeyOf(table_) ? 3 : 2;
    dom::parser parser;
    if (auto error = parser.allocate(kBatch, StaticDataReader::kMaxDepth - listDepth + 1)) {
      return refused(std::string("does not read: ") + simdjson::error_message(error));
    }
    size_t count = 0;
    auto flush = [&](size_t from, size_t to) -> std::optional<platform::ErrorText> {
      char before = text[from - 1];
      char after = text[to];
      text[from - 1] = '[';
      text[to] = ']';
      dom::element list;
      auto error = parser.parse(text + from - 1, to - from + 2, false).get(list);
      text[from - 1] = before;
      text[to] = after;
      if (error) return refused(std::string("does not read: ") + simdjson::error_message(error));
      count += readRecords(table_, viewOf(list), read);
      if (g_tooWide) return tooWide();
      return std::nullopt;
    };
    // A list the walk cannot split is no list: the whole text is read
    // again, for the parser's own account of what is wrong with it.
    auto again = [&] {
      read = StaticData();
      return whole(text, size);
    };
    Scan scan(text, close, open + 1);
    scan.blanks();
    size_t from = open + 1;
    while (scan.at < close) {
      if (!scan.value()) return again();
      scan.blanks();
      if (scan.at >= close) break;
      if (text[scan.at] != ',') return again();
      if (scan.at - from >= kBatch) {
        if (auto failed = flush(from, scan.at)) return *failed;
        from = scan.at + 1;
      }
      ++scan.at;
      scan.blanks();
    }
    if (from < close) {
      if (auto failed = flush(from, close)) return *failed;
    }
    return count;
  }

  // The answer without its list of records.
  Json envelopeOf(const dom::object& answer) const {
    Json out = Json::object();
    const char* listKey = listKeyOf(table_);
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
    return out;
  }

  StaticTable table_;
  Json* envelope_;
  std::string what_;
};

}  // namespace

size_t StaticDataReader::padding() { return simdjson::SIMDJSON_PADDING; }

platform::ErrorOr<size_t> StaticDataReader::read(StaticTable table, std::string_view text, StaticData& data,
                                                 Json* envelope) {
  simdjson::padded_string padded(text);
  return readPadded(table, padded.data(), padded.size(), data, envelope);
}

platform::ErrorOr<size_t> StaticDataReader::readPadded(StaticTable table, char* text, size_t size,
                                                        StaticData& data, Json* envelope) {
  Reading reading(table, envelope);
  g_tooWide = false;
  platform::ErrorOr<size_t> count = size_t{0};
  try {
    count = reading.run(text, size);
  } catch (const std::exception& e) {
    // Running out of memory on a hostile text.
    count = platform::ErrorText{std::string("the ") + tableName(table) + " data does not read: " + e.what()};
  }
  g_tooWide = false;
  if (count.ok()) data.take(std::move(reading.read));
  return count;
}

}  // namespace card::factory
