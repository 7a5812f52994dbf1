#pragma once

#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace card::menu {

class MenuView;

// The main menu opened from the bottom bar: its entries, the logout, the
// outside pages, the gift-code form and the account-id form.
class MenuController : public ria::Controller<MenuController> {
 public:
  static const ria::ActionTable<MenuController>& actions();

  platform::WeakRef<MenuView> menuView;

  // Opens the menu on top of the main clip (once; a second call keeps it).
  void showUI();
  // Takes the menu off the screen.
  void hideUI();
  void update() {}
};

}  // namespace card::menu
