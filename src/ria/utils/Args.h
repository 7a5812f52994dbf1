#pragma once
#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ria {

// The values a view hands to its controller's action, in order. Any copyable
// value fits; texts are kept as std::string.
using Args = std::vector<std::any>;

// What an action may call back when it is done (callMethodAndCallback). An
// empty function means none was given.
using Callback = std::function<void(const Args&)>;

namespace detail {
// Conversions the runtime applied when a value of one kind reached a
// parameter of another. Each returns false when the value does not convert.
bool anyNumber(const std::any& a, double& out);
bool anyInteger(const std::any& a, int64_t& out);
bool anyFlag(const std::any& a, bool& out);
bool anyText(const std::any& a, std::string& out);

template <class V>
std::any toArg(V&& v) {
  using D = std::decay_t<V>;
  if constexpr (std::is_array_v<std::remove_reference_t<V>>) {
    return std::string(v);
  } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
    return std::string(v ? v : "");
  } else if constexpr (std::is_same_v<D, std::string_view>) {
    return std::string(v);
  } else {
    return std::any(D(std::forward<V>(v)));
  }
}
}  // namespace detail

// Packs values into an argument list (string literals become std::string).
template <class... V>
Args makeArgs(V&&... values) {
  Args args;
  args.reserve(sizeof...(V));
  (args.push_back(detail::toArg(std::forward<V>(values))), ...);
  return args;
}

// The value at position i read as T, or fallback when the list is shorter or
// the value is of another kind. Numbers convert between number types (a
// fraction is cut off toward zero for integers), texts come from texts,
// numbers and JSON values, flags from what the runtime counted as set. Other
// types (pointers, records, callbacks) must be stored as exactly T.
template <class T>
T argAt(const Args& args, size_t i, T fallback = T{}) {
  if (i >= args.size() || !args[i].has_value()) return fallback;
  const std::any& a = args[i];
  if (const T* exact = std::any_cast<T>(&a)) return *exact;
  if constexpr (std::is_same_v<T, bool>) {
    bool b = false;
    if (detail::anyFlag(a, b)) return b;
  } else if constexpr (std::is_integral_v<T>) {
    int64_t n = 0;
    if (detail::anyInteger(a, n)) return static_cast<T>(n);
  } else if constexpr (std::is_floating_point_v<T>) {
    double d = 0;
    if (detail::anyNumber(a, d)) return static_cast<T>(d);
  } else if constexpr (std::is_same_v<T, std::string>) {
    std::string s;
    if (detail::anyText(a, s)) return s;
  }
  return fallback;
}

// The callback at position i (callMethodAndCallback puts it first), or an
// empty function.
inline Callback callbackAt(const Args& args, size_t i = 0) { return argAt<Callback>(args, i); }

}  // namespace ria
