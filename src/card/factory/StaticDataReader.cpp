#include "card/factory/StaticDataReader.h"

#include <algorithm>
#include <istream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/Value.h"

namespace card::factory {

namespace {

using Json = platform::Json;

// What the next value of the text stands for, from the key before it or
// the list it sits in.
enum class Slot { Root, Data, List, Version, Http, Field, Element, Ignore };
// What an open object or list of the text is, for those the reader walks
// through rather than builds or skips.
enum class Role { Root, Data, List, Version, Record };

// The parser's events for one answer, turned into records of type R. Three
// ways of treating a value: walked through (the envelope, the list and
// each record), built as a value (a declared field holding a list or an
// object, a structured version), or skipped (everything else, without
// keeping any of it).
template <class R>
class AnswerSax {
 public:
  AnswerSax(const char* listKey, bool wantVersion) : listKey_(listKey), wantVersion_(wantVersion) {}

  std::vector<std::shared_ptr<R>> records;
  bool listSeen = false;
  std::optional<std::string> version;
  std::string error;

  bool null() { return scalar(Json()); }
  bool boolean(bool v) { return scalar(Json(v)); }
  bool number_integer(Json::number_integer_t v) { return scalar(Json(v)); }
  bool number_unsigned(Json::number_unsigned_t v) { return scalar(Json(v)); }
  bool number_float(Json::number_float_t v, const std::string&) { return scalar(Json(v)); }
  bool string(std::string& v) { return scalar(Json(std::move(v))); }
  // JSON text has no binary values.
  bool binary(Json::binary_t&) { return scalar(Json()); }
  bool start_object(std::size_t) { return open(true); }
  bool start_array(std::size_t) { return open(false); }
  bool end_object() { return close(true); }
  bool end_array() { return close(false); }
  bool key(std::string& k);
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    error = e.what();
    return false;
  }

 private:
  bool scalar(Json&& v);
  bool open(bool isObject);
  bool close(bool isObject);
  Json* addToBuild(Json&& v);
  void finishBuild();
  Slot afterValue() const { return !roles_.empty() && roles_.back() == Role::List ? Slot::Element : Slot::Ignore; }
  bool refuse(std::string why) {
    error = std::move(why);
    return false;
  }

  const char* listKey_;
  bool wantVersion_;
  Slot next_ = Slot::Root;
  std::vector<Role> roles_;
  // Members seen in each open object, whatever is done with it.
  std::vector<size_t> members_;
  size_t depth_ = 0;
  size_t skip_ = 0;
  std::shared_ptr<R> record_;
  const ria::Field<R>* field_ = nullptr;
  // The value being built, its open containers and the key of the next
  // member; buildFor_ is Field or Http.
  Json built_;
  std::vector<Json*> building_;
  std::string buildKey_;
  Slot buildFor_ = Slot::Ignore;
};

template <class R>
bool AnswerSax<R>::key(std::string& k) {
  if (!members_.empty() && ++members_.back() > StaticDataReader::kMaxMembers) {
    return refuse("more than " + std::to_string(StaticDataReader::kMaxMembers) + " members in one object");
  }
  if (!building_.empty()) {
    buildKey_ = std::move(k);
    return true;
  }
  if (skip_ > 0) return true;
  next_ = Slot::Ignore;
  switch (roles_.back()) {
    case Role::Root:
      // A key given twice counts with its last value, as in a parsed
      // answer: each "data" starts the list afresh, each "version" the
      // version.
      if (k == "data") {
        records.clear();
        listSeen = false;
        next_ = listKey_ ? Slot::Data : Slot::List;
      } else if (wantVersion_ && k == "version") {
        version.reset();
        next_ = Slot::Version;
      }
      break;
    case Role::Data:
      if (k == listKey_) {
        records.clear();
        listSeen = false;
        next_ = Slot::List;
      }
      break;
    case Role::Version:
      if (k == "http") next_ = Slot::Http;
      break;
    case Role::Record:
      field_ = R::fields().find(k);
      if (field_) next_ = Slot::Field;
      break;
    case Role::List:
      break;
  }
  return true;
}

template <class R>
bool AnswerSax<R>::scalar(Json&& v) {
  if (!building_.empty()) {
    addToBuild(std::move(v));
    return true;
  }
  if (skip_ > 0) return true;
  Slot slot = next_;
  next_ = afterValue();
  switch (slot) {
    case Slot::Root:
      return refuse("the answer is not a JSON object");
    case Slot::Http:
      version = v.is_null() ? std::nullopt : std::optional<std::string>(platform::toText(v));
      break;
    case Slot::Field:
      field_->assign(*record_, v);
      break;
    default:
      // A data, list or version that is no container: what its key reset
      // stays reset.
      break;
  }
  return true;
}

template <class R>
bool AnswerSax<R>::open(bool isObject) {
  if (depth_ >= StaticDataReader::kMaxDepth) {
    return refuse("nesting deeper than " + std::to_string(StaticDataReader::kMaxDepth));
  }
  ++depth_;
  if (isObject) members_.push_back(0);
  if (!building_.empty()) {
    building_.push_back(addToBuild(isObject ? Json::object() : Json::array()));
    return true;
  }
  if (skip_ > 0) {
    ++skip_;
    return true;
  }
  Slot slot = next_;
  next_ = Slot::Ignore;
  switch (slot) {
    case Slot::Root:
      if (!isObject) return refuse("the answer is not a JSON object");
      roles_.push_back(Role::Root);
      return true;
    case Slot::Data:
      if (isObject) {
        roles_.push_back(Role::Data);
        return true;
      }
      break;
    case Slot::List:
      if (!isObject) {
        listSeen = true;
        roles_.push_back(Role::List);
        next_ = Slot::Element;
        return true;
      }
      break;
    case Slot::Version:
      if (isObject) {
        roles_.push_back(Role::Version);
        return true;
      }
      break;
    case Slot::Http:
    case Slot::Field:
      buildFor_ = slot;
      built_ = isObject ? Json::object() : Json::array();
      building_.push_back(&built_);
      return true;
    case Slot::Element:
      if (isObject) {
        record_ = std::make_shared<R>();
        roles_.push_back(Role::Record);
        return true;
      }
      break;
    case Slot::Ignore:
      break;
  }
  skip_ = 1;
  return true;
}

template <class R>
bool AnswerSax<R>::close(bool isObject) {
  if (depth_ > 0) --depth_;
  if (isObject && !members_.empty()) members_.pop_back();
  if (!building_.empty()) {
    building_.pop_back();
    if (building_.empty()) {
      finishBuild();
      next_ = afterValue();
    }
    return true;
  }
  if (skip_ > 0) {
    if (--skip_ == 0) next_ = afterValue();
    return true;
  }
  if (roles_.empty()) return true;
  Role role = roles_.back();
  roles_.pop_back();
  if (role == Role::Record) records.push_back(std::move(record_));
  next_ = afterValue();
  return true;
}

// Pointers to the open containers stay valid: only the innermost one grows,
// and its ancestors do not change while it is open.
template <class R>
Json* AnswerSax<R>::addToBuild(Json&& v) {
  Json* parent = building_.back();
  if (parent->is_array()) {
    parent->push_back(std::move(v));
    return &parent->back();
  }
  // A repeated key takes the later value in the earlier place, as the
  // parser's own objects do.
  Json& slot = (*parent)[buildKey_];
  slot = std::move(v);
  return &slot;
}

template <class R>
void AnswerSax<R>::finishBuild() {
  if (buildFor_ == Slot::Field) {
    field_->assign(*record_, built_);
  } else {
    version = platform::toText(built_);
  }
  built_ = Json();
}

// A stream's bytes in chunks, as the parser's input: an iterator over it
// costs the parser no more than one over a text in memory, which the
// standard stream's character-at-a-time reading does.
class Chunks {
 public:
  explicit Chunks(std::istream& in) : in_(in), buffer_(kChunk) { refill(); }
  bool atEnd() const { return at_ == size_; }
  const char& current() const { return buffer_[at_]; }
  void next() {
    if (++at_ == size_) refill();
  }

 private:
  static constexpr size_t kChunk = 64 * 1024;
  void refill() {
    at_ = 0;
    size_ = 0;
    if (!in_) return;
    in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    size_ = static_cast<size_t>(std::max<std::streamsize>(in_.gcount(), 0));
  }

  std::istream& in_;
  std::vector<char> buffer_;
  size_t at_ = 0;
  size_t size_ = 0;
};

class ChunkIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  ChunkIterator() = default;
  explicit ChunkIterator(Chunks* chunks) : chunks_(chunks) {}
  reference operator*() const { return chunks_->current(); }
  ChunkIterator& operator++() {
    chunks_->next();
    return *this;
  }
  // Any iterator at the end equals the end.
  bool operator==(const ChunkIterator& other) const { return atEnd() == other.atEnd(); }

 private:
  bool atEnd() const { return !chunks_ || chunks_->atEnd(); }
  Chunks* chunks_ = nullptr;
};

// parse runs the parser over the input with the handler given.
template <class R, class List, class Parse>
platform::ErrorOr<size_t> readInto(StaticTable table, const Parse& parse, List& into,
                                   std::optional<std::string>* version) {
  AnswerSax<R> sax(listKeyOf(table), version != nullptr);
  bool parsed = false;
  try {
    parsed = parse(sax);
  } catch (const std::exception& e) {
    // The parser reports through parse_error; this is for running out of
    // memory on a hostile text, or a stream that throws.
    sax.error = e.what();
  }
  std::string what = std::string("the ") + tableName(table) + " data ";
  if (!parsed) return platform::ErrorText{what + "does not read: " + sax.error};
  if (!sax.listSeen) return platform::ErrorText{what + "holds no list of records"};
  size_t count = sax.records.size();
  into.insert(into.end(), std::make_move_iterator(sax.records.begin()), std::make_move_iterator(sax.records.end()));
  if (version) *version = std::move(sax.version);
  return count;
}

template <class Parse>
platform::ErrorOr<size_t> readWith(StaticTable table, const Parse& parse, StaticData& data) {
  switch (table) {
    case StaticTable::Cards:
      return readInto<card::CardVo>(table, parse, data.cards, &data.version);
    case StaticTable::Runes:
      return readInto<card::RuneVo>(table, parse, data.runes, nullptr);
    case StaticTable::Skills:
      return readInto<card::SkillVo>(table, parse, data.skills, nullptr);
    case StaticTable::Maps:
      return readInto<stage::MapVo>(table, parse, data.maps, nullptr);
  }
  return size_t{0};
}

}  // namespace

platform::ErrorOr<size_t> StaticDataReader::read(StaticTable table, std::string_view text, StaticData& data) {
  return readWith(
      table,
      [text](auto& sax) {
        return Json::sax_parse(text.begin(), text.end(), &sax, nlohmann::detail::input_format_t::json, true);
      },
      data);
}

platform::ErrorOr<size_t> StaticDataReader::read(StaticTable table, std::istream& in, StaticData& data) {
  return readWith(
      table,
      [&in](auto& sax) {
        Chunks chunks(in);
        return Json::sax_parse(ChunkIterator(&chunks), ChunkIterator(), &sax, nlohmann::detail::input_format_t::json,
                               true);
      },
      data);
}

}  // namespace card::factory
