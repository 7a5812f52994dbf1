#pragma once

#include "card/util/OffscreenView.h"
#include "ria/controller/Controller.h"

namespace card::guide {

class CostGuideView;

// The deck-cost tutorial (guide 10): the first time the player saves a deck
// that costs more than the limit, four pages explain the cost; the first
// page marks it done, so the next such save shows the plain message.
class CostGuideController : public ria::Controller<CostGuideController> {
 public:
  static const ria::ActionTable<CostGuideController>& actions();

  static constexpr int kGuide = 10;
  static constexpr int kDone = 4;

  CostGuideController();
  ~CostGuideController() override;

  // (Spelled so.) Due without a progress record, or while guide 10 is
  // missing or below 4: page 1 starts, true.
  bool checkGudie();
  // The view made once, on the stage above every screen, asked for page n.
  void guide(int n);
  // 10_4 saved, and set in the profile's record at once.
  void saveGuideAction();
  void overAction();
  void clearGuide();

  CostGuideView* view() const { return view_.get(); }

 private:
  util::OffscreenView<CostGuideView> view_;
};

}  // namespace card::guide
