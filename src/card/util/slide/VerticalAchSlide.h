#pragma once
#include <memory>
#include <vector>

#include "card/util/slide/AchSlide.h"

namespace platform {
class Bitmap;
}

namespace card::util {

// The recycling list of rows one under the other that most list screens
// use (rankings, shops, mail, friends, rewards, records). On top of the
// shared list it has optional scroll arrows, presses that start no drag on
// registered buttons, more data later (addNewDatas), jumps to an index or
// to the end, and ROLL_BOTTOM once the user has reached the bottom, which
// the paged rankings use to fetch their next page.
class VerticalAchSlide : public AchSlide {
 public:
  VerticalAchSlide(double width, double height, bool arrows = false);
  ~VerticalAchSlide() override;
  const char* className() const override { return "VerticalAchSlide"; }

  // The arrows (empty pictures unless asked for).
  platform::Bitmap* upArrow = nullptr;
  platform::Bitmap* downArrow = nullptr;
  // The bottom notice is due at the end of the next settling move.
  bool needRollBottom = false;

  // The old data followed by more, with one supply step at once; returns
  // the new data.
  std::vector<SlideDatum> addNewDatas(const std::vector<SlideDatum>& more);
  // Jumps to a data index: the view at value (a pixel position), or with
  // computed at startGap + index x (value + gap), value being the row height.
  void localSetIndex(int index, double value, bool computed = false);
  // Jumps to the end of the data.
  void localEnd();
  void setArrowPoint(const platform::Point& up, const platform::Point& down);
  void addJumpObject(const platform::DisplayObject* object);
  void removeJumpObject(const platform::DisplayObject* object);

  // The class-wide pause of every vertical list: presses start no drag and
  // moves are not recorded while it is set.
  static void pause();
  static void restart();
  static bool classWidePaused();

 protected:
  bool classPaused() const override { return classWidePaused(); }
  bool isJumpObject(const platform::DisplayObject* target) const override;
  bool keepsCountLoosely() const override { return true; }
  void arrowsOnTop() override;
  void showEdges(bool atStart, bool atEnd) override;
  void placeArrows() override;
  void itemsSet() override;
  void settled() override;
  void supplied(bool reachedEnd, bool pulledPastEnd) override;

 private:
  // Lays the data from..to (end exclusive) at their data positions.
  void layRange(int from, int to);

  std::vector<const platform::DisplayObject*> jumpObjs_;
};

}  // namespace card::util
