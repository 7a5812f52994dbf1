/*
 * Keeps a picture in a cairo image surface and changes it either by writing its rows directly or
 * by drawing through a cairo context. Direct access flushes the surface first and marks it dirty
 * after writing, so that cairo and the raw memory agree. Changes end in markChanged, which bumps
 * the revision and invalidates the display objects registered as users. A null surface_ stands for
 * a disposed picture, with width and height 0, and the pixel methods test for it before touching
 * memory. Stored pixels are premultiplied, while colours passed in and out are not.
 */
#include "platform/display/BitmapData.h"

#include <cairo.h>

#include <cmath>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Filters.h"
#include "platform/display/ImageCodec.h"
#include "platform/display/PixelMath.h"
#include "platform/display/RenderContext.h"
#include "platform/display/Renderer.h"

namespace platform {

namespace {
constexpr int kMaxSide = 8191;

using pixel::div255;
using pixel::over;
using pixel::premultiply;
using pixel::scalePixel;
using pixel::unpremultiply;

// A coordinate in whole pixels: rounded down, NaN as 0, far values held
// where they cannot overflow.
inline int64_t whole(double v) {
  if (!(v == v)) return 0;
  // The clamp comes before the cast because converting a double beyond the integer's range is
  // undefined.
  return int64_t(std::floor(std::clamp(v, -1e9, 1e9)));
}

// Half-open: x1 and y1 are one past the last pixel, so x1 - x0 is the width.
struct Span {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// The pixels of r inside a picture of w x h.
Span clipped(const Rectangle& r, int w, int h) {
  // Position and width are rounded down separately. An x of -2.5 with width 5 gives -3 to 2, which
  // is cut to columns 0 to 2 (2 excluded). A negative width counts as 0 and leaves an empty span.
  int64_t x0 = whole(r.x), y0 = whole(r.y);
  int64_t x1 = x0 + std::max<int64_t>(0, whole(r.width)), y1 = y0 + std::max<int64_t>(0, whole(r.height));
  Span s;
  s.x0 = int(std::clamp<int64_t>(x0, 0, w));
  s.y0 = int(std::clamp<int64_t>(y0, 0, h));
  s.x1 = int(std::clamp<int64_t>(x1, 0, w));
  s.y1 = int(std::clamp<int64_t>(y1, 0, h));
  return s;
}

// The stride is in bytes and may be larger than the width times 4, so rows are reached through it
// and never by counting pixels. The surface must not be null.
uint32_t* rowOf(cairo_surface_t* s, int y) {
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) +
                                     ptrdiff_t(y) * cairo_image_surface_get_stride(s));
}

// Cairo hands over the PNG in pieces, so each call appends to the string behind closure.
cairo_status_t writeToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}
}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor) : transparent_(transparent) {
  // One side out of range resets both: 9000x10 becomes 1x1, not 8191x10.
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    Log::error("bitmap", "picture size " + std::to_string(width) + "x" + std::to_string(height) + " refused");
    width = height = 1;
  }
  width_ = width;
  height_ = height;
  surface_ = cairo_image_surface_create(transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height);
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    // Out of memory: the picture behaves as a disposed one.
    Log::error("bitmap", "no memory for a picture of " + std::to_string(width) + "x" + std::to_string(height));
    // On failure cairo returns an error surface, not null. It is released and replaced by null,
    // since the other methods recognise an unusable picture by that alone.
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    width_ = height_ = 0;
    return;
  }
  fillRect(rect(), fillColor);
}

BitmapData::~BitmapData() {
  if (surface_) cairo_surface_destroy(surface_);
}

// Ownership passes on every path: a surface that is turned away is destroyed here, so the caller
// must not release it after the call, whatever is returned.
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
  // The 1x1 picture supplies the object and its transparency flag; its own surface is released
  // before the given one takes its place.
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
  uint32_t p = rowOf(surface_, y)[x];
  // The top byte of an opaque picture's pixel is not kept.
  if (!transparent_) return 0xff000000u | p;
  return unpremultiply(p);
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  cairo_surface_flush(surface_);
  // Writing 0x80FF0000 stores 0x80800000 in a transparent picture and 0xFFFF0000 in an opaque one.
  rowOf(surface_, y)[x] = transparent_ ? premultiply(argb) : (0xff000000u | argb);
  cairo_surface_mark_dirty(surface_);
  markChanged();
}

void BitmapData::fillRect(const Rectangle& r, uint32_t argb) {
  if (!surface_) return;
  Span s = clipped(r, width_, height_);
  if (s.empty()) return;
  cairo_surface_flush(surface_);
  uint32_t p = transparent_ ? premultiply(argb) : (0xff000000u | argb);
  for (int y = s.y0; y < s.y1; ++y) std::fill(rowOf(surface_, y) + s.x0, rowOf(surface_, y) + s.x1, p);
  cairo_surface_mark_dirty(surface_);
  markChanged();
}

std::vector<uint32_t> BitmapData::getPixels(const Rectangle& r) const {
  std::vector<uint32_t> out;
  if (!surface_) return out;
  Span s = clipped(r, width_, height_);
  if (s.empty()) return out;
  out.reserve(size_t(s.x1 - s.x0) * size_t(s.y1 - s.y0));
  for (int y = s.y0; y < s.y1; ++y)
    for (int x = s.x0; x < s.x1; ++x) out.push_back(getPixel32(x, y));
  return out;
}

// Takes pixels in the order getPixels gives them, row by row over the clipped rectangle: with r at
// x -1 and 3 wide, each row uses two. Users are invalidated once for the whole block, where a loop
// over setPixel32 would do it for each pixel.
void BitmapData::setPixels(const Rectangle& r, const std::vector<uint32_t>& pixels) {
  if (!surface_) return;
  Span s = clipped(r, width_, height_);
  if (s.empty()) return;
  cairo_surface_flush(surface_);
  size_t i = 0;
  for (int y = s.y0; y < s.y1 && i < pixels.size(); ++y) {
    uint32_t* row = rowOf(surface_, y);
    for (int x = s.x0; x < s.x1 && i < pixels.size(); ++x, ++i)
      row[x] = transparent_ ? premultiply(pixels[i]) : (0xff000000u | pixels[i]);
  }
  cairo_surface_mark_dirty(surface_);
  markChanged();
}

void BitmapData::draw(DisplayObject& source, const Matrix* matrix, const ColorTransform* colour,
                      const std::optional<Rectangle>& clip, bool) {
  if (!surface_) return;
  cairo_t* cr = cairo_create(surface_);
  // The clip is set before any matrix is applied, which keeps it in this picture's own pixels.
  if (clip) {
    cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
    cairo_clip(cr);
  }
  // When the picture shows somewhere in what is drawn, that part reads the
  // picture while it is written: draw into a group first.
  bool readsItself = false;
  // Climbs from each object showing this picture through its parents. If source is that object or
  // one of its ancestors, drawing source will also read this picture.
  for (auto& w : users_)
    for (const DisplayObject* n = w.get(); n && !readsItself; n = n->parent()) readsItself = n == &source;
  if (readsItself) cairo_push_group(cr);
  Renderer::renderRoot(cr, source, matrix ? *matrix : Matrix{}, colour ? *colour : ColorTransform{});
  if (readsItself) {
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
  }
  cairo_destroy(cr);
  // Finishes cairo's pending drawing, so that code reading the rows directly sees it.
  cairo_surface_flush(surface_);
  markChanged();
}

void BitmapData::draw(const BitmapData& source, const Matrix* matrix, const ColorTransform* colour,
                      const std::optional<Rectangle>& clip, bool smoothing) {
  if (!surface_ || !source.surface_) return;
  // Drawing a picture into itself reads a copy.
  if (&source == this) {
    auto copy = clone();
    draw(*copy, matrix, colour, clip, smoothing);
    return;
  }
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
  // A matrix that cannot be inverted, such as one with scale 0, puts the context into an error
  // state, and then nothing is painted.
  if (cairo_status(cr) == CAIRO_STATUS_SUCCESS) ctx.paintSurface(source.surface_, 0, 0, smoothing);
  cairo_destroy(cr);
  cairo_surface_flush(surface_);
  markChanged();
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& dest,
                            const BitmapData* alphaBitmap, const Point& alphaPoint, bool mergeAlpha) {
  if (!surface_ || !source.surface_) return;
  // Offsets (i, j) within sourceRect map to source (sx + i, sy + j),
  // destination (dx + i, dy + j) and alpha (ax + i, ay + j); keep the offsets
  // that land inside every picture involved.
  const int64_t sx = whole(sourceRect.x), sy = whole(sourceRect.y);
  const int64_t dx = whole(dest.x), dy = whole(dest.y);
  const int64_t ax = whole(alphaPoint.x), ay = whole(alphaPoint.y);
  int64_t i0 = 0, j0 = 0, i1 = whole(sourceRect.width), j1 = whole(sourceRect.height);
  // Narrows the offsets to those inside one picture placed at (ox, oy). With sourceRect at x -3
  // and 10 wide, i0 becomes 3; with dest at x 5 in a picture 12 wide, i1 becomes 7. Four columns
  // are left, written from x 8.
  auto keep = [&](int64_t ox, int64_t oy, int w, int h) {
    i0 = std::max(i0, -ox);
    j0 = std::max(j0, -oy);
    i1 = std::min(i1, w - ox);
    j1 = std::min(j1, h - oy);
  };
  keep(sx, sy, source.width_, source.height_);
  keep(dx, dy, width_, height_);
  // A disposed alpha bitmap has size 0x0, so no offset survives and the call ends before its
  // surface is used.
  if (alphaBitmap) keep(ax, ay, alphaBitmap->width_, alphaBitmap->height_);
  if (i1 <= i0 || j1 <= j0) return;
  const int w = int(i1 - i0), h = int(j1 - j0);

  // Rows of the source (and alpha) as they were before anything is written,
  // copied when they are this picture.
  auto snapshot = [&](const BitmapData& from, int64_t ox, int64_t oy, std::vector<uint32_t>& keepHere) {
    cairo_surface_flush(from.surface_);
    std::vector<const uint32_t*> rows(h);
    if (&from == this) keepHere.resize(size_t(w) * h);
    for (int j = 0; j < h; ++j) {
      const uint32_t* r = rowOf(from.surface_, int(oy + j0 + j)) + (ox + i0);
      if (&from == this) {
        std::memcpy(keepHere.data() + size_t(j) * w, r, size_t(w) * 4);
        r = keepHere.data() + size_t(j) * w;
      }
      rows[j] = r;
    }
    return rows;
  };
  // The row pointers may point into these vectors, so they have to live, unresized, until the last
  // row is written.
  std::vector<uint32_t> sourceCopy, alphaCopy;
  std::vector<const uint32_t*> srcRows = snapshot(source, sx, sy, sourceCopy);
  std::vector<const uint32_t*> alphaRows;
  if (alphaBitmap) alphaRows = snapshot(*alphaBitmap, ax, ay, alphaCopy);

  cairo_surface_flush(surface_);
  // An opaque picture's top byte carries no meaning, so it is set to 0xFF when read. For the same
  // reason an opaque alpha bitmap counts as fully opaque and scales nothing.
  const uint32_t sourceOpaque = source.transparent_ ? 0 : 0xff000000u;
  const bool alphaOpaque = alphaBitmap && !alphaBitmap->transparent_;
  for (int j = 0; j < h; ++j) {
    uint32_t* out = rowOf(surface_, int(dy + j0 + j)) + (dx + i0);
    const uint32_t* in = srcRows[j];
    const uint32_t* am = alphaBitmap ? alphaRows[j] : nullptr;
    // With both pictures transparent and nothing to blend or scale, the stored form is the same on
    // both sides and whole rows can be copied.
    if (!am && !mergeAlpha && transparent_ && !sourceOpaque) {
      std::memcpy(out, in, size_t(w) * 4);
      continue;
    }
    for (int i = 0; i < w; ++i) {
      uint32_t s = in[i] | sourceOpaque;
      if (am && !alphaOpaque) s = scalePixel(s, am[i] >> 24);
      if (mergeAlpha) {
        uint32_t d = transparent_ ? out[i] : (out[i] | 0xff000000u);
        out[i] = over(s, d);
      } else {
        // An opaque picture keeps the plain colour, so the premultiplication is undone before the
        // alpha is forced to 0xFF.
        out[i] = transparent_ ? s : (0xff000000u | unpremultiply(s));
      }
    }
  }
  cairo_surface_mark_dirty(surface_);
  markChanged();
}

void BitmapData::applyFilter(const BitmapData& source, const Rectangle& sourceRect, const Point& dest,
                             const BitmapFilter& filter) {
  if (!surface_ || !source.surface_) return;
  // With sourceRect at x -4 and dest at x 10, s.x0 is 0 and the result is written from x 14.
  Span s = clipped(sourceRect, source.width_, source.height_);
  if (s.empty()) return;
  // What is cut off the top left of sourceRect moves the result along.
  Point at{double(whole(dest.x) + (s.x0 - whole(sourceRect.x))), double(whole(dest.y) + (s.y0 - whole(sourceRect.y)))};
  // The filter works on a separate transparent picture, so source stays unchanged, and it may be
  // this very picture.
  BitmapData work(s.x1 - s.x0, s.y1 - s.y0, true, 0);
  work.copyPixels(source, {double(s.x0), double(s.y0), double(s.x1 - s.x0), double(s.y1 - s.y0)}, {0, 0});
  filter.apply(work.surface_, 1.0);
  copyPixels(work, work.rect(), at);
}

void BitmapData::colorTransform(const Rectangle& r, const ColorTransform& ct) {
  if (!surface_) return;
  Span s = clipped(r, width_, height_);
  if (s.empty()) return;
  cairo_surface_flush(surface_);
  for (int y = s.y0; y < s.y1; ++y) {
    uint32_t* row = rowOf(surface_, y);
    for (int x = s.x0; x < s.x1; ++x) {
      if (!transparent_) {
        row[x] = 0xff000000u | ct.apply(0xff000000u | row[x]);
        continue;
      }
      uint32_t p = row[x];
      // A transparent pixel has no colour to change unless alpha is added.
      if (p == 0 && ct.alphaOffset <= 0) continue;
      row[x] = premultiply(ct.apply(unpremultiply(p)));
    }
  }
  cairo_surface_mark_dirty(surface_);
  markChanged();
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
  // The size is raised to at least 1 because the constructor logs an error for 0, which is what a
  // disposed picture reports. The copy of such a picture is then disposed as well.
  auto out = std::make_shared<BitmapData>(std::max(1, width_), std::max(1, height_), transparent_, 0);
  if (!surface_) {
    out->dispose();
    return out;
  }
  cairo_surface_flush(surface_);
  for (int y = 0; y < height_; ++y) std::memcpy(rowOf(out->surface_, y), rowOf(surface_, y), size_t(width_) * 4);
  cairo_surface_mark_dirty(out->surface_);
  return out;
}

void BitmapData::dispose() {
  if (!surface_) return;
  cairo_surface_destroy(surface_);
  surface_ = nullptr;
  width_ = height_ = 0;
  // The users are told as well, since they now have nothing to show.
  markChanged();
}

std::string BitmapData::encodePng() const {
  std::string out;
  if (!surface_) return out;
  // Pieces written before a failure are dropped, so the result is a whole PNG or empty.
  if (cairo_surface_write_to_png_stream(surface_, writeToString, &out) != CAIRO_STATUS_SUCCESS) out.clear();
  return out;
}

void BitmapData::addUser(DisplayObject* user) {
  // Entries of destroyed objects are cleared out whenever a user is added or removed, which keeps
  // the list from growing.
  users_.erase(std::remove_if(users_.begin(), users_.end(), [](auto& w) { return w.expired(); }), users_.end());
  users_.emplace_back(user);
}

void BitmapData::removeUser(DisplayObject* user) {
  users_.erase(std::remove_if(users_.begin(), users_.end(), [&](auto& w) { return w.expired() || w.get() == user; }),
               users_.end());
}

void BitmapData::markChanged() {
  ++revision_;
  // The references are weak, so a user that no longer exists is passed over. The list is walked in
  // place, so invalidate() must not add or remove users of this picture.
  for (auto& w : users_)
    if (DisplayObject* d = w.get()) d->invalidate();
}

}  // namespace platform
