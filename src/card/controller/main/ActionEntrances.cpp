/*
 * Holds one process-wide table from row number to opening function, which the static methods fill,
 * query and run; a row is in it only while it has a function to call.
 */
#include "card/controller/main/ActionEntrances.h"

#include <map>
#include <string>

#include "platform/core/Log.h"

namespace card::main {

namespace {
std::map<int, std::function<void()>>& rows() {
  static std::map<int, std::function<void()>> table;
  return table;
}
}  // namespace

void ActionEntrances::set(int row, std::function<void()> open) {
  // An empty function removes the row, so open() finds a callable entry.
  if (open)
    rows()[row] = std::move(open);
  else
    rows().erase(row);
}

bool ActionEntrances::open(int row) {
  auto it = rows().find(row);
  if (it == rows().end()) {
    platform::Log::debug("main", "event entrance " + std::to_string(row) + " is not built yet; nothing opens");
    return false;
  }
  // A copy: the feature may set rows while it opens.
  std::function<void()> fn = it->second;
  fn();
  return true;
}

bool ActionEntrances::has(int row) { return rows().count(row) > 0; }

void ActionEntrances::clear() { rows().clear(); }

}  // namespace card::main
