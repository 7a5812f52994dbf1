#pragma once

namespace card::guide {

// The new-player lesson: the shop lesson. So far it offers the flag that the
// application reads when it comes back from the background; the lesson
// itself comes with the tutorial feature.
class NewShopGuide {
 public:
  // True while the lesson runs.
  static inline bool guideIsActive = false;
};

}  // namespace card::guide
