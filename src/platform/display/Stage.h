#pragma once
#include <string>

#include "platform/display/Sprite.h"

typedef struct _cairo_surface cairo_surface_t;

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
  void mouseWheel(double stageX, double stageY, int delta);
  double mouseX() const { return mouseX_; }
  double mouseY() const { return mouseY_; }
  bool mouseIsDown() const { return mouseDown_; }
  // Keyboard input: to the focused object, else the stage.
  void keyDown(uint32_t keyCode, uint32_t charCode = 0);
  void keyUp(uint32_t keyCode, uint32_t charCode = 0);
  void textInput(const std::string& text);

  // Whether anything changed since the last render.
  bool needsRender() const { return revision() != renderedRevision_ || renderedFit_ != fitKey(); }
  // Draws the stage with the window fit into an ARGB32 image surface of the
  // window's size (bars black).
  void renderTo(cairo_surface_t* target);
  // Draws the 960 by 640 stage area at scale 1 (headless screenshots).
  void renderStageArea(cairo_surface_t* target);
  // PNG of the stage area; empty on failure.
  bool writePng(const std::string& path);
  uint64_t renders() const { return renders_; }

 protected:
  void childrenChanged() override;

 private:
  InteractiveObject* dispatchMouse(const char* type, double sx, double sy, InteractiveObject* target);
  void updateOver(InteractiveObject* target, double sx, double sy);
  std::string fitKey() const;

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
};

}  // namespace platform
