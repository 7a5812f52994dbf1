#pragma once

#include "card/view/guide/FeatureGuideView.h"

namespace card::guide {

// The rune tutorial's script: four lines and the gift, the gift rune's
// banner, the pointers through the deck screens until the rune sits in a
// saved deck, and the closing lines round a look at the rune's detail.
class RuneGuideView : public FeatureGuideView {
 public:
  RuneGuideView();
  const char* className() const override { return "RuneGuideView"; }

  // The rune the banner announces.
  static constexpr int kGiftRune = 11;

 protected:
  void run(int n) override;
};

}  // namespace card::guide
