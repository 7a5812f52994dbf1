#pragma once
#include <cstdint>

#include "card/controller/guide/StepLesson.h"
#include "card/util/OffscreenView.h"
#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace card::guide {

class FragmentGuideView;

// The fragment tutorial (guide 6): the first time a meditation yields a
// rune fragment, a line, the pointer to the fragment exchange and two more
// lines, always on the stage above every screen. The meditation screen
// starts it (checkGuide) and moves it on when the exchange list shows.
class FragmentGuideController : public ria::Controller<FragmentGuideController>, public StepLesson {
 public:
  static const ria::ActionTable<FragmentGuideController>& actions();

  static constexpr int kGuide = 6;
  static constexpr int kDone = 5;

  FragmentGuideController();
  ~FragmentGuideController() override;

  // From step 5 false; due while guide 6 is missing or below 5: step 1
  // starts, the sign-in popup closes, true. The level is not used.
  bool checkGuide(const platform::Json& progress, int level);
  void guide(int n) override;
  void saveStepAction(int n) { step = n; }
  // Saves 6_5 and takes the view away.
  void overAction();
  void clearGuide();

  // The exchange list is shown: at step 2 the tutorial moves on.
  void exchangeListShown();

  FragmentGuideView* view() const { return view_.get(); }

 private:
  util::OffscreenView<FragmentGuideView> view_;
};

}  // namespace card::guide
