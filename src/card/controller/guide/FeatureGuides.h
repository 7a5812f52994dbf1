#pragma once

namespace card::guide {

// Where the feature tutorials meet the rest of the client, wired once at
// start-up: the profile model's check order reaches the rune, strengthen
// and meditation tutorials through the registry's table of feature guides,
// the deployment's over-cost save reaches the cost tutorial, and the
// arena's return to its main state the meditation tutorial.
class FeatureGuides {
 public:
  static void install();
};

}  // namespace card::guide
