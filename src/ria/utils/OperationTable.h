#pragma once
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Json.h"
#include "ria/utils/Args.h"

namespace ria {

// A class's operations by name, so that views can reach a controller's
// actions and models their requests by a text. Each controller or model
// keeps one table next to its class and fills it in its .cpp:
//
//   const ria::ActionTable<ShopController>& ShopController::actions() {
//     static const ria::ActionTable<ShopController> table{
//         RIA_OP(closeAction),
//         RIA_OP(buyCardAction),
//     };
//     return table;
//   }
//
// An operation may take no parameters, the whole input (const Args& for an
// action, const platform::Json& for a request), or, for actions, typed
// parameters that are read from the values in order through argAt (a value
// that is missing or of another kind reads as the parameter type's empty
// value). Whatever an operation returns is dropped.
template <class T, class In>
class OperationTable {
 public:
  using Call = std::function<void(T&, const In&)>;

  struct Entry {
    template <class R, class... P>
    Entry(const char* n, R (T::*m)(P...)) : name(n), call(bind<R (T::*)(P...), P...>(m)) {}
    template <class R, class... P>
    Entry(const char* n, R (T::*m)(P...) const) : name(n), call(bind<R (T::*)(P...) const, P...>(m)) {}
    std::string name;
    Call call;
  };

  OperationTable() = default;
  OperationTable(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) ops_.emplace(e.name, e.call);
  }

  // The operation of that exact name, or nullptr.
  const Call* find(const std::string& name) const {
    auto it = ops_.find(name);
    return it == ops_.end() ? nullptr : &it->second;
  }
  bool has(const std::string& name) const { return ops_.count(name) > 0; }
  size_t size() const { return ops_.size(); }

 private:
  template <class M, class... P>
  static Call bind(M m) {
    static_assert(((!std::is_lvalue_reference_v<P> || std::is_const_v<std::remove_reference_t<P>>)&&...),
                  "operation parameters must be values or const references");
    if constexpr (sizeof...(P) == 0) {
      return [m](T& self, const In&) { (self.*m)(); };
    } else if constexpr (sizeof...(P) == 1 && (std::is_same_v<std::decay_t<P>, In> && ...)) {
      return [m](T& self, const In& in) { (self.*m)(in); };
    } else {
      static_assert(std::is_same_v<In, Args>, "a request takes no parameters or the parameters object");
      return [m](T& self, const In& in) { unpack<M, P...>(self, m, in, std::index_sequence_for<P...>{}); };
    }
  }

  template <class M, class... P, size_t... I>
  static void unpack(T& self, M m, const Args& args, std::index_sequence<I...>) {
    (self.*m)(argAt<std::decay_t<P>>(args, I)...);
  }

  std::unordered_map<std::string, Call> ops_;
};

// A controller's actions ("closeAction") over the values a view sent.
template <class T>
using ActionTable = OperationTable<T, Args>;

// A model's requests by request name, over the parameters object (null when
// the caller gave none).
template <class T>
using RequestTable = OperationTable<T, platform::Json>;

}  // namespace ria

// One table entry whose name is the member's own name, inside a member of
// the class (Self is the class, from ria::Controller or ria::Model).
#define RIA_OP(member) \
  { #member, &Self::member }
