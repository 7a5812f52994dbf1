#pragma once
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace ria {

// What a hook does for as long as the feature that should fill it is not
// there: the least the client can do without it (answer "not due", show a
// plain tip, note it in the log). A hook holding one counts as empty.
template <class Sig>
struct StandIn;
template <class R, class... A>
struct StandIn<R(A...)> {
  std::function<R(A...)> body;
  R operator()(A... a) const {
    if constexpr (std::is_void_v<R>) {
      if (body) body(std::forward<A>(a)...);
    } else {
      return body ? body(std::forward<A>(a)...) : R{};
    }
  }
};

// Puts a stand-in into a hook: standIn(h.costGuide, [] { return false; }).
template <class Sig, class F>
void standIn(std::function<Sig>& slot, F body) {
  slot = StandIn<Sig>{std::function<Sig>(std::move(body))};
}

// A hook is filled when it holds something other than a stand-in.
template <class Sig>
bool hookFilled(const std::function<Sig>& hook) {
  return hook && hook.template target<StandIn<Sig>>() == nullptr;
}

// Every Hooks table of the client reports here, so that start-up can tell
// which hooks nothing has filled yet. Each table lists its hooks once, next
// to the table's store, with RIA_HOOK:
//
//   const bool kListed = ria::HookRegistry::add<FightController::Hooks>(
//       "FightController", &hookStore,
//       {RIA_HOOK(FightController::Hooks, makeScreen), ...});
//
// A hook is named "<table>.<hook>". RIA_HOOK_OR_DEFAULT marks a hook that
// only overrides a path the client already has (empty runs that path);
// it never counts as empty.
class HookRegistry {
 public:
  enum class State { Filled, Empty, Default };
  struct Hook {
    std::string name;
    State state;
  };
  template <class H>
  struct Entry {
    const char* name;
    bool (*filled)(const H&);
    size_t bytes;
    bool orDefault;
  };

  // reset puts the table back as a new process finds it (default: every
  // hook empty); tables whose store fills defaults give their own.
  template <class H>
  static bool add(const char* table, H& (*store)(), std::initializer_list<Entry<H>> entries,
                  void (*reset)() = nullptr) {
    std::vector<Entry<H>> list(entries);
    size_t bytes = 0;
    for (const Entry<H>& e : list) bytes += e.bytes;
    std::function<void()> clear = reset ? std::function<void()>(reset) : std::function<void()>([store] { store() = H{}; });
    addTable(table, bytes == sizeof(H), std::move(clear), [table = std::string(table), store, list] {
      std::vector<Hook> hooks;
      const H& h = store();
      for (const Entry<H>& e : list)
        hooks.push_back({table + "." + e.name, e.orDefault ? State::Default : e.filled(h) ? State::Filled : State::Empty});
      return hooks;
    });
    return true;
  }

  // Every listed hook as it stands now, sorted by name.
  static std::vector<Hook> hooks();
  // The names of the hooks that nothing has filled, sorted.
  static std::vector<std::string> emptyHooks();
  // The tables whose list leaves out some of their hooks.
  static std::vector<std::string> incompleteTables();
  // Writes one debug line naming each empty hook (category "hooks"), the
  // first time it is called in a run; later calls do nothing.
  static void logEmptyOnce();
  // Every table back to its state at the start of a run, and the log line
  // due again (tests that start the client more than once in a process).
  static void resetAll();

 private:
  static void addTable(const std::string& table, bool complete, std::function<void()> reset,
                       std::function<std::vector<Hook>()> lister);
};

}  // namespace ria

// One hook of a table, listed by its own member name.
#define RIA_HOOK(Table, member)                                                                 \
  ::ria::HookRegistry::Entry<Table> {                                                           \
    #member, [](const Table& t) { return ::ria::hookFilled(t.member); }, sizeof(Table::member), \
        false                                                                                   \
  }
#define RIA_HOOK_OR_DEFAULT(Table, member)                                                      \
  ::ria::HookRegistry::Entry<Table> {                                                           \
    #member, [](const Table& t) { return ::ria::hookFilled(t.member); }, sizeof(Table::member), \
        true                                                                                    \
  }
