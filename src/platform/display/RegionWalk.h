#pragma once
#include <vector>

#include "platform/display/Geom.h"

namespace platform {

class DisplayObject;
class Stage;

// Finds what changed on the stage since the last walk, from the display
// list's own change tracking: revisions lead down to the changed objects,
// and each object flagged as changed gives the stage area it painted at the
// last walk and the one it paints now. Every visited object's drawn area is
// brought up to date on the way, so that the renderer can skip whatever lies
// outside a region. Unchanged subtrees are not entered.
//
// Two things reach beyond the changed object itself: a filter spreads a
// change anywhere below it over the filtered object's whole area (a glow
// moves with what it surrounds), and a mask changes what it cuts, so a mask
// counts with the area it cuts even though it is not drawn.
class RegionWalk {
 public:
  struct Result {
    // Stage areas whose pixels may differ from the last walk.
    std::vector<Rectangle> areas;
    // The stage's own settings changed: everything is drawn.
    bool everything = false;
  };
  static Result run(Stage& stage);

 private:
  explicit RegionWalk(std::vector<Rectangle>& out) : out_(out) {}
  // Returns what the object adds to its parent's drawn area.
  Rectangle visit(DisplayObject& obj, const Matrix& parentToStage, const Rectangle* clip, bool forced, bool covered,
                  bool hidden);
  void add(const Rectangle& r);

  std::vector<Rectangle>& out_;
};

}  // namespace platform
