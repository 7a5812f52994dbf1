#pragma once

#include "card/view/guide/FeatureGuideView.h"

namespace card::guide {

// The meditation tutorial's script (the class is spelled so): three lines
// and the coin gift, the pointer to the temple, two meditations and the
// quick sale between Medis's lines, and the closing line. From step 13 to
// step 15 a transparent background over the whole screen keeps the
// meditation screen below from being tapped.
class MuseGudieView : public FeatureGuideView {
 public:
  MuseGudieView();
  const char* className() const override { return "MuseGudieView"; }

  static constexpr int kGiftCoins = 6000;
  bool hasBackground() const { return background_; }
  void reset() override;

 protected:
  void run(int n) override;

 private:
  void setBackground(bool on);
  bool background_ = false;
};

}  // namespace card::guide
