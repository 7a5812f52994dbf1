#include "card/controller/menu/MenuController.h"

#include "platform/core/Log.h"

namespace card::menu {

const ria::ActionTable<MenuController>& MenuController::actions() {
  static const ria::ActionTable<MenuController> table{};
  return table;
}

void MenuController::showUI() { platform::Log::debug("menu", "showUI"); }
void MenuController::hideUI() {}

}  // namespace card::menu
