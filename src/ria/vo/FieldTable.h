#pragma once
#include <algorithm>
#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/KeyedHash.h"
#include "platform/core/Value.h"

namespace ria {

using platform::Json;
using platform::ValueView;

// What a declared field holds, and so how an answer's value is converted on
// its way in.
enum class FieldKind {
  Int,         // int32_t: number or numeric text, truncated and wrapped as the runtime's int()
  Long,        // int64_t: likewise, clamped into 64 bits
  Number,      // double: number or numeric text, anything else 0
  Flag,        // bool: true, a non-zero number or a non-empty text
  Text,        // std::string: text from anything; null is no text
  IntList,     // std::vector<int32_t>: a list, each entry as Int; anything else no list
  TextList,    // std::vector<std::string>: a list, each entry as Text
  Any,         // Json: the value as it came
  RecordList,  // std::vector<std::shared_ptr<R>>: each object of a list filled as a record R
  Custom,      // a conversion of the record's own
};

// The conversions behind each kind (FieldTable.cpp), for a value of any
// parser (a Json is seen as a view of itself). They never throw.
void assignField(int32_t& out, const ValueView& in);
void assignField(int64_t& out, const ValueView& in);
void assignField(double& out, const ValueView& in);
void assignField(bool& out, const ValueView& in);
void assignField(std::string& out, const ValueView& in);
void assignField(std::vector<int32_t>& out, const ValueView& in);
void assignField(std::vector<std::string>& out, const ValueView& in);
void assignField(Json& out, const ValueView& in);
void readField(int32_t v, Json& out);
void readField(int64_t v, Json& out);
void readField(double v, Json& out);
void readField(bool v, Json& out);
void readField(const std::string& v, Json& out);
void readField(const std::vector<int32_t>& v, Json& out);
void readField(const std::vector<std::string>& v, Json& out);
void readField(const Json& v, Json& out);

// JSON access kept out of line, so that this header needs only the forward
// declaration of Json.
void makeList(Json& out);
void makeObject(Json& out);
void appendTo(Json& list, const std::function<void(Json&)>& fill);
// The value at key, made null when the object lacks it.
Json& memberSlot(Json& obj, const std::string& key);

template <class R>
class FieldTable;

// A record type that declares its fields: `static const FieldTable<R>& fields()`.
template <class R>
concept DeclaresFields = requires {
  { R::fields() } -> std::convertible_to<const FieldTable<R>&>;
};

namespace detail {
template <class T>
struct RecordListOf : std::false_type {};
template <class S>
struct RecordListOf<std::vector<std::shared_ptr<S>>> : std::bool_constant<DeclaresFields<S>> {
  using Record = S;
};

template <class M>
constexpr FieldKind kindOf() {
  if constexpr (std::is_same_v<M, int32_t>)
    return FieldKind::Int;
  else if constexpr (std::is_same_v<M, int64_t>)
    return FieldKind::Long;
  else if constexpr (std::is_same_v<M, double>)
    return FieldKind::Number;
  else if constexpr (std::is_same_v<M, bool>)
    return FieldKind::Flag;
  else if constexpr (std::is_same_v<M, std::string>)
    return FieldKind::Text;
  else if constexpr (std::is_same_v<M, std::vector<int32_t>>)
    return FieldKind::IntList;
  else if constexpr (std::is_same_v<M, std::vector<std::string>>)
    return FieldKind::TextList;
  else if constexpr (std::is_same_v<M, Json>)
    return FieldKind::Any;
  else if constexpr (RecordListOf<M>::value)
    return FieldKind::RecordList;
  else
    static_assert(sizeof(M) == 0, "no conversion for this member type; give the field a conversion of its own");
}
}  // namespace detail

// One declared field of a record R: the JSON key, the member it fills, and
// the kind, which follows from the member's type. Members of a base record
// may be declared in a derived record's table.
template <class R>
class Field {
 public:
  using Assign = std::function<void(R&, const Json&)>;
  using AssignView = std::function<void(R&, const ValueView&)>;
  using Read = std::function<void(const R&, Json&)>;

  template <class M, class B>
  requires std::derived_from<R, B> Field(const char* key,
                                         M B::*member)  // NOLINT: brace lists of fields read best without a name
      : key_(key), kind_(detail::kindOf<M>()) {
    if constexpr (detail::RecordListOf<M>::value) {
      using S = typename detail::RecordListOf<M>::Record;
      assign_ = [member](R& r, const ValueView& in) {
        M list;
        in.forEachElement([&list](const ValueView& element) {
          auto record = std::make_shared<S>();
          S::fields().fill(*record, element);
          list.push_back(std::move(record));
        });
        r.*member = std::move(list);
      };
      read_ = [member](const R& r, Json& out) {
        makeList(out);
        for (const auto& record : r.*member) {
          appendTo(out, [&record](Json& element) {
            if (record) S::fields().toJson(*record, element);
          });
        }
      };
    } else {
      assign_ = [member](R& r, const ValueView& in) { assignField(r.*member, in); };
      read_ = [member](const R& r, Json& out) { readField(r.*member, out); };
    }
  }

  // A field with a conversion of its own; without a reader it is left out
  // of toJson(). It gets the value as a Json, made from another parser's
  // value when that is what is read.
  Field(const char* key, Assign assign, Read read = {}) : key_(key), kind_(FieldKind::Custom), read_(std::move(read)) {
    assign_ = [assign = std::move(assign)](R& r, const ValueView& in) {
      if (const Json* json = in.json()) {
        assign(r, *json);
      } else {
        assign(r, in.toJson());
      }
    };
  }

  // A field with a conversion of its own that reads the value of any
  // parser as it is, without making a Json of it first.
  static Field ofView(const char* key, AssignView assign, Read read = {}) {
    Field f(key, FieldKind::Custom);
    f.assign_ = std::move(assign);
    f.read_ = std::move(read);
    return f;
  }

  const std::string& key() const { return key_; }
  FieldKind kind() const { return kind_; }
  void assign(R& record, const ValueView& value) const { assign_(record, value); }
  bool readable() const { return static_cast<bool>(read_); }
  void read(const R& record, Json& out) const { read_(record, out); }

  // The same field seen from a record derived from R.
  template <class D>
  requires std::derived_from<D, R> Field<D> forDerived()
  const {
    AssignView a = assign_;
    Read r = read_;
    Field<D> f(key_.c_str(), kind_);
    f.assign_ = [a](D& d, const ValueView& v) { a(d, v); };
    if (r) f.read_ = [r](const D& d, Json& out) { r(d, out); };
    return f;
  }

 private:
  template <class>
  friend class Field;
  Field(const char* key, FieldKind kind) : key_(key), kind_(kind) {}

  std::string key_;
  FieldKind kind_;
  AssignView assign_;
  Read read_;
};

// The key and the member of one field, written once: RIA_FIELD(CardVo, CardId)
// declares the key "CardId" for the member CardVo::CardId, so the two can
// never be spelt differently.
#define RIA_FIELD(Record, name) ::ria::Field<Record>(#name, &Record::name)

// The declared fields of a record type R, in declaration order. Records are
// filled by name: each key of an answer object that the table declares is
// written into its field through the shared conversions; other keys are
// ignored, and fields whose key the object lacks keep their value.
//
// A record declares its table once, in its source file:
//
//   const ria::FieldTable<CardVo>& CardVo::fields() {
//     static const ria::FieldTable<CardVo> table{RIA_FIELD(CardVo, CardId), RIA_FIELD(CardVo, CardName)};
//     return table;
//   }
//
// A derived record starts from its base's table:
//   static const ria::FieldTable<Mine> table{CardVo::fields(), {RIA_FIELD(Mine, Extra)}};
template <class R>
class FieldTable {
 public:
  FieldTable(std::initializer_list<Field<R>> fields) {
    for (const auto& f : fields) add(f);
    makeRecall();
  }
  template <class B>
  requires(std::derived_from<R, B> && !std::is_same_v<R, B>)
      FieldTable(const FieldTable<B>& base, std::initializer_list<Field<R>> more) {
    for (const auto& f : base.declared()) add(f.template forDerived<R>());
    for (const auto& f : more) add(f);
    makeRecall();
  }

  // Writes each declared key of obj into record; returns how many keys were
  // written. Anything but an object writes nothing. A key given twice is
  // written twice, so the later value stays.
  size_t fill(R& record, const Json& obj) const { return fill(record, ValueView(obj)); }
  size_t fill(R& record, const ValueView& obj) const {
    size_t written = 0;
    size_t place = 0;
    const Recall recall(*this);
    obj.forEachMember([&](std::string_view key, const ValueView& value) {
      const size_t at = recall.held ? fieldAt(place++, key) : fieldOf(key);
      if (at == kUndeclared) return;
      fields_[at].assign(record, value);
      ++written;
    });
    return written;
  }

  // The record as an object of its declared fields, in declaration order.
  void toJson(const R& record, Json& out) const {
    makeObject(out);
    for (const auto& f : fields_) {
      if (!f.readable()) continue;
      f.read(record, memberSlot(out, f.key()));
    }
  }

  bool declares(std::string_view key) const { return index_.find(key) != index_.end(); }
  const Field<R>* find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &fields_[it->second];
  }
  const std::vector<Field<R>>& declared() const { return fields_; }
  size_t size() const { return fields_.size(); }

 private:
  // A key declared again (a derived record redeclaring a base field) takes
  // the later declaration in the earlier place.
  void add(const Field<R>& f) {
    auto it = index_.find(f.key());
    if (it != index_.end()) {
      fields_[it->second] = f;
      return;
    }
    index_.emplace(f.key(), fields_.size());
    fields_.push_back(f);
  }

  static constexpr size_t kUndeclared = static_cast<size_t>(-1);
  // The places, beyond the declared fields' count, and the length of key
  // that seen_ recalls: room for the keys a record's object brings besides
  // its own, a few kilobytes at most whatever an object holds.
  static constexpr size_t kRecalledBeyondFields = 16;
  static constexpr size_t kRecalledPlaces = 64;
  static constexpr size_t kRecalledKeyLength = 32;

  size_t fieldOf(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? kUndeclared : it->second;
  }

  // Made once with the table, so that filling records never allocates.
  void makeRecall() { seen_.resize(std::min(kRecalledPlaces, fields_.size() + kRecalledBeyondFields)); }

  // The field of the key at this place of the object being filled: the one
  // found for the key at this place of the last object, when the key is the
  // same text.
  size_t fieldAt(size_t place, std::string_view key) const {
    if (place >= seen_.size()) return fieldOf(key);
    Seen& seen = seen_[place];
    if (seen.length == key.size() && std::string_view(seen.key, seen.length) == key) return seen.field;
    const size_t at = fieldOf(key);
    if (key.size() <= kRecalledKeyLength) {
      seen.length = key.copy(seen.key, key.size());
      seen.field = at;
    } else {
      seen.length = Seen::kNone;
    }
    return at;
  }

  // seen_ for the length of one fill, or, when another fill holds it (this
  // table's record nested in itself, or another thread), every key looked
  // up.
  struct Recall {
    explicit Recall(const FieldTable& t) : table(t), held(!t.filling_.test_and_set(std::memory_order_acquire)) {}
    ~Recall() {
      if (held) table.filling_.clear(std::memory_order_release);
    }
    Recall(const Recall&) = delete;
    Recall& operator=(const Recall&) = delete;
    const FieldTable& table;
    const bool held;
  };

  // Keys are looked up as they lie in a parser's buffer, without a copy;
  // they are the keys of answers and static data, so they are hashed as
  // every outside key is.
  std::vector<Field<R>> fields_;
  std::unordered_map<std::string, size_t, platform::KeyedHash, std::equal_to<>> index_;

  // The keys of the last object filled, place by place, and the field each
  // named (kUndeclared for a key the table lacks); a key too long to keep
  // is looked up each time. The records of a list, and every card or stage
  // of the static data, come with the same keys in the same order: comparing
  // a key with the one at its place before costs a fraction of hashing it
  // under the process's key, and a load of the static data fills half a
  // million members. Only a lookup in the table fills it, so it never names
  // another field than the lookup would.
  struct Seen {
    static constexpr size_t kNone = static_cast<size_t>(-1);
    size_t length = kNone;  // of key; kNone while the place holds none
    size_t field = kUndeclared;
    char key[kRecalledKeyLength];
  };
  mutable std::vector<Seen> seen_;
  mutable std::atomic_flag filling_;
};

}  // namespace ria
