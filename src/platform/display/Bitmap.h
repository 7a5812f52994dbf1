/*
 * A display object that shows one shared picture, which may be null. Whatever changes the look
 * goes through a setter, so that the redraw request and the picture's list of users keep step with
 * the fields.
 */
#pragma once
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace platform {

// Shows a BitmapData. Not a mouse target of its own; hit tests use its rectangle.
class Bitmap : public DisplayObject {
 public:
  enum class PixelSnapping { Never, Always, Auto };

  explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, PixelSnapping snapping = PixelSnapping::Auto,
                  bool smoothing = false);
  ~Bitmap() override;
  const char* className() const override { return "Bitmap"; }

  const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
  void setBitmapData(std::shared_ptr<BitmapData> data);
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool v);
  PixelSnapping pixelSnapping() const { return snapping_; }
  void setPixelSnapping(PixelSnapping s);

  void renderContent(RenderContext& ctx) override;

 protected:
  Rectangle contentBounds() const override;
  bool hitTestContent(const Point& local) const override;

 private:
  // Shared with every other holder of the picture, so a dispose() made elsewhere empties this
  // object too.
  std::shared_ptr<BitmapData> data_;
  PixelSnapping snapping_;
  bool smoothing_;
};

}  // namespace platform
