#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform {

// A sprite with a timeline. Clips are built in code: a number of frames,
// labels on some of them, children that are on the list only during a range
// of frames, and frame scripts run on entering a frame. A playing clip moves
// one frame per rendered frame and wraps from the last frame to the first.
class MovieClip : public Sprite {
 public:
  explicit MovieClip(int totalFrames = 1);
  ~MovieClip() override;
  const char* className() const override { return "MovieClip"; }

  int currentFrame() const { return current_; }
  int totalFrames() const { return total_; }
  void setTotalFrames(int n);
  // The label of the current frame or, failing that, of the nearest labelled
  // frame before it ("" when none).
  std::string currentLabel() const;
  // The label of exactly the current frame, "" when it has none.
  std::string currentFrameLabel() const;
  void addFrameLabel(int frame, const std::string& label);
  // 0 when the label is unknown.
  int frameOfLabel(const std::string& label) const;
  const std::map<int, std::string>& labels() const { return labels_; }

  bool isPlaying() const { return playing_; }
  void play();
  void stop();
  // Frames outside 1..totalFrames are clamped; an unknown label does nothing.
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void nextFrame();
  void prevFrame();

  // fn runs in the frame-script phase after the clip entered the frame;
  // nullptr removes the script.
  void addFrameScript(int frame, std::function<void()> fn);
  // Called at once on every frame change, before scripts: for code-built
  // clips that pose their children per frame.
  void setFrameHandler(std::function<void(int)> fn) { frameHandler_ = std::move(fn); }

  // A child that is on the display list only on frames from..to.
  template <class T>
  T* addChildOnFrames(std::unique_ptr<T> child, int from, int to) {
    T* raw = child.get();
    addFrameChild(std::unique_ptr<DisplayObject>(std::move(child)), from, to);
    return raw;
  }

 private:
  void addFrameChild(std::unique_ptr<DisplayObject> child, int from, int to);
  void enterFrame(int frame);
  void syncFrameChildren();
  void ensureStepping();

  struct FrameChild {
    DisplayObject* ptr;
    std::unique_ptr<DisplayObject> held;  // set while the child is off the list
    int from, to;
  };
  int current_ = 1;
  int total_ = 1;
  bool playing_ = true;
  bool stepping_ = false;
  std::map<int, std::string> labels_;
  std::map<int, std::function<void()>> scripts_;
  std::function<void(int)> frameHandler_;
  std::vector<FrameChild> frameChildren_;
};

}  // namespace platform
