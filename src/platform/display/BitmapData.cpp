#include "platform/display/BitmapData.h"

#include <cairo.h>

#include <cstring>

#include "platform/core/Log.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Filters.h"
#include "platform/display/ImageCodec.h"
#include "platform/display/RenderContext.h"
#include "platform/display/Renderer.h"

namespace platform {

namespace {
constexpr int kMaxSide = 8191;

inline uint32_t premultiply(uint32_t argb) {
  uint32_t a = argb >> 24;
  if (a == 255) return argb;
  if (a == 0) return 0;
  uint32_t r = ((argb >> 16) & 0xff) * a / 255, g = ((argb >> 8) & 0xff) * a / 255, b = (argb & 0xff) * a / 255;
  return (a << 24) | (r << 16) | (g << 8) | b;
}

inline uint32_t unpremultiply(uint32_t p) {
  uint32_t a = p >> 24;
  if (a == 255) return p;
  if (a == 0) return 0;
  uint32_t r = std::min<uint32_t>(255, (((p >> 16) & 0xff) * 255 + a / 2) / a);
  uint32_t g = std::min<uint32_t>(255, (((p >> 8) & 0xff) * 255 + a / 2) / a);
  uint32_t b = std::min<uint32_t>(255, ((p & 0xff) * 255 + a / 2) / a);
  return (a << 24) | (r << 16) | (g << 8) | b;
}

cairo_status_t writeToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}
}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor) : transparent_(transparent) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    Log::error("bitmap", "picture size " + std::to_string(width) + "x" + std::to_string(height) + " refused");
    width = height = 1;
  }
  width_ = width;
  height_ = height;
  surface_ = cairo_image_surface_create(transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height);
  fillRect(rect(), fillColor);
}

BitmapData::~BitmapData() {
  if (surface_) cairo_surface_destroy(surface_);
}

std::shared_ptr<BitmapData> BitmapData::fromSurface(cairo_surface_t* s) {
  if (!s || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS || cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE) {
    if (s) cairo_surface_destroy(s);
    return nullptr;
  }
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  cairo_format_t f = cairo_image_surface_get_format(s);
  if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide || (f != CAIRO_FORMAT_ARGB32 && f != CAIRO_FORMAT_RGB24)) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  auto bd = std::make_shared<BitmapData>(1, 1, f == CAIRO_FORMAT_ARGB32, 0);
  cairo_surface_destroy(bd->surface_);
  bd->surface_ = s;
  bd->width_ = w;
  bd->height_ = h;
  return bd;
}

std::shared_ptr<BitmapData> BitmapData::decode(const std::string& bytes) { return decodeImage(bytes); }

uint32_t BitmapData::getPixel32(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  cairo_surface_flush(surface_);
  const uint8_t* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
  uint32_t p;
  std::memcpy(&p, row + x * 4, 4);
  if (!transparent_) return 0xff000000u | (p & 0xffffff);
  return unpremultiply(p);
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  cairo_surface_flush(surface_);
  uint8_t* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
  uint32_t p = transparent_ ? premultiply(argb) : (0xff000000u | argb);
  std::memcpy(row + x * 4, &p, 4);
  cairo_surface_mark_dirty(surface_);
  markChanged();
}

void BitmapData::fillRect(const Rectangle& r, uint32_t argb) {
  if (!surface_) return;
  Rectangle c = r.intersection(rect());
  if (c.isEmpty()) return;
  cairo_t* cr = cairo_create(surface_);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  uint32_t a = transparent_ ? (argb >> 24) : 255;
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xff) / 255.0, ((argb >> 8) & 0xff) / 255.0, (argb & 0xff) / 255.0,
                        a / 255.0);
  cairo_rectangle(cr, std::floor(c.x), std::floor(c.y), std::ceil(c.width), std::ceil(c.height));
  cairo_fill(cr);
  cairo_destroy(cr);
  markChanged();
}

std::vector<uint32_t> BitmapData::getPixels(const Rectangle& r) const {
  std::vector<uint32_t> out;
  Rectangle c = r.intersection(rect());
  if (c.isEmpty()) return out;
  int x0 = int(c.x), y0 = int(c.y), x1 = int(std::ceil(c.right())), y1 = int(std::ceil(c.bottom()));
  out.reserve(size_t(x1 - x0) * size_t(y1 - y0));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) out.push_back(getPixel32(x, y));
  return out;
}

void BitmapData::setPixels(const Rectangle& r, const std::vector<uint32_t>& pixels) {
  Rectangle c = r.intersection(rect());
  if (c.isEmpty() || !surface_) return;
  int x0 = int(c.x), y0 = int(c.y), x1 = int(std::ceil(c.right())), y1 = int(std::ceil(c.bottom()));
  cairo_surface_flush(surface_);
  uint8_t* data = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  size_t i = 0;
  for (int y = y0; y < y1 && i < pixels.size(); ++y)
    for (int x = x0; x < x1 && i < pixels.size(); ++x, ++i) {
      uint32_t p = transparent_ ? premultiply(pixels[i]) : (0xff000000u | pixels[i]);
      std::memcpy(data + y * stride + x * 4, &p, 4);
    }
  cairo_surface_mark_dirty(surface_);
  markChanged();
}

void BitmapData::draw(DisplayObject& source, const Matrix* matrix, const ColorTransform* colour,
                      const std::optional<Rectangle>& clip, bool smoothing) {
  if (!surface_) return;
  (void)smoothing;
  cairo_t* cr = cairo_create(surface_);
  if (clip) {
    cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
    cairo_clip(cr);
  }
  Renderer::renderRoot(cr, source, matrix ? *matrix : Matrix{}, colour ? *colour : ColorTransform{});
  cairo_destroy(cr);
  cairo_surface_flush(surface_);
  markChanged();
}

void BitmapData::draw(const BitmapData& source, const Matrix* matrix, const ColorTransform* colour,
                      const std::optional<Rectangle>& clip, bool smoothing) {
  if (!surface_ || !source.surface_) return;
  cairo_t* cr = cairo_create(surface_);
  if (clip) {
    cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
    cairo_clip(cr);
  }
  if (matrix) {
    cairo_matrix_t m{matrix->a, matrix->b, matrix->c, matrix->d, matrix->tx, matrix->ty};
    cairo_set_matrix(cr, &m);
  }
  RenderContext ctx;
  ctx.cr = cr;
  ctx.colour = colour ? *colour : ColorTransform{};
  ctx.paintSurface(source.surface_, 0, 0, smoothing);
  cairo_destroy(cr);
  cairo_surface_flush(surface_);
  markChanged();
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& dest,
                            const BitmapData* alphaBitmap, const Point& alphaPoint, bool mergeAlpha) {
  if (!surface_ || !source.surface_) return;
  int sx = int(std::floor(sourceRect.x)), sy = int(std::floor(sourceRect.y));
  int w = int(sourceRect.width), h = int(sourceRect.height);
  int dx = int(std::floor(dest.x)), dy = int(std::floor(dest.y));
  // Clip against the source and the destination.
  if (sx < 0) { dx -= sx; w += sx; sx = 0; }
  if (sy < 0) { dy -= sy; h += sy; sy = 0; }
  if (dx < 0) { sx -= dx; w += dx; dx = 0; }
  if (dy < 0) { sy -= dy; h += dy; dy = 0; }
  w = std::min({w, source.width_ - sx, width_ - dx});
  h = std::min({h, source.height_ - sy, height_ - dy});
  if (w <= 0 || h <= 0) return;
  cairo_t* cr = cairo_create(surface_);
  cairo_rectangle(cr, dx, dy, w, h);
  cairo_clip(cr);
  // An opaque source or an opaque destination never merges.
  bool merge = mergeAlpha && source.transparent_ && transparent_;
  if (!merge) {
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  }
  cairo_set_source_surface(cr, source.surface_, dx - sx, dy - sy);
  if (alphaBitmap && alphaBitmap->surface_) {
    cairo_pattern_t* src = cairo_get_source(cr);
    cairo_pattern_reference(src);
    cairo_push_group(cr);
    cairo_set_source(cr, src);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_pattern_destroy(src);
    cairo_mask_surface(cr, alphaBitmap->surface_, dx - alphaPoint.x + 0 * sx, dy - alphaPoint.y);
  } else {
    cairo_paint(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface_);
  markChanged();
}

void BitmapData::applyFilter(const BitmapData& source, const Rectangle& sourceRect, const Point& dest,
                             const BitmapFilter& filter) {
  if (!surface_ || !source.surface_) return;
  auto tmp = BitmapData::create(std::max(1, int(sourceRect.width)), std::max(1, int(sourceRect.height)), true, 0);
  tmp->copyPixels(source, sourceRect, {0, 0});
  filter.apply(tmp->surface_, 1.0);
  cairo_surface_mark_dirty(tmp->surface_);
  copyPixels(*tmp, tmp->rect(), dest);
}

void BitmapData::colorTransform(const Rectangle& r, const ColorTransform& ct) {
  Rectangle c = r.intersection(rect());
  if (c.isEmpty()) return;
  auto px = getPixels(c);
  for (auto& p : px) p = ct.apply(p);
  setPixels(c, px);
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
  auto out = std::make_shared<BitmapData>(std::max(1, width_), std::max(1, height_), transparent_, 0);
  if (surface_) out->copyPixels(*this, rect(), {0, 0});
  return out;
}

void BitmapData::dispose() {
  if (!surface_) return;
  cairo_surface_destroy(surface_);
  surface_ = nullptr;
  width_ = height_ = 0;
  markChanged();
}

std::string BitmapData::encodePng() const {
  std::string out;
  if (!surface_) return out;
  cairo_surface_write_to_png_stream(surface_, writeToString, &out);
  return out;
}

void BitmapData::addUser(DisplayObject* user) {
  users_.erase(std::remove_if(users_.begin(), users_.end(), [](auto& w) { return w.expired(); }), users_.end());
  users_.emplace_back(user);
}

void BitmapData::removeUser(DisplayObject* user) {
  users_.erase(std::remove_if(users_.begin(), users_.end(),
                              [&](auto& w) { return w.expired() || w.get() == user; }),
               users_.end());
}

void BitmapData::markChanged() {
  ++revision_;
  for (auto& w : users_)
    if (DisplayObject* d = w.get()) d->invalidate();
}

}  // namespace platform
