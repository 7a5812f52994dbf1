#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Geom.h"
#include "platform/events/EventDispatcher.h"

namespace platform {

class DisplayObjectContainer;
class Stage;
class BitmapFilter;
struct RenderContext;

using FilterList = std::vector<std::shared_ptr<BitmapFilter>>;

// A node of the display list. Position, scale and rotation are stored as
// components; the local matrix is cached behind a dirty flag. Any change that
// alters what is drawn bumps the revision of the object and of every
// ancestor, which is how the stage knows whether a frame has to be drawn,
// and flags the object itself as changed, which is how the stage finds the
// regions to draw again (see RegionWalk).
// A container owns its children; everything else refers to display objects
// through WeakRef or plain pointers that do not outlive the tree.
class DisplayObject : public EventDispatcher {
 public:
  DisplayObject();
  ~DisplayObject() override;

  // The class name used by diagnostics (the display tree dump).
  virtual const char* className() const { return "DisplayObject"; }

  const std::string& name() const { return name_; }
  void setName(const std::string& n) { name_ = n; }

  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScaleX(double v);
  void setScaleY(double v);
  void setScale(double v) {
    setScaleX(v);
    setScaleY(v);
  }
  // Degrees, kept in -180..180 like the runtime does.
  double rotation() const { return rotation_; }
  void setRotation(double deg);
  double alpha() const { return alpha_; }
  void setAlpha(double a);
  bool visible() const { return visible_; }
  void setVisible(bool v);

  // Width and height of the bounds in the parent's space. Setting them scales
  // the object (text fields override: they resize their box).
  virtual double width() const;
  virtual double height() const;
  virtual void setWidth(double w);
  virtual void setHeight(double h);

  // The object whose shape clips this one. The mask is not drawn itself.
  DisplayObject* mask() const { return mask_.get(); }
  void setMask(DisplayObject* m);
  bool isMask() const { return !masking_.empty(); }
  const std::optional<Rectangle>& scrollRect() const { return scrollRect_; }
  void setScrollRect(std::optional<Rectangle> r);
  const FilterList& filters() const { return filters_; }
  void setFilters(FilterList f);
  bool cacheAsBitmap() const { return cacheAsBitmap_; }
  void setCacheAsBitmap(bool v) { cacheAsBitmap_ = v; }
  const ColorTransform& colorTransform() const { return colorTransform_; }
  void setColorTransform(const ColorTransform& ct);

  DisplayObjectContainer* parent() const { return parent_; }
  // The stage when the object is on the display list, else nullptr.
  Stage* stage() const;
  // Topmost ancestor (itself when it has no parent).
  DisplayObject* root();

  // Local matrix: scale, rotation, translation.
  const Matrix& matrix() const;
  void setMatrix(const Matrix& m);
  // Local to the top of the tree (the stage when on it).
  Matrix concatenatedMatrix() const;
  ColorTransform concatenatedColorTransform() const;

  Point localToGlobal(const Point& p) const;
  Point globalToLocal(const Point& p) const;
  // Bounds in another object's coordinate space (nullptr or self: own space).
  Rectangle getBounds(const DisplayObject* targetSpace) const;
  // As getBounds, without stroke widths (the same here: strokes included).
  Rectangle getRect(const DisplayObject* targetSpace) const { return getBounds(targetSpace); }
  // Bounds of what this object and its children draw, in its own space.
  virtual Rectangle localBounds() const;
  // Against the stage point; shapeFlag tests the drawn shape instead of the bounds.
  bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
  // Whether the drawn shape covers a point in local coordinates (children included).
  virtual bool hitTestLocal(const Point& local) const;

  // Bubbles and captures along the parent chain.
  bool dispatchEvent(Event& event) override;
  using EventDispatcher::dispatchEvent;
  bool willTrigger(const std::string& type) const override;

  // Revision: bumped on every change that alters drawing, here or below.
  uint64_t revision() const { return revision_; }
  // Marks this object's own appearance as changed (and bumps the revisions
  // of its ancestors).
  void invalidate();
  // The stage area this object and its children painted when the stage last
  // took its changes (empty for hidden objects; for a mask, the area it
  // cuts). Only meaningful for objects on a stage.
  const Rectangle& drawnArea() const { return drawnArea_; }

  // Draws own content (children are drawn by the renderer). The context's
  // cairo matrix is already this object's world matrix.
  virtual void renderContent(RenderContext& ctx);
  // Whether the renderer should treat this node as a container.
  virtual bool isContainer() const { return false; }
  virtual bool isInteractive() const { return false; }
  // The text a diagnostic dump shows for this object (text fields), or nullptr.
  virtual const std::string* diagnosticText() const { return nullptr; }

  // Removes the object from its parent, keeping it alive until the end of
  // the frame, so that an object may take itself down from its own handler.
  void removeFromParentLater();

 protected:
  // Own content only, local space.
  virtual Rectangle contentBounds() const { return {}; }
  virtual bool hitTestContent(const Point& /*local*/) const { return false; }

 private:
  friend class DisplayObjectContainer;
  friend class Stage;
  friend class RegionWalk;
  void setParent(DisplayObjectContainer* p) { parent_ = p; }
  void stopMasking(DisplayObject* masked);
  // Bumps the revisions without flagging this object: something below it
  // changed (a child went away), not its own look.
  void touch();

  std::string name_;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  mutable Matrix matrix_;
  mutable bool matrixDirty_ = false;
  WeakRef<DisplayObject> mask_;
  // The objects this one masks (they must be drawn again when it goes).
  std::vector<DisplayObject*> masking_;
  std::optional<Rectangle> scrollRect_;
  FilterList filters_;
  bool cacheAsBitmap_ = false;
  ColorTransform colorTransform_;
  DisplayObjectContainer* parent_ = nullptr;
  uint64_t revision_ = 1;
  // Change tracking for redrawing by regions: whether the own look changed
  // since the stage's last walk (a new object has), the revision seen then,
  // the area painted then, and where children taken away had painted.
  bool appearanceChanged_ = true;
  uint64_t walkedRevision_ = 0;
  Rectangle drawnArea_;
  std::vector<Rectangle> vacated_;
};

}  // namespace platform
