/*
 * Keeps a process-wide map from table name to that table's reset and lister functions. Listers run
 * again on each query, so hooks() and emptyHooks() show what the hooks hold at that moment.
 * logEmptyOnce() reports from both queries behind a flag that resetAll() clears.
 */
#include "ria/utils/HookRegistry.h"

#include <algorithm>
#include <map>

#include "platform/core/Log.h"

namespace ria {

namespace {

struct Table {
  // False when the sizes of the listed hooks do not add up to the size of the table's struct.
  bool complete = true;
  std::function<void()> reset;
  std::function<std::vector<HookRegistry::Hook>()> lister;
};

// Filled from static initialisers of many files: made on first use.
std::map<std::string, Table>& tables() {
  static std::map<std::string, Table> t;
  return t;
}

bool& logged() {
  static bool done = false;
  return done;
}

}  // namespace

void HookRegistry::addTable(const std::string& table, bool complete, std::function<void()> reset,
                            std::function<std::vector<Hook>()> lister) {
  // A second registration under the same name replaces the first.
  tables()[table] = Table{complete, std::move(reset), std::move(lister)};
}

void HookRegistry::resetAll() {
  // Registrations stay: the static initialisers that made them will not run again.
  for (auto& [name, table] : tables()) table.reset();
  logged() = false;
}

std::vector<HookRegistry::Hook> HookRegistry::hooks() {
  std::vector<Hook> all;
  for (const auto& [name, table] : tables()) {
    std::vector<Hook> some = table.lister();
    all.insert(all.end(), some.begin(), some.end());
  }
  // The map orders tables only; hooks within one arrive in listing order.
  std::sort(all.begin(), all.end(), [](const Hook& a, const Hook& b) { return a.name < b.name; });
  return all;
}

std::vector<std::string> HookRegistry::emptyHooks() {
  std::vector<std::string> names;
  for (const Hook& h : hooks())
    if (h.state == State::Empty) names.push_back(h.name);
  return names;
}

std::vector<std::string> HookRegistry::incompleteTables() {
  std::vector<std::string> names;
  for (const auto& [name, table] : tables())
    if (!table.complete) names.push_back(name);
  return names;
}

void HookRegistry::logEmptyOnce() {
  if (logged()) return;
  // Set before logging, so a call made meanwhile returns at once.
  logged() = true;
  for (const std::string& name : emptyHooks())
    platform::Log::debug("hooks", name + " is empty: the feature that fills it is not built yet");
  for (const std::string& name : incompleteTables())
    platform::Log::warn("hooks", name + " lists fewer hooks than it holds");
}

}  // namespace ria
