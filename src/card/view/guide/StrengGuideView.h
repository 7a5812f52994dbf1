#pragma once

#include "card/view/guide/FeatureGuideView.h"

namespace card::guide {

// The strengthen tutorial's script (from step 0): four lines, the gift of a
// card, four materials and coins on the banner, the pointers through the
// improvement menu, the target and material pickers and the enhancement,
// and the closing line.
class StrengGuideView : public FeatureGuideView {
 public:
  StrengGuideView();
  const char* className() const override { return "StrengGuideView"; }

  // What the banner shows, whatever the gift answers held.
  static constexpr int kGiftCard = 9;
  static constexpr int kMaterialCard = 62;
  static constexpr int kMaterials = 4;
  static constexpr int kGiftCoins = 1000;

 protected:
  void run(int n) override;
};

}  // namespace card::guide
