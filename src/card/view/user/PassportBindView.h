#pragma once
#include <string>

#include "ria/view/ViewComponent.h"

namespace platform {
class Event;
}

namespace card::user {

// The e-mail binding screen: an e-mail address and a password typed twice.
// Its input is checked here, in order, and only the first failing rule
// shows its tip; "bind" goes to the controller with the address and the
// password, "bindclose" closes the screen.
class PassportBindView : public ria::ViewComponent {
 public:
  PassportBindView();
  const char* className() const override { return "PassportBindView"; }
  void dispose() override;

  // The address rule: letters, digits, ".", "_" or "-", then "@", then
  // letters, digits, "_" or "-", then at least one pair of any character
  // and a letter, digit, "_" or "-"; what follows is not examined.
  static bool isMailAddress(const std::string& text);

 private:
  void onTap(platform::Event& e);
  void bind();
};

// The confirmation after a binding: the address, and the password masked.
class PassportBindOkView : public ria::ViewComponent {
 public:
  PassportBindOkView(const std::string& mail, const std::string& password);
  const char* className() const override { return "PassportBindOkView"; }
  void dispose() override;
};

}  // namespace card::user
