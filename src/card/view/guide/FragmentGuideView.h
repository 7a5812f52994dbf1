#pragma once

#include "card/view/guide/FeatureGuideView.h"

namespace card::guide {

// The fragment tutorial's script: Medis's first line, the pointer to the
// fragment exchange, two more lines.
class FragmentGuideView : public FeatureGuideView {
 public:
  FragmentGuideView();
  const char* className() const override { return "FragmentGuideView"; }

 protected:
  void run(int n) override;
};

}  // namespace card::guide
