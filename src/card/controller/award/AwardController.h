#pragma once
#include <memory>

#include "platform/core/Json.h"
#include "card/controller/dungeons/HeldScreen.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace card::award {

class AwardView;

// The pending-award box: the lobby's box button follows the profile's count
// of pending awards; a tap on it lists them in AwardView, whose get button
// claims them all at once and reloads the profile.
class AwardController : public ria::Controller<AwardController> {
 public:
  static const ria::ActionTable<AwardController>& actions();

  // Subscribes to "userDataChange" of the profile (once: a later call
  // renews the same subscription); runs at every login.
  void init();
  // How many profile changes it has heard of.
  int profileChanges() const { return changes_; }

  // The lobby's box was tapped: a new box view and the list request.
  void showAward();
  // The view's get button: claims every pending award.
  void getAction(AwardView* view);
  // The view's back button, or the tip after a claim.
  void closeAction(AwardView* view);

  // The box while it is open.
  AwardView* view() const { return view_.get(); }

  AwardController();
  ~AwardController() override;

 private:
  void profileChanged();
  void listAnswer(const platform::Json& answer);

  int changes_ = 0;
  dungeons::HeldScreen<AwardView> view_;
};

}  // namespace card::award
