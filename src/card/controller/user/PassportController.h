#pragma once

#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace card::user {

class PassportView;

// The passport login. So far it offers what the application shell calls:
// opening the login screen and the back key's two questions; the login
// flows themselves (quick, web and Facebook login, the game-server login
// and the payment pages) come with the accounts feature.
class PassportController : public ria::Controller<PassportController> {
 public:
  // The passport's name of this game and edition.
  static constexpr const char* gameName = "DOVE-REDOZID-AV";

  // Opens the login screen on the main clip (made once) and brings it to
  // the front. With autoLogin and a saved passport result the game-server
  // login starts at once with it; that login belongs to the accounts
  // feature, so here it is only noted in the "passport" log.
  void init(bool autoLogin);
  // Closes an open payment page; none is ever opened in this client, so it
  // only makes the main clip visible and answers false.
  bool closePayment();
  // Closes the web login's overlay; it is never opened in this client.
  bool closeWebLogin() { return false; }
  // Takes the login screen away and disposes it.
  void close();

  // The open login screen, or none.
  PassportView* loginView() const { return loginView_.get(); }

 private:
  platform::WeakRef<PassportView> loginView_;
};

}  // namespace card::user
