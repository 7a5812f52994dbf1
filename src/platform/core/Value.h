#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Json.h"

namespace platform {

// Reading dynamic answer values the way the original runtime coerced them.
// None of these throws.

// A number from a number or a numeric text; anything else (objects, lists,
// null, non-numeric text, NaN) is 0. Booleans count as 1 and 0.
double toNumber(const Json& v);
// toNumber truncated toward zero and clamped into the 64-bit range.
int64_t toInt(const Json& v);
// int32 flavour, wrapping like the original's int() coercion.
int32_t toInt32(const Json& v);
// A text from anything: texts as they are, integers without a decimal
// point, other numbers in their shortest form, true/false, null as "null",
// objects and lists as compact JSON.
std::string toText(const Json& v);
// A flag that is "set": true, a non-zero number or any non-empty text.
bool toFlag(const Json& v);

// Member lookup that never throws: the value at key, or null when the value
// is not an object or lacks the key.
const Json& member(const Json& obj, const char* key);

// Parses a number from the whole text (blanks around it allowed, an empty
// text is 0, "0x" texts are hexadecimal); false when it is not one.
bool parseNumber(std::string_view s, double& out);
// Number formatting as the runtime printed numbers: integers without a
// decimal point, otherwise up to 15 significant digits.
std::string formatNumber(double d);

// A look at one dynamic value, whichever parser made it: a Json of the
// answers, or a value of the static-data reader's parser, which keeps its
// values in its own form. The conversions below take it, so that every
// parser's values are read by the one set of conversions above. Scalars
// are held in the view; texts and containers stay where the parser keeps
// them, so a view must not outlive its value.
class ValueView {
 public:
  enum class Type { Null, Boolean, Integer, Unsigned, Float, Text, List, Object };

  // How a parser's lists and objects are walked. Each receives the view's
  // handle; fn is called with ctx on each element or member, in order.
  struct Source {
    void (*elements)(const ValueView& list, void (*fn)(void* ctx, const ValueView& element), void* ctx);
    void (*members)(const ValueView& obj, void (*fn)(void* ctx, std::string_view key, const ValueView& value),
                    void* ctx);
    // The value as a Json (lists and objects whole).
    void (*toJson)(const ValueView& v, Json& out);
  };
  // Where a parser keeps a value: two words it alone reads.
  struct Handle {
    const void* first = nullptr;
    uintptr_t second = 0;
  };

  // A view of a Json value.
  ValueView(const Json& v);  // NOLINT: a Json is read wherever a view is
  // (Made here, in the header, because readers make thousands of them.)
  static ValueView null() { return ValueView(); }
  static ValueView boolean(bool b) {
    ValueView v;
    v.type_ = Type::Boolean;
    v.scalar_.b = b;
    return v;
  }
  static ValueView integer(int64_t i) {
    ValueView v;
    v.type_ = Type::Integer;
    v.scalar_.i = i;
    return v;
  }
  static ValueView unsignedInteger(uint64_t u) {
    ValueView v;
    v.type_ = Type::Unsigned;
    v.scalar_.u = u;
    return v;
  }
  static ValueView number(double d) {
    ValueView v;
    v.type_ = Type::Float;
    v.scalar_.d = d;
    return v;
  }
  static ValueView text(std::string_view s) {
    ValueView v;
    v.type_ = Type::Text;
    v.text_ = s;
    return v;
  }
  // A list or an object of a parser, walked through its source.
  static ValueView container(Type type, const Source* source, Handle handle) {
    ValueView v;
    v.type_ = type;
    v.source_ = source;
    v.handle_ = handle;
    return v;
  }

  Type type() const { return type_; }
  bool isNull() const { return type_ == Type::Null; }
  bool isText() const { return type_ == Type::Text; }
  bool isList() const { return type_ == Type::List; }
  bool isObject() const { return type_ == Type::Object; }
  bool asBoolean() const { return scalar_.b; }
  int64_t asInteger() const { return scalar_.i; }
  uint64_t asUnsigned() const { return scalar_.u; }
  double asFloat() const { return scalar_.d; }
  std::string_view asText() const { return text_; }
  const Handle& handle() const { return handle_; }
  // The Json it looks at, when it looks at one.
  const Json* json() const { return json_; }

  // A scalar as a Json (a text copied); lists and objects whole.
  Json toJson() const;
  // A number, flag or null as a Json, which costs no allocation; null for
  // texts, lists and objects.
  Json scalar() const;

  // fn(const ValueView&) on each element of a list; nothing for anything else.
  template <class F>
  void forEachElement(F&& fn) const {
    if (type_ != Type::List) return;
    source_->elements(
        *this, [](void* ctx, const ValueView& e) { (*static_cast<std::remove_reference_t<F>*>(ctx))(e); }, &fn);
  }
  // fn(std::string_view key, const ValueView&) on each member of an object,
  // in the order given (a key given twice is seen twice).
  template <class F>
  void forEachMember(F&& fn) const {
    if (type_ != Type::Object) return;
    source_->members(
        *this,
        [](void* ctx, std::string_view k, const ValueView& v) { (*static_cast<std::remove_reference_t<F>*>(ctx))(k, v); },
        &fn);
  }

 private:
  ValueView() = default;
  Type type_ = Type::Null;
  union {
    bool b;
    int64_t i;
    uint64_t u;
    double d;
  } scalar_{};
  std::string_view text_;
  const Json* json_ = nullptr;
  const Source* source_ = nullptr;
  Handle handle_;
};

// The conversions above for a value of any parser. They give exactly what
// the Json ones give for the same value.
double toNumber(const ValueView& v);
int64_t toInt(const ValueView& v);
int32_t toInt32(const ValueView& v);
std::string toText(const ValueView& v);
bool toFlag(const ValueView& v);

}  // namespace platform
