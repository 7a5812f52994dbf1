#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Trackable.h"
#include "platform/display/Geom.h"

typedef struct _cairo_surface cairo_surface_t;

namespace platform {

class DisplayObject;
class BitmapFilter;

// A picture in memory: 32-bit pixels, transparent or opaque. Stored
// premultiplied (as the runtime did), so getPixel32 of a half-transparent
// pixel may differ in the last bit from what setPixel32 wrote; a fully
// transparent pixel reads back as 0. Colours in the interface are
// unpremultiplied 0xAARRGGBB. An opaque picture ignores the alpha of what is
// written into it and reads back alpha 0xFF everywhere.
// Rectangles and points are taken in whole pixels (rounded down) and
// clipped to the pictures involved.
// Shared through std::shared_ptr: pictures handed out by caches are shared
// and never freed by their users.
class BitmapData : public Trackable {
 public:
  // Width and height are clamped to 1..8191 (a larger request is an error
  // logged once and gives a 1x1 picture, never a huge allocation).
  BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);
  ~BitmapData() override;
  BitmapData(const BitmapData&) = delete;
  BitmapData& operator=(const BitmapData&) = delete;

  static std::shared_ptr<BitmapData> create(int width, int height, bool transparent = true,
                                            uint32_t fillColor = 0xFFFFFFFF) {
    return std::make_shared<BitmapData>(width, height, transparent, fillColor);
  }
  // PNG or JPEG bytes; nullptr when they are neither or are damaged.
  static std::shared_ptr<BitmapData> decode(const std::string& bytes);
  // Takes over a cairo image surface (ARGB32 or RGB24).
  static std::shared_ptr<BitmapData> fromSurface(cairo_surface_t* surface);

  int width() const { return width_; }
  int height() const { return height_; }
  bool transparent() const { return transparent_; }
  Rectangle rect() const { return {0, 0, double(width_), double(height_)}; }

  uint32_t getPixel32(int x, int y) const;
  uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xffffff; }
  void setPixel32(int x, int y, uint32_t argb);
  void setPixel(int x, int y, uint32_t rgb) { setPixel32(x, y, 0xff000000u | rgb); }
  void fillRect(const Rectangle& r, uint32_t argb);
  // Row by row, unpremultiplied ARGB, clipped to the picture.
  std::vector<uint32_t> getPixels(const Rectangle& r) const;
  // Writes as many pixels as the vector holds (row by row into r).
  void setPixels(const Rectangle& r, const std::vector<uint32_t>& pixels);

  // Renders a display object (ignoring its own position, scale, rotation and
  // visibility) through the matrix into this picture, over what is there.
  // The clip is in this picture's pixels. Smoothing applies to drawing a
  // BitmapData; display objects keep their own smoothing.
  void draw(DisplayObject& source, const Matrix* matrix = nullptr, const ColorTransform* colour = nullptr,
            const std::optional<Rectangle>& clip = std::nullopt, bool smoothing = false);
  void draw(const BitmapData& source, const Matrix* matrix = nullptr, const ColorTransform* colour = nullptr,
            const std::optional<Rectangle>& clip = std::nullopt, bool smoothing = false);
  // Copies a rectangle. Without mergeAlpha the source's pixels, alpha
  // included, replace the destination's (into an opaque picture: their
  // colour); with mergeAlpha the source is blended over. The alpha bitmap,
  // when given, scales the source's alpha by its own alpha at alphaPoint +
  // (offset within sourceRect); pixels without a counterpart in it are left
  // alone. The source may be this picture, overlapping or not.
  void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& dest,
                  const BitmapData* alphaBitmap = nullptr, const Point& alphaPoint = {}, bool mergeAlpha = false);
  // Runs the filter over sourceRect of source (at one pixel per unit; what
  // lies outside the rectangle counts as transparent) and writes the result,
  // of the rectangle's size, at dest, replacing what is there.
  void applyFilter(const BitmapData& source, const Rectangle& sourceRect, const Point& dest,
                   const BitmapFilter& filter);
  // Applies the colour transform to the unpremultiplied pixels of r.
  void colorTransform(const Rectangle& r, const ColorTransform& ct);
  // Of a disposed picture: a disposed picture.
  std::shared_ptr<BitmapData> clone() const;
  // Frees the pixels; the picture is 0x0 afterwards and draws nothing; every
  // further call is harmless (reads give 0, writes do nothing).
  void dispose();
  bool disposed() const { return surface_ == nullptr; }

  // PNG bytes of the picture (empty when disposed).
  std::string encodePng() const;
  // JPEG bytes at that quality (1 to 100); transparent parts come out as
  // over black. Empty for a disposed or empty picture.
  std::string encodeJpeg(int quality = 85) const;

  cairo_surface_t* surface() const { return surface_; }
  // Bumped on every change of the pixels.
  uint64_t revision() const { return revision_; }
  // Display objects that show this picture and must redraw when it changes.
  void addUser(DisplayObject* user);
  void removeUser(DisplayObject* user);
  // Call after writing into surface() directly.
  void markChanged();

 private:
  cairo_surface_t* surface_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool transparent_ = true;
  uint64_t revision_ = 1;
  std::vector<WeakRef<DisplayObject>> users_;
};

}  // namespace platform
