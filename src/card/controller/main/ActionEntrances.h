#pragma once
#include <functional>

namespace card::main {

// What each row of the lobby's event list opens (MainView::ACTION_PVP and
// the other rows). Each feature adds its own row at start-up, in its own
// block of ServiceHooks; a tap on a row that no feature took notes the
// tap in the "main" log and opens nothing.
class ActionEntrances {
 public:
  static void set(int row, std::function<void()> open);
  // Opens the row's feature; false when no feature took the row.
  static bool open(int row);
  static bool has(int row);
  // Forgets every row (tests).
  static void clear();
};

}  // namespace card::main
