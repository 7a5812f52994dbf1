#include "platform/display/RegionWalk.h"

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Filters.h"
#include "platform/display/Stage.h"

namespace platform {

RegionWalk::Result RegionWalk::run(Stage& stage) {
  Result result;
  RegionWalk walk(result.areas);
  // Scale mode, alignment and window size are the stage's own look; the
  // first walk has nothing to compare with.
  result.everything = stage.appearanceChanged_ || stage.walkedRevision_ == 0;
  for (const Rectangle& r : stage.vacated_) walk.add(r);
  stage.vacated_.clear();
  if (stage.revision_ != stage.walkedRevision_) {
    for (int i = 0; i < stage.numChildren(); ++i)
      walk.visit(*stage.getChildAt(i), Matrix{}, nullptr, false, false, false);
  }
  stage.appearanceChanged_ = false;
  stage.walkedRevision_ = stage.revision_;
  if (result.everything) result.areas.clear();
  return result;
}

void RegionWalk::add(const Rectangle& r) {
  if (!r.isEmpty()) out_.push_back(r);
}

// forced: an ancestor's look changed, so this whole subtree is measured
// again. covered: the areas an ancestor already gave hold all that this
// subtree painted and paints. hidden: an ancestor is not drawn.
Rectangle RegionWalk::visit(DisplayObject& obj, const Matrix& parentToStage, const Rectangle* clip, bool forced,
                            bool covered, bool hidden) {
  const bool mask = obj.isMask();
  bool self = forced || obj.appearanceChanged_;
  const bool below = obj.revision_ != obj.walkedRevision_;
  if (!self && !below && obj.vacated_.empty()) return mask ? Rectangle{} : obj.drawnArea_;
  if (below && !obj.filters_.empty()) self = true;
  for (const Rectangle& r : obj.vacated_) add(r);
  obj.vacated_.clear();

  // Measured before the matrix is read: laying text out may move the field.
  Rectangle content = obj.contentBounds();
  Matrix world;
  if (mask) {
    // A mask cuts where it stands on the tree, hidden or not, whatever clips
    // its parents, and the renderer places it with the plain chain of
    // matrices; what it cuts changes where it was and where it is.
    world = obj.concatenatedMatrix();
    clip = nullptr;
    hidden = false;
    covered = false;
  } else {
    world = obj.matrix().then(parentToStage);
    hidden = hidden || !obj.visible_;
  }
  const bool paints = !hidden && world.invertible();

  Matrix inner = world;
  Rectangle scrollClip;
  const Rectangle* childClip = clip;
  if (const auto& sr = obj.scrollRect_) {
    scrollClip = world.transformRect({0, 0, sr->width, sr->height});
    if (clip) scrollClip = scrollClip.intersection(*clip);
    childClip = &scrollClip;
    inner = Matrix::translation(-sr->x, -sr->y).then(world);
  }

  Rectangle area;
  if (paints && !content.isEmpty()) {
    area = inner.transformRect(content);
    if (childClip) area = area.intersection(*childClip);
  }
  if (obj.isContainer()) {
    auto& c = static_cast<DisplayObjectContainer&>(obj);
    for (int i = 0; i < c.numChildren(); ++i)
      area = area.unite(visit(*c.getChildAt(i), inner, childClip, self, covered || self, !paints));
  }
  if (paints && !area.isEmpty() && !obj.filters_.empty()) {
    // Filters work on the whole picture, past the scroll rectangle.
    double reach = BitmapFilter::totalMargin(obj.filters_) * std::sqrt(std::fabs(world.determinant()));
    area = {area.x - reach, area.y - reach, area.width + 2 * reach, area.height + 2 * reach};
    if (clip) area = area.intersection(*clip);
  }

  if (self && !covered) {
    add(obj.drawnArea_);
    add(area);
  }
  obj.drawnArea_ = area;
  obj.appearanceChanged_ = false;
  obj.walkedRevision_ = obj.revision_;
  return mask ? Rectangle{} : area;
}

}  // namespace platform
