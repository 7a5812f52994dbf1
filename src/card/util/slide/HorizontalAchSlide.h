#pragma once
#include "card/util/slide/AchSlide.h"

namespace card::util {

// The recycling list of items side by side (exchange shops, rule panels,
// the card-collection event, offered cards): the shared list along x, which
// always keeps the count that setItems made.
class HorizontalAchSlide : public AchSlide {
 public:
  HorizontalAchSlide(double width, double height) : AchSlide(width, height, false) {}
  const char* className() const override { return "HorizontalAchSlide"; }

  // startIndex + the item's place among the held items (one below
  // startIndex when it is not held).
  int getClickValue(const platform::DisplayObject* item) const;

  static void pause();
  static void restart();
  static bool classWidePaused();

 protected:
  bool classPaused() const override { return classWidePaused(); }
  bool keepsCountLoosely() const override { return false; }
};

}  // namespace card::util
