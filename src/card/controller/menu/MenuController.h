#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace card::util {
class CustomWebView;
}

namespace card::menu {

class MenuView;

// The main menu opened from the bottom bar: its entries, the logout after
// the player confirms, the outside pages (only over http or https), and the
// gift-code form with its reward slideshow. The screens of other features
// that the menu opens are reached through Hooks; an empty hook opens nothing
// and says so in the "menu" log.
class MenuController : public ria::Controller<MenuController> {
 public:
  struct Hooks {
    std::function<void()> fightRecords, achievements, settings, updateNotes, help, thiefList, tickets;
    std::function<void(int kind)> compendium;
  };
  static void setHooks(Hooks hooks);
  // The hooks in place, for a feature that plugs in its own and leaves the
  // others as they are.
  static Hooks& currentHooks();

  static const ria::ActionTable<MenuController>& actions();

  // The playing-tips page the login answer named.
  static inline std::string PlayingTipsUrl;

  platform::WeakRef<MenuView> menuView;

  // Opens a new menu on top of the main clip (an open one is disposed).
  void showUI();
  void hideUI();
  // Unregisters from the profile and takes the menu off the screen.
  void dispose();
  void backAction() { hideUI(); }
  void showUIAction(int entry);
  void sendGSCodeAction(const std::string& code);
  // The account-id form's binding of a user name, password and e-mail.
  void idApplyAction(const std::string& userName, const std::string& password, const std::string& email);
  void responseGSCode(const platform::Json& answer);
  void update() {}
  MenuController();
  ~MenuController() override;

 private:
  void logout();
  void openPage(const std::string& url, bool embedded);

  std::unique_ptr<util::CustomWebView> tipsView_;
};

}  // namespace card::menu
