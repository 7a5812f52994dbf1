#pragma once

namespace card::config {

// The smoothing flag given to every bitmap that shows a card, rune, content
// or logo picture.
class BitmapDefault {
 public:
  static inline bool smoothing = true;
};

}  // namespace card::config
