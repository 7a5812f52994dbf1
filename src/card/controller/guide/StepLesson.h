#pragma once

namespace card::guide {

// The step of a feature lesson that the feature's screens read and move on
// at their points; the lesson's masks and pointers come with the tutorial
// feature.
class StepLesson {
 public:
  int step = 0;
  // Moves the lesson to step n.
  void guide(int n) { step = n; }
  // Moves it to step to when it stands at step from.
  void advance(int from, int to) {
    if (step == from) guide(to);
  }
};

}  // namespace card::guide
