#pragma once
#include <memory>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace card::guide {

class FightGuideView;

// The first-generation fight tutorial (guide 1). Nothing in this edition
// starts it, and the campaign's calls into it wait for steps it never
// reaches; the controller keeps two other tasks: its userIsCome mark lets
// the tutorial check run once, on the first profile answer after each
// game-server login, and its clearGuide, at logout, clears that mark and
// the steps of the feature tutorials.
class FightGuideController : public ria::Controller<FightGuideController> {
 public:
  static const ria::ActionTable<FightGuideController>& actions();

  FightGuideController();
  ~FightGuideController() override;

  // False until the first profile answer after a game-server login.
  bool userIsCome = false;
  // The last step the view has run.
  int step = 0;

  // Makes the view once, puts it on top of the stage and runs the step.
  void guide(int n);
  // Step 1 when guide 1 was never saved or stands below 21.
  void startGuide();
  // Unless guide 1 stands at 20 or more: step 1, the sign-in calendar
  // closed, true.
  bool checkGuide(const platform::Json& freshStep, int level);
  void saveStepAction(int n) { step = n; }
  // Saves guide 1 when the value is above the one saved (nothing is sent
  // for guide 1).
  void saveProgressAction(int value);
  // Logout: the mark, the own step, the view's next step and the feature
  // tutorials' steps back to their start.
  void clearGuide();
  void startCheckGuide() {}
  // True while the view is on the stage.
  bool isInGuide() const;

  FightGuideView* view() const { return view_.get(); }

 private:
  platform::WeakRef<FightGuideView> view_;
  std::unique_ptr<FightGuideView> viewOff_;
};

}  // namespace card::guide
