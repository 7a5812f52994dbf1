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

class StrengGuideView;

// The strengthen tutorial (guide 3), from level 4: a dialogue, a gift of a
// card to enhance, four materials and coins on the banner, then pointers
// through the improvement menu, the pickers and the enhancement, and a
// closing line. The improvement hub, the enhancement screen, its picker and
// the result move it on.
class StrengGuideController : public ria::Controller<StrengGuideController>, public StepLesson {
 public:
  static const ria::ActionTable<StrengGuideController>& actions();

  static constexpr int kGuide = 3;
  // The gift request, the materials' request and the end.
  static constexpr int kGift = 5;
  static constexpr int kMaterials = 6;
  static constexpr int kDone = 17;
  static constexpr int kSkipped = 50;

  StrengGuideController();
  ~StrengGuideController() override;

  bool inGuide = false;

  // The view placed (addGuideViewAction) and asked for step n.
  void guide(int n, platform::DisplayObjectContainer* container);
  void guide(int n) override { guide(n, nullptr); }
  void addGuideViewAction(platform::DisplayObjectContainer* container);
  // Level 4 or more, step below 17, guide 3 missing or below 17.
  bool checkGuide(const platform::Json& progress, int level);
  void saveStepAction(int n) { step = n; }
  // 17: the end, saved and set in the profile's record at once; any other
  // value while guide 3 is missing or below 5, with the gift's answer.
  void getGiftAction(int n);
  // The gift answers: the first carries Coins and the card to enhance, the
  // second the four materials.
  void getGiftRes(const platform::Json& answer);
  // Stores the record as it is (nothing calls it).
  void saveData(const platform::Json& record);
  void overAction();
  // The pickers found nothing to point at, or the material picker opened
  // outside the tutorial.
  void jump();
  void clearGuide();

  StrengGuideView* view() const { return view_.get(); }

 private:
  util::OffscreenView<StrengGuideView> view_;
};

}  // namespace card::guide
