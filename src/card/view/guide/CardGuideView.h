#pragma once

#include "card/view/guide/FeatureGuideView.h"

namespace card::guide {

// The first-generation deck tutorial's script: nine lines between the magic
// sprite, Medis and the player with the gift request, the gift card's
// banner, the pointers through the deck editor and the map into the next
// stage's fight. Nothing in this edition starts it.
class CardGuideView : public FeatureGuideView {
 public:
  CardGuideView();
  const char* className() const override { return "CardGuideView"; }

  static constexpr int kGiftCard = 3;

 protected:
  void run(int n) override;
};

}  // namespace card::guide
