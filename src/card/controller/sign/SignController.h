#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "card/vo/action/ActionAnswers.h"
#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObjectContainer;
}

namespace card::sign {

class SigninView;

// The month's sign-in calendar and the lobby's world-boss button, both
// driven by the profile. At each profile change: a new count of signed
// days (LoginContinueTimes) opens the calendar with that many stamps and is
// set back to 0 in the record; Boss shows or hides the world-boss button;
// the count kept for a later opening (LoginContinueTimesXX) is taken over.
// The month's awards are asked for once per month of the device's clock
// while the program runs; a month whose list never arrived is asked for
// again at the next opening. One calendar at a time: a new opening
// replaces the one on screen.
class SignController : public ria::Controller<SignController> {
 public:
  using CalendarAward = action::ActionAnswers::CalendarAward;

  struct Hooks {
    // The clip the calendar goes on. Default: the application's main clip.
    std::function<platform::DisplayObjectContainer*()> mainClip;
    // The device's month, 1 to 12. Default: the local clock's.
    std::function<int()> deviceMonth;
  };
  static void setHooks(Hooks hooks);
  static Hooks& hooks();

  static const ria::ActionTable<SignController>& actions();

  SignController();
  ~SignController() override;

  // Subscribes to "userDataChange" of the profile (once: a later call
  // renews the same subscription).
  void init();
  // The profile handler.
  void profileChanged(const platform::Json& record);
  // The calendar with the count kept from the profile (the activities
  // panel's sign-reward tab).
  void showCurrentSign();
  // The calendar with that many signed days.
  void showSign(int signedDays);
  // The calendar on screen, or null.
  SigninView* getSigninView() const;
  // Takes the calendar away; nothing without one. Also the calendar's own
  // tap, and the feature tutorials as they start.
  void closeAction();

  // The kept count of signed days (LoginContinueTimesXX).
  int LoginContinueTimes = 0;
  // The month of the award list held, -1 while none is; and the list.
  int month() const { return month_; }
  const std::vector<CalendarAward>& awards() const { return awards_; }
  // How many profile changes it has heard of.
  int profileChanges() const { return changes_; }
  // Forgets the month and its list (a new login keeps them; tests).
  void resetForTests();

 private:
  platform::DisplayObjectContainer* mainClip() const;
  int deviceMonth() const;
  void awardsArrived(int month, const platform::Json& answer);

  platform::WeakRef<SigninView> view_;
  int month_ = -1;
  std::vector<CalendarAward> awards_;
  int shownCount_ = 0;
  int changes_ = 0;
};

}  // namespace card::sign
