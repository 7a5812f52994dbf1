#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/StageCanvas.h"

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;

namespace platform {

class InteractiveObject;

// How the 960 by 640 logical stage sits in a window of another size.
struct StageFit {
  double scale = 1;
  double offsetX = 0;
  double offsetY = 0;
  // Device pixel to stage point.
  Point windowToStage(double px, double py) const { return {(px - offsetX) / scale, (py - offsetY) / scale}; }
  Point stageToWindow(double sx, double sy) const { return {sx * scale + offsetX, sy * scale + offsetY}; }
};

// The root of the display list: a fixed logical area scaled to fit the
// window. It turns window input into mouse and keyboard events on the
// topmost object under the pointer, and draws the list when anything changed.
class Stage : public DisplayObjectContainer {
 public:
  static constexpr int kWidth = 960;
  static constexpr int kHeight = 640;

  Stage(int stageWidth = kWidth, int stageHeight = kHeight);
  ~Stage() override;
  const char* className() const override { return "Stage"; }

  int stageWidth() const { return stageWidth_; }
  int stageHeight() const { return stageHeight_; }

  // Scale modes: "showAll" (uniform fit with bars; the default), "noScale",
  // "exactFit". Alignment: any of 'T', 'B', 'L', 'R' ("" centres), applied
  // to the bars.
  const std::string& scaleMode() const { return scaleMode_; }
  void setScaleMode(const std::string& m);
  const std::string& align() const { return align_; }
  void setAlign(const std::string& a);
  // "low", "medium", "high", "best".
  const std::string& quality() const { return quality_; }
  void setQuality(const std::string& q) { quality_ = q; }
  double frameRate() const;
  void setFrameRate(double fps);

  // The area the stage is fitted into (the window, or the device's screen).
  // A change is announced with a "resize" event on the stage.
  void setWindowSize(int width, int height);
  int windowWidth() const { return windowWidth_; }
  int windowHeight() const { return windowHeight_; }
  StageFit fit() const { return computeFit(windowWidth_, windowHeight_); }
  StageFit computeFit(int windowWidth, int windowHeight) const;

  // A layer kept above everything else on the stage, for overlays. It takes
  // no taps itself, and it is drawn over the whole window, bars included.
  Sprite* overlay() const { return overlay_; }

  InteractiveObject* focus() const { return focus_.get(); }
  void setFocus(InteractiveObject* obj);

  // The object that would receive a mouse event at this stage point (the
  // stage itself when nothing else takes it).
  InteractiveObject* hitTarget(double stageX, double stageY);
  // Mouse input in stage coordinates.
  void mouseDown(double stageX, double stageY);
  void mouseUp(double stageX, double stageY);
  void mouseMove(double stageX, double stageY);
  // A wheel turn in notches (positive y away from the user, positive x to
  // the right; a touchpad's smooth scroll in parts of one): the mouseWheel
  // event to the object under the pointer, then the list or map there
  // scrolls (WheelScroll). Nothing is pressed.
  void mouseWheel(double stageX, double stageY, double notchesY, double notchesX = 0);
  double mouseX() const { return mouseX_; }
  double mouseY() const { return mouseY_; }
  bool mouseIsDown() const { return mouseDown_; }
  // Keyboard input: to the focused object, else the stage.
  void keyDown(uint32_t keyCode, uint32_t charCode = 0);
  void keyUp(uint32_t keyCode, uint32_t charCode = 0);
  void textInput(const std::string& text);

  // Whether anything changed since the last renderTo.
  bool needsRender() const { return revision() != renderedRevision_ || renderedFit_ != fitKey(); }
  // Draws the whole stage with the window fit into an ARGB32 image surface
  // of the window's size (bars black).
  void renderTo(cairo_surface_t* target);
  // Draws the whole 960 by 640 stage area at scale 1.
  void renderStageArea(cairo_surface_t* target);

  // Brings a canvas up to date: draws again, clipped, only the regions that
  // changed since the frame it holds (merged where they overlap or lie
  // close), or everything when those cover most of the stage, when its size
  // or the placement changed, or when it holds no frame. A frame in which
  // nothing changed draws nothing. The window and the screenshots draw this
  // way; the result is always what a whole redraw would draw.
  void draw(StageCanvas& canvas);
  // Whether anything changed since the frame the canvas holds.
  bool hasChanges(const StageCanvas& canvas) const;
  // PNG of the stage area, drawn like a frame of a window of the stage's
  // size (only what changed since the last one); false on failure.
  bool writePng(const std::string& path);
  // Times the stage was drawn, wholly or in part.
  uint64_t renders() const { return renders_; }

 protected:
  void childrenChanged() override;

 private:
  InteractiveObject* dispatchMouse(const char* type, double sx, double sy, InteractiveObject* target);
  void updateOver(InteractiveObject* target, double sx, double sy);
  std::string fitKey() const { return fitKeyFor(windowWidth_, windowHeight_); }
  std::string fitKeyFor(int width, int height) const;
  // Walks the display list for what changed since the last walk.
  void takeChanges();
  // Draws the stage placed by the fit into cr: everything (region null) or
  // only the pixels of one region.
  void paintArea(cairo_t* cr, const StageFit& fit, const PixelRect* region);
  // Draws one region of a canvas, leaving every pixel outside it as it was.
  void paintRegion(cairo_t* cr, const StageFit& fit, const PixelRect& region, StageCanvas& canvas);

  int stageWidth_, stageHeight_;
  int windowWidth_, windowHeight_;
  std::string scaleMode_ = "showAll";
  std::string align_;
  std::string quality_ = "high";
  Sprite* overlay_ = nullptr;
  bool keepingOverlay_ = false;
  WeakRef<InteractiveObject> focus_;
  WeakRef<InteractiveObject> over_;
  WeakRef<InteractiveObject> downTarget_;
  double mouseX_ = 0, mouseY_ = 0;
  bool mouseDown_ = false;
  uint64_t renderedRevision_ = 0;
  std::string renderedFit_;
  uint64_t renders_ = 0;
  // What the last walks found, newest last, so that canvases a few frames
  // behind (a screenshot between window frames) catch up by regions too.
  struct Changes {
    uint64_t walk;
    std::vector<Rectangle> areas;
    bool everything;
  };
  std::deque<Changes> changes_;
  uint64_t walks_ = 0;
  std::unique_ptr<StageCanvas> screenshot_;
};

}  // namespace platform
