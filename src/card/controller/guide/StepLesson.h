#pragma once

namespace card::guide {

// The step of a feature tutorial that the feature's screens read and move
// on at their points: a screen that reaches the moment step k waits for
// calls guide(k + 1) when the tutorial stands at step k. Each tutorial's
// controller runs its view's step there.
class StepLesson {
 public:
  virtual ~StepLesson() = default;
  // The last step the tutorial's view has run.
  int step = 0;
  // Runs step n.
  virtual void guide(int n) { step = n; }
  // Runs step to when the tutorial stands at step from.
  void advance(int from, int to) {
    if (step == from) guide(to);
  }
};

}  // namespace card::guide
