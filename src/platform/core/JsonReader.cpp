#include "platform/core/JsonReader.h"

#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/KeyedHash.h"

namespace platform {

namespace {

// The members of an ordered object as the vector they are kept in; appending
// to it skips the search that the ordered object's own inserts make.
using Members = Json::object_t::Container;

// Below this many members a plain scan for a repeated key costs less than
// keeping an index.
constexpr size_t kIndexFrom = 16;

class TreeReader {
 public:
  TreeReader(Json& root, const JsonLimits& limits) : root_(root), limits_(limits) {}
  const std::string& why() const { return why_; }

  bool null() { return value(nullptr); }
  bool boolean(bool v) { return value(v); }
  bool number_integer(Json::number_integer_t v) { return value(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return value(v); }
  bool number_float(Json::number_float_t v, const Json::string_t&) { return value(v); }
  bool string(Json::string_t& v) { return value(std::move(v)); }
  bool binary(Json::binary_t& v) { return value(std::move(v)); }
  bool start_object(std::size_t) { return open(Json::object()); }
  bool start_array(std::size_t) { return open(Json::array()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(Json::string_t& k);
  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& ex) {
    return refuse(ex.what());
  }

 private:
  // A hash of a key to the places of the members with that hash. The hash
  // is keyed with this process's secret: under a hash anyone can compute
  // (the standard library's, whose seed is fixed) an answer could bring
  // keys that all share one hash, and each key would then be compared with
  // every one before it.
  using KeyIndex = std::unordered_multimap<size_t, size_t>;
  struct Open {
    Json* node;
    size_t keys = 0;
    std::unique_ptr<KeyIndex> index;  // made once the object is wide
  };

  bool refuse(std::string why) {
    why_ = std::move(why);
    return false;
  }
  bool counted() {
    if (++values_ > limits_.maxValues) return refuse("more than " + std::to_string(limits_.maxValues) + " values");
    return true;
  }
  // Puts a value where the text has it: the root, the end of the open list,
  // or the member whose key came last.
  template <class V>
  Json* place(V&& v) {
    if (open_.empty()) {
      root_ = Json(std::forward<V>(v));
      return &root_;
    }
    Json& top = *open_.back().node;
    if (top.is_array()) {
      auto& list = *top.get_ptr<Json::array_t*>();
      list.emplace_back(std::forward<V>(v));
      return &list.back();
    }
    *slot_ = Json(std::forward<V>(v));
    return slot_;
  }
  template <class V>
  bool value(V&& v) {
    if (!counted()) return false;
    place(std::forward<V>(v));
    return true;
  }
  bool open(Json empty) {
    if (static_cast<int>(open_.size()) >= limits_.maxDepth)
      return refuse("nesting deeper than " + std::to_string(limits_.maxDepth));
    if (!counted()) return false;
    open_.push_back(Open{place(std::move(empty)), 0, nullptr});
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }
  // The place of k among the members; once the object is indexed, hash
  // gets k's hash, for the new member's entry.
  static std::optional<size_t> find(Open& o, const Members& members, const std::string& k, size_t& hash);

  Json& root_;
  const JsonLimits& limits_;
  std::vector<Open> open_;
  Json* slot_ = nullptr;
  size_t values_ = 0;
  std::string why_;
};

std::optional<size_t> TreeReader::find(Open& o, const Members& members, const std::string& k, size_t& hash) {
  if (!o.index) {
    if (members.size() < kIndexFrom) {
      for (size_t i = 0; i < members.size(); ++i)
        if (members[i].first == k) return i;
      return std::nullopt;
    }
    o.index = std::make_unique<KeyIndex>();
    for (size_t i = 0; i < members.size(); ++i) o.index->emplace(keyedHash(members[i].first), i);
  }
  hash = keyedHash(k);
  auto [at, end] = o.index->equal_range(hash);
  for (; at != end; ++at)
    if (members[at->second].first == k) return at->second;
  return std::nullopt;
}

bool TreeReader::key(Json::string_t& k) {
  Open& o = open_.back();
  if (++o.keys > limits_.maxMembers)
    return refuse("more than " + std::to_string(limits_.maxMembers) + " members in one object");
  Members& members = *o.node->get_ptr<Json::object_t*>();
  size_t hash = 0;
  if (auto at = find(o, members, k, hash)) {
    slot_ = &members[*at].second;
    return true;
  }
  if (o.index) o.index->emplace(hash, members.size());
  members.emplace_back(std::move(k), nullptr);
  slot_ = &members.back().second;
  return true;
}

}  // namespace

ErrorOr<Json> readJson(std::string_view text, const JsonLimits& limits) {
  Json out;
  TreeReader reader(out, limits);
  try {
    if (!Json::sax_parse(text.begin(), text.end(), &reader)) return ErrorText{reader.why()};
  } catch (const std::exception& e) {
    return ErrorText{e.what()};
  }
  return out;
}

Json parseJson(std::string_view text) {
  auto read = readJson(text);
  if (!read) return Json(Json::value_t::discarded);
  return std::move(*read);
}

}  // namespace platform
