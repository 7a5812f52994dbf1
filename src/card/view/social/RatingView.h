#pragma once
#include "ria/view/ViewComponent.h"

namespace card::social {

// The rating prompt (rating_mainView): rate, later and the tick box with
// its mark.
class RatingView : public ria::ViewComponent {
 public:
  RatingView();
  const char* className() const override { return "RatingView"; }
  bool ticked() const;
};

}  // namespace card::social
