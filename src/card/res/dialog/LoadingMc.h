#pragma once
#include <vector>

#include "platform/display/MovieClip.h"

namespace card::dialog {

// The busy overlay: a dim layer over the whole 960 by 640 screen that
// catches every tap and, on a dialog plate in its middle, a ring of twelve
// dots turning once every twelve frames, and under it the percent display
// mc_percent with the digit clips
// mc_1 (hundreds), mc_2 (tens) and mc_3 (units); a digit clip shows digit d
// on its frame d + 1.
class LoadingMc : public platform::MovieClip {
 public:
  static constexpr int kFrames = 12;

  LoadingMc();
  const char* className() const override { return "LoadingMc"; }

 private:
  void pose(int frame);
  std::vector<platform::Shape*> dots_;
};

}  // namespace card::dialog
