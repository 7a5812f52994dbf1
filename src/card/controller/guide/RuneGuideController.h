#pragma once
#include <cstdint>

#include "card/controller/guide/StepLesson.h"
#include "card/util/OffscreenView.h"
#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObjectContainer;
}

namespace card::guide {

class RuneGuideView;

// The rune tutorial (guide 4), from level 6: a dialogue, a gift rune on the
// banner, then pointers over the deck screens until the rune sits in a
// saved deck, and closing lines. The deck editor and deployment move it on
// at their moments; the view reports each step it runs.
class RuneGuideController : public ria::Controller<RuneGuideController>, public StepLesson {
 public:
  static const ria::ActionTable<RuneGuideController>& actions();

  static constexpr int kGuide = 4;
  static constexpr int kLevel = 6;
  // The values saved: the gift request, the middle and the end.
  static constexpr int kGift = 5;
  static constexpr int kMiddle = 10;
  static constexpr int kDone = 13;
  // The step after a skip: not due again before logout.
  static constexpr int kSkipped = 50;

  RuneGuideController();
  ~RuneGuideController() override;

  // The tutorial is running (the scripted guides read it).
  bool inGuide = false;

  // The view made once; on the container (none: the stage above every
  // screen), asked for step n.
  void guide(int n, platform::DisplayObjectContainer* container);
  void guide(int n) override { guide(n, nullptr); }
  // Level 6 or more, step below 10, guide 4 missing or below 10: the
  // sign-in popup closes, inGuide is set, true.
  bool checkGuide(const platform::Json& progress, int level);
  void saveStepAction(int n) { step = n; }
  // 4: the gift request (4_5) while guide 4 is missing or below 5; any
  // other value is saved as it is.
  void getGiftAction(int n);
  // The gift answer: the rune's own id kept for the deployment.
  void getGiftRes(const platform::Json& answer);
  void overAction();
  // The deployment found no rune to point at.
  void jump();
  // Logout: step 0, the view back to its first step.
  void clearGuide();

  RuneGuideView* view() const { return view_.get(); }

 private:
  util::OffscreenView<RuneGuideView> view_;
};

}  // namespace card::guide
