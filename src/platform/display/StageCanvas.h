#pragma once
#include <cstdint>
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace platform {

// A rectangle of whole pixels.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  int right() const { return x + width; }
  int bottom() const { return y + height; }
  long long area() const { return static_cast<long long>(width) * height; }
  bool operator==(const PixelRect& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
};

// A picture of the stage kept from one frame to the next: the stage draws
// into it only what changed since the frame it holds (Stage::draw), and says
// which rectangles it drew, so that a window uploads only those. The stage
// sits in it as it would in a window of the canvas's size.
class StageCanvas {
 public:
  // opaque: an RGB picture (screenshots); else ARGB (a window's texture).
  StageCanvas(int width, int height, bool opaque = false);
  ~StageCanvas();
  StageCanvas(const StageCanvas&) = delete;
  StageCanvas& operator=(const StageCanvas&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  cairo_surface_t* surface() const { return surface_; }
  // What the last draw changed, in pixels of the canvas; empty when it drew
  // nothing.
  const std::vector<PixelRect>& drawn() const { return drawn_; }
  // Whether the last draw drew the whole canvas.
  bool drewEverything() const { return drewEverything_; }
  // Forgets the frame held: the next draw draws everything (for a canvas
  // whose pixels were written by someone else).
  void discard() { frame_ = 0; }

 private:
  friend class Stage;
  int width_, height_;
  cairo_surface_t* surface_ = nullptr;
  // The stage's walk whose changes the pixels show (0: none yet), and the
  // placement they were drawn with.
  uint64_t frame_ = 0;
  std::string fitKey_;
  std::vector<PixelRect> drawn_;
  bool drewEverything_ = false;
};

}  // namespace platform
