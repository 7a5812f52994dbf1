/*
 * Exercises BitmapData's pixel operations and the PNG and JPEG codec on small pictures whose
 * results can be worked out by hand. Colours are written as 0xAARRGGBB and read back
 * unpremultiplied, so a translucent colour may shift slightly while an opaque one must match
 * exactly. The copying and drawing tests look at clipping, at alpha and at a picture that is its
 * own source. The codec tests make valid files first and then damage, resize or extend them, and
 * read the log to learn at which stage a file was turned down.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "TestPictures.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Filters.h"
#include "platform/display/ImageCodec.h"
#include "platform/display/Sprite.h"

using namespace platform;
using testpictures::makeJpeg;
using testpictures::putBigEndian32;

namespace {

// Gives the largest difference found in the four channels, alpha included: 0x80336699 against
// 0x80346699 gives 1. The bytes become int before the subtraction because an unsigned difference
// would wrap.
int channelDistance(uint32_t a, uint32_t b) {
  int d = 0;
  for (int shift = 0; shift < 32; shift += 8)
    d = std::max(d, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
  return d;
}

// A w x h picture whose pixel (x, y) is pattern(x, y).
std::shared_ptr<BitmapData> patterned(int w, int h, bool transparent) {
  // Red holds x + 1 and green y + 1, so pixels differ from one another and none equals the empty
  // 0. Pixel (0, 0) is 0xFF010140.
  auto bd = BitmapData::create(w, h, transparent, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) bd->setPixel32(x, y, 0xFF000000u | uint32_t(x + 1) << 16 | uint32_t(y + 1) << 8 | 0x40);
  return bd;
}

}  // namespace

TEST(BitmapData, PixelRoundTripOpaqueAndTranslucent) {
  auto t = BitmapData::create(1, 1, true, 0);
  auto o = BitmapData::create(1, 1, false, 0);
  for (uint32_t c : {0xFF000000u, 0xFFFFFFFFu, 0xFF123456u, 0xFFFF8040u, 0xFF010203u}) {
    t->setPixel32(0, 0, c);
    EXPECT_EQ(t->getPixel32(0, 0), c);
    o->setPixel32(0, 0, c);
    EXPECT_EQ(o->getPixel32(0, 0), c);
  }
  // Stored premultiplied: a half-transparent colour comes back within one step.
  for (uint32_t a : {0x80u, 0x40u, 0xC0u})
    for (uint32_t v = 0; v < 256; v += 5) {
      // Red rises while green falls and blue runs at half speed, so one pass tries many different
      // channel values together.
      uint32_t c = a << 24 | v << 16 | (255 - v) << 8 | (v / 2);
      t->setPixel32(0, 0, c);
      uint32_t back = t->getPixel32(0, 0);
      EXPECT_EQ(back >> 24, a);
      // Premultiplying by alpha 0x40 leaves 65 levels for 256 values, steps of about four, so
      // rounding can be off by 2. At 0x80 the steps are about two and the error is at most 1.
      EXPECT_LE(channelDistance(back, c), a >= 0x80 ? 1 : 2) << std::hex << c << " " << back;
    }
  // With alpha 0 the premultiplied channels are 0 too, so the red is lost and the pixel reads as
  // 0.
  t->setPixel32(0, 0, 0x00FF0000);
  EXPECT_EQ(t->getPixel32(0, 0), 0u);
  // An opaque picture ignores alpha.
  o->setPixel32(0, 0, 0x20FF0000);
  EXPECT_EQ(o->getPixel32(0, 0), 0xFFFF0000u);
  EXPECT_EQ(o->getPixel(0, 0), 0xFF0000u);
  // Outside the picture: nothing read, nothing written.
  t->setPixel32(5, -1, 0xFFFFFFFF);
  EXPECT_EQ(t->getPixel32(5, -1), 0u);
}

TEST(BitmapData, FillRectPixelsAndColourTransform) {
  auto bd = BitmapData::create(4, 3, true, 0x80FF0000);
  EXPECT_EQ(bd->getPixel32(3, 2), 0x80FF0000u);
  // The rectangle reaches past the 4 x 3 picture and is cut to columns 2 to 3 and rows 1 to 2.
  bd->fillRect({2, 1, 10, 10}, 0xFF00FF00);
  EXPECT_EQ(bd->getPixel32(1, 1), 0x80FF0000u);
  EXPECT_EQ(bd->getPixel32(2, 1), 0xFF00FF00u);
  EXPECT_EQ(bd->getPixel32(3, 2), 0xFF00FF00u);

  // Taken row by row: the first two values go to (1, 0) and (2, 0), the last two to (1, 1) and (2,
  // 1).
  std::vector<uint32_t> px = {0xFF010203, 0xFF040506, 0xFFA0B0C0, 0xFFFFFFFF};
  bd->setPixels({1, 0, 2, 2}, px);
  EXPECT_EQ(bd->getPixels({1, 0, 2, 2}), px);
  // Clipped to the picture.
  EXPECT_EQ(bd->getPixels({3, 2, 5, 5}).size(), 1u);
  EXPECT_TRUE(bd->getPixels({-5, 0, 2, 2}).empty());

  ColorTransform ct;
  ct.redMultiplier = 0.5;
  ct.blueOffset = 16;
  bd->colorTransform({1, 1, 1, 1}, ct);
  // From 0xFFA0B0C0: red 0xA0 * 0.5 = 0x50, green stays 0xB0, and blue 0xC0 + 16 = 0xD0. The white
  // pixel beside it lies outside the rectangle and must not change.
  EXPECT_EQ(bd->getPixel32(1, 1), 0xFF50B0D0u);
  EXPECT_EQ(bd->getPixel32(2, 1), 0xFFFFFFFFu);
}

TEST(BitmapData, CopyPixelsReplacesWithoutMergeAndBlendsWithIt) {
  auto src = BitmapData::create(3, 1, true, 0);
  src->setPixel32(0, 0, 0x80FF0000);  // half red
  src->setPixel32(1, 0, 0x00000000);  // nothing
  src->setPixel32(2, 0, 0xFF00FF00);  // green

  auto dst = BitmapData::create(3, 1, true, 0xFF0000FF);
  // Without merging, the source's alpha is stored as well, so an empty source pixel erases the
  // blue under it.
  dst->copyPixels(*src, src->rect(), {0, 0});
  EXPECT_EQ(dst->getPixel32(0, 0), 0x80FF0000u);
  EXPECT_EQ(dst->getPixel32(1, 0), 0u);
  EXPECT_EQ(dst->getPixel32(2, 0), 0xFF00FF00u);

  dst->fillRect(dst->rect(), 0xFF0000FF);
  dst->copyPixels(*src, src->rect(), {0, 0}, nullptr, {}, true);
  // 128/255 of red over blue: red 128, blue 255 * 127 / 255.
  EXPECT_EQ(dst->getPixel32(0, 0), 0xFF80007Fu);
  EXPECT_EQ(dst->getPixel32(1, 0), 0xFF0000FFu);
  EXPECT_EQ(dst->getPixel32(2, 0), 0xFF00FF00u);

  // Into an opaque picture: the colour replaces, or the source blends.
  auto opaque = BitmapData::create(3, 1, false, 0xFF0000FF);
  opaque->copyPixels(*src, src->rect(), {0, 0});
  // An opaque picture has no alpha to store: half red turns into full red, and the empty pixel
  // into opaque black rather than leaving the blue.
  EXPECT_EQ(opaque->getPixel32(0, 0), 0xFFFF0000u);
  EXPECT_EQ(opaque->getPixel32(1, 0), 0xFF000000u);
  opaque->fillRect(opaque->rect(), 0xFF0000FF);
  opaque->copyPixels(*src, src->rect(), {0, 0}, nullptr, {}, true);
  EXPECT_EQ(opaque->getPixel32(0, 0), 0xFF80007Fu);
  EXPECT_EQ(opaque->getPixel32(1, 0), 0xFF0000FFu);

  // An opaque source is copied with full alpha.
  auto fromOpaque = BitmapData::create(1, 1, false, 0xFF123456);
  dst->copyPixels(*fromOpaque, fromOpaque->rect(), {1, 0});
  EXPECT_EQ(dst->getPixel32(1, 0), 0xFF123456u);
}

TEST(BitmapData, CopyPixelsWithAlphaBitmap) {
  auto src = BitmapData::create(4, 1, true, 0xFFFF0000);
  src->setPixel32(3, 0, 0x80FF0000);
  // Alpha taken from alphaPoint + offset within sourceRect.
  auto mask = BitmapData::create(6, 1, true, 0);
  mask->setPixel32(2, 0, 0xFF000000);
  mask->setPixel32(3, 0, 0x80123456);
  mask->setPixel32(4, 0, 0x00FFFFFF);
  mask->setPixel32(5, 0, 0xFF000000);

  auto dst = BitmapData::create(5, 1, true, 0xFF0000FF);
  // Source pixels 0..3 go to dest 1..4 with mask pixels 2..5.
  dst->copyPixels(*src, src->rect(), {1, 0}, mask.get(), {2, 0}, false);
  // Mask alphas 0xFF, 0x80, 0 and 0xFF multiply those of the source. Dest 4 has a full mask but a
  // source pixel of alpha 0x80, so it ends at 0x80 too. The mask's colours play no part.
  EXPECT_EQ(dst->getPixel32(0, 0), 0xFF0000FFu);
  EXPECT_EQ(dst->getPixel32(1, 0), 0xFFFF0000u);
  EXPECT_EQ(dst->getPixel32(2, 0), 0x80FF0000u);
  EXPECT_EQ(dst->getPixel32(3, 0), 0u);
  EXPECT_EQ(dst->getPixel32(4, 0), 0x80FF0000u);

  dst->fillRect(dst->rect(), 0xFF0000FF);
  dst->copyPixels(*src, src->rect(), {1, 0}, mask.get(), {2, 0}, true);
  EXPECT_EQ(dst->getPixel32(1, 0), 0xFFFF0000u);
  // The mask brings opaque red down to alpha 0x80 first, and the result is then blended over blue,
  // the same figure as for a half-red source.
  EXPECT_EQ(dst->getPixel32(2, 0), 0xFF80007Fu);
  EXPECT_EQ(dst->getPixel32(3, 0), 0xFF0000FFu);
  EXPECT_EQ(dst->getPixel32(4, 0), 0xFF80007Fu);

  // Pixels without a counterpart in the alpha bitmap are left alone.
  dst->fillRect(dst->rect(), 0xFF0000FF);
  // The mask is six wide, so from alphaPoint 4 it has partners for source pixels 0 and 1 alone.
  // Dest 2 and 3 therefore stay blue.
  dst->copyPixels(*src, src->rect(), {0, 0}, mask.get(), {4, 0}, false);
  EXPECT_EQ(dst->getPixel32(0, 0), 0u);
  EXPECT_EQ(dst->getPixel32(1, 0), 0xFFFF0000u);
  EXPECT_EQ(dst->getPixel32(2, 0), 0xFF0000FFu);
  EXPECT_EQ(dst->getPixel32(3, 0), 0xFF0000FFu);

  // Cut on the left by the destination: the alpha still follows the source offset.
  dst->fillRect(dst->rect(), 0xFF0000FF);
  // Source pixel 0 falls off the left edge. Source 1 lands at dest 0 and must use mask pixel 2 + 1
  // = 3, alpha 0x80; starting the mask afresh at the cut would give 0xFF.
  dst->copyPixels(*src, src->rect(), {-1, 0}, mask.get(), {2, 0}, false);
  EXPECT_EQ(dst->getPixel32(0, 0), 0x80FF0000u);
  EXPECT_EQ(dst->getPixel32(1, 0), 0u);
  EXPECT_EQ(dst->getPixel32(2, 0), 0x80FF0000u);
  EXPECT_EQ(dst->getPixel32(3, 0), 0xFF0000FFu);

  // An opaque alpha bitmap scales nothing.
  auto solid = BitmapData::create(4, 1, false, 0);
  dst->copyPixels(*src, src->rect(), {0, 0}, solid.get(), {}, false);
  EXPECT_EQ(dst->getPixel32(0, 0), 0xFFFF0000u);
  EXPECT_EQ(dst->getPixel32(3, 0), 0x80FF0000u);
}

TEST(BitmapData, CopyPixelsClipsAtEveryEdge) {
  struct Case {
    Rectangle source;
    Point dest;
  };
  // Dest is 6 x 5 and the source 5 x 4. The list covers overhang on either side, a dest wholly
  // outside, a negative width, and fractions, which are floored: source {4.7, 1.2} with dest {0.9,
  // 0.5} starts at (4, 1) and goes to (0, 0).
  const Case cases[] = {
      {{0, 0, 5, 4}, {0, 0}},   {{0, 0, 5, 4}, {-2, -1}},       {{0, 0, 5, 4}, {4, 3}},
      {{-2, -3, 5, 5}, {1, 1}}, {{3, 2, 10, 10}, {0, 0}},       {{1, 1, 3, 2}, {5, 4}},
      {{1, 1, 3, 2}, {-3, 0}},  {{0, 0, 5, 4}, {-5, 0}},        {{4.7, 1.2, 2, 2}, {0.9, 0.5}},
      {{0, 0, -3, 2}, {0, 0}},  {{-10, -10, 30, 30}, {-1, -2}},
  };
  auto src = patterned(5, 4, true);
  for (const auto& c : cases) {
    auto dst = BitmapData::create(6, 5, true, 0xFF000000);
    dst->copyPixels(*src, c.source, c.dest);
    // What a pixel at a time gives, checking every edge by hand.
    int sx = int(std::floor(c.source.x)), sy = int(std::floor(c.source.y));
    int dx = int(std::floor(c.dest.x)), dy = int(std::floor(c.dest.y));
    std::vector<uint32_t> expected(30, 0xFF000000u);
    // A negative width or height runs no rounds, so the expected picture stays untouched black.
    for (int j = 0; j < int(c.source.height); ++j)
      for (int i = 0; i < int(c.source.width); ++i) {
        int x = sx + i, y = sy + j, tx = dx + i, ty = dy + j;
        // A pixel is dropped when either its source or its target lies outside, without moving the
        // others.
        if (x < 0 || y < 0 || x >= 5 || y >= 4 || tx < 0 || ty < 0 || tx >= 6 || ty >= 5) continue;
        expected[size_t(ty) * 6 + tx] = src->getPixel32(x, y);
      }
    EXPECT_EQ(dst->getPixels(dst->rect()), expected) << c.source.x << "," << c.source.y << " " << c.source.width << "x"
                                                     << c.source.height << " to " << c.dest.x << "," << c.dest.y;
  }
}

TEST(BitmapData, CopyPixelsWithinItselfReadsTheOldPixels) {
  auto bd = BitmapData::create(4, 1, true, 0);
  for (int x = 0; x < 4; ++x) bd->setPixel32(x, 0, 0xFF000000u | uint32_t(x + 1));
  // The ranges overlap. Going left to right in place would read pixels just written and spread the
  // first across the row; the copy to the left below tests the other direction.
  bd->copyPixels(*bd, {0, 0, 3, 1}, {1, 0});
  EXPECT_EQ(bd->getPixels(bd->rect()), (std::vector<uint32_t>{0xFF000001, 0xFF000001, 0xFF000002, 0xFF000003}));
  bd->copyPixels(*bd, {1, 0, 3, 1}, {0, 0});
  EXPECT_EQ(bd->getPixels(bd->rect()), (std::vector<uint32_t>{0xFF000001, 0xFF000002, 0xFF000003, 0xFF000003}));
}

TEST(BitmapData, DrawSpriteThroughMatrixIgnoresItsOwnPlacement) {
  Sprite sprite;
  sprite.graphics().beginFill(0xFF0000);
  sprite.graphics().drawRect(0, 0, 10, 10);
  sprite.graphics().endFill();
  // Position, scale, alpha and visibility set on the sprite itself must not count: the matrix
  // passed to draw decides the placement, and even a hidden sprite is drawn in full.
  sprite.setPosition(50, 50);
  sprite.setScale(3);
  sprite.setAlpha(0.5);
  sprite.setVisible(false);

  auto bd = BitmapData::create(40, 40, true, 0);
  Matrix m = Matrix::translation(5, 5);
  bd->draw(sprite, &m);
  // The square is 10 wide from 5, so it fills 5 to 14 and leaves 15 empty.
  EXPECT_EQ(bd->getPixel32(5, 5), 0xFFFF0000u);
  EXPECT_EQ(bd->getPixel32(14, 14), 0xFFFF0000u);
  EXPECT_EQ(bd->getPixel32(15, 15), 0u);
  EXPECT_EQ(bd->getPixel32(4, 4), 0u);

  auto scaled = BitmapData::create(40, 40, true, 0);
  // Scaling comes first, then the shift, so the square covers 5 to 24. The other order would
  // double the shift as well and start it at 10.
  Matrix twice = Matrix::scaling(2, 2).then(Matrix::translation(5, 5));
  ColorTransform blue;
  blue.setColor(0x0000FF);
  // The clip rectangle is in the target's coordinates, not the sprite's: column 19 is painted and
  // column 24 is cut although the scaled square reaches it.
  scaled->draw(sprite, &twice, &blue, Rectangle{0, 0, 20, 40});
  EXPECT_EQ(scaled->getPixel32(24, 24), 0u);  // clipped
  EXPECT_EQ(scaled->getPixel32(19, 24), 0xFF0000FFu);
  EXPECT_EQ(scaled->getPixel32(5, 5), 0xFF0000FFu);
  EXPECT_EQ(scaled->getPixel32(4, 5), 0u);
}

TEST(BitmapData, DrawBitmapDataWithMatrix) {
  auto src = BitmapData::create(2, 2, true, 0xFF00FF00);
  auto bd = BitmapData::create(10, 10, true, 0);
  Matrix m = Matrix::scaling(2, 2).then(Matrix::translation(3, 4));
  bd->draw(*src, &m);
  // Two pixels scaled by two cover four, so columns 3 to 6 and rows 4 to 7 are filled.
  EXPECT_EQ(bd->getPixel32(3, 4), 0xFF00FF00u);
  EXPECT_EQ(bd->getPixel32(6, 7), 0xFF00FF00u);
  EXPECT_EQ(bd->getPixel32(7, 8), 0u);
  EXPECT_EQ(bd->getPixel32(2, 4), 0u);
  // Into itself: drawn from a copy.
  Matrix right = Matrix::translation(4, 0);
  // The square at columns 3 to 6 appears again from 7 on, cut at the picture's edge. The first one
  // stays, as the empty pixels drawn over it change nothing.
  bd->draw(*bd, &right);
  EXPECT_EQ(bd->getPixel32(10 - 1, 5), 0xFF00FF00u);
  EXPECT_EQ(bd->getPixel32(3, 4), 0xFF00FF00u);
}

TEST(BitmapData, DrawOfATreeShowingThePictureReadsTheOldPixels) {
  auto bd = BitmapData::create(8, 1, true, 0);
  for (int x = 0; x < 8; ++x) bd->setPixel32(x, 0, 0xFF000000u | uint32_t(x));
  Sprite holder;
  // The Bitmap shares bd, so drawing the holder reads the very picture being written. Reading live
  // pixels could carry 0, 1 on along the row; the old ones give 0, 1, 0, 1, 2, 3, 4, 5.
  holder.addNew<Bitmap>(bd);
  Matrix right = Matrix::translation(2, 0);
  bd->draw(holder, &right);
  std::vector<uint32_t> want = {0xFF000000, 0xFF000001, 0xFF000000, 0xFF000001,
                                0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005};
  EXPECT_EQ(bd->getPixels(bd->rect()), want);
}

TEST(BitmapData, ApplyFilterWritesTheFilteredRectangleAtTheDestination) {
  auto src = BitmapData::create(4, 4, true, 0xFFFF0000);
  auto dst = BitmapData::create(6, 6, true, 0xFF0000FF);
  // Four rows of five factors, one row for each output channel. Pure red gives 255 * 0.3 = 76.5 in
  // red, green and blue, stored as 76, which is 0x4C; the last row keeps alpha.
  ColorMatrixFilter grey({0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0, 0, 0, 0, 1, 0});
  dst->applyFilter(*src, {1, 1, 2, 2}, {3, 0}, grey);
  EXPECT_EQ(dst->getPixel32(3, 0), 0xFF4C4C4Cu);
  EXPECT_EQ(dst->getPixel32(4, 1), 0xFF4C4C4Cu);
  EXPECT_EQ(dst->getPixel32(2, 0), 0xFF0000FFu);
  EXPECT_EQ(dst->getPixel32(5, 0), 0xFF0000FFu);
  EXPECT_EQ(dst->getPixel32(3, 2), 0xFF0000FFu);
  // Part of the rectangle outside the source: the rest lands where it would have.
  dst->fillRect(dst->rect(), 0xFF0000FF);
  // Source columns -2 and -1 do not exist, so dest 0 and 1 keep their blue, and source columns 0
  // and 1 land at dest 2 and 3 rather than sliding to the left.
  dst->applyFilter(*src, {-2, 0, 4, 1}, {0, 5}, grey);
  EXPECT_EQ(dst->getPixel32(1, 5), 0xFF0000FFu);
  EXPECT_EQ(dst->getPixel32(2, 5), 0xFF4C4C4Cu);
  EXPECT_EQ(dst->getPixel32(3, 5), 0xFF4C4C4Cu);
  EXPECT_EQ(dst->getPixel32(4, 5), 0xFF0000FFu);
}

TEST(BitmapData, CloneIsIndependent) {
  auto a = patterned(3, 2, true);
  auto b = a->clone();
  EXPECT_EQ(b->getPixels(b->rect()), a->getPixels(a->rect()));
  b->setPixel32(0, 0, 0);
  EXPECT_EQ(a->getPixel32(0, 0), 0xFF010140u);
  // The picture cloned here is a temporary, gone at the end of the statement, so the clone must
  // own its pixels. It also keeps the opaque kind.
  auto o = BitmapData::create(2, 2, false, 0xFF336699)->clone();
  EXPECT_FALSE(o->transparent());
  EXPECT_EQ(o->getPixel32(1, 1), 0xFF336699u);
}

TEST(BitmapData, DisposedPictureIsEmptyAndHarmless) {
  auto bd = patterned(4, 4, true);
  // Made before the disposal so that its revision can be compared: a Bitmap must count as changed
  // when the picture it shows is disposed.
  Bitmap shown(bd);
  uint64_t before = shown.revision();
  bd->dispose();
  EXPECT_GT(shown.revision(), before);
  EXPECT_TRUE(bd->disposed());
  EXPECT_EQ(bd->width(), 0);
  EXPECT_EQ(bd->height(), 0);
  EXPECT_TRUE(bd->rect().isEmpty());
  EXPECT_EQ(bd->getPixel32(0, 0), 0u);
  EXPECT_TRUE(bd->getPixels({0, 0, 4, 4}).empty());
  EXPECT_TRUE(bd->encodePng().empty());
  auto other = patterned(4, 4, true);
  // From here on each call has no pixels to work on and must simply return, also when the source
  // is a sound picture. A clone of a disposed picture is disposed too, and a second dispose is
  // allowed.
  bd->setPixel32(0, 0, 0xFFFFFFFF);
  bd->fillRect({0, 0, 4, 4}, 0xFFFFFFFF);
  bd->setPixels({0, 0, 1, 1}, {0xFFFFFFFF});
  bd->copyPixels(*other, other->rect(), {0, 0});
  bd->draw(*other);
  bd->draw(shown);
  bd->colorTransform({0, 0, 4, 4}, ColorTransform{});
  bd->applyFilter(*other, other->rect(), {0, 0}, BlurFilter(4, 4));
  EXPECT_TRUE(bd->clone()->disposed());
  bd->dispose();
  // Used as a source it gives nothing.
  auto target = BitmapData::create(4, 4, true, 0);
  target->copyPixels(*bd, {0, 0, 4, 4}, {0, 0});
  target->draw(*bd);
  target->draw(shown);
  // A disposed picture used as the alpha bitmap has no pixel for any source pixel, so nothing is
  // copied even though the source is whole.
  target->copyPixels(*other, other->rect(), {0, 0}, bd.get(), {}, false);
  EXPECT_EQ(target->getPixels(target->rect()), std::vector<uint32_t>(16, 0u));
  EXPECT_TRUE(shown.getBounds(nullptr).isEmpty());
}

TEST(ImageCodec, PngRoundTrip) {
  auto bd = BitmapData::create(3, 2, true, 0);
  bd->setPixel32(0, 0, 0xFFFF0000);
  bd->setPixel32(1, 0, 0x80336699);
  bd->setPixel32(2, 1, 0xFF00FF00);
  auto back = decodeImage(bd->encodePng());
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->transparent());
  ASSERT_EQ(back->width(), 3);
  ASSERT_EQ(back->height(), 2);
  EXPECT_EQ(back->getPixel32(0, 0), 0xFFFF0000u);
  // The translucent pixel is allowed one step of loss from premultiplied storage; the opaque ones
  // must match exactly.
  EXPECT_LE(channelDistance(back->getPixel32(1, 0), 0x80336699), 1);
  EXPECT_EQ(back->getPixel32(2, 0), 0u);
  EXPECT_EQ(back->getPixel32(2, 1), 0xFF00FF00u);

  // The kind of picture survives the file: one encoded without transparency is decoded as opaque.
  auto opaque = BitmapData::decode(BitmapData::create(2, 2, false, 0xFF123456)->encodePng());
  ASSERT_TRUE(opaque);
  EXPECT_FALSE(opaque->transparent());
  EXPECT_EQ(opaque->getPixel32(1, 1), 0xFF123456u);
}

TEST(ImageCodec, JpegDecodesOpaque) {
  for (bool grey : {false, true}) {
    auto bd = decodeImage(makeJpeg(16, 8, 0xE01010, 0x1020E0, grey));
    ASSERT_TRUE(bd) << grey;
    EXPECT_FALSE(bd->transparent());
    EXPECT_EQ(bd->width(), 16);
    EXPECT_EQ(bd->height(), 8);
    // For grey the expected level is the first byte of the colour given: 0xE01010 becomes 0xE0E0E0
    // and 0x1020E0 becomes 0x101010.
    uint32_t left = grey ? 0xFFE0E0E0 : 0xFFE01010, right = grey ? 0xFF101010 : 0xFF1020E0;
    // JPEG is lossy, so a distance of 8 is accepted, and the samples at x 2 and 13 keep away from
    // the colour edge in the middle, where the loss is greatest.
    EXPECT_LE(channelDistance(bd->getPixel32(2, 4), left), 8) << std::hex << bd->getPixel32(2, 4);
    EXPECT_LE(channelDistance(bd->getPixel32(13, 4), right), 8) << std::hex << bd->getPixel32(13, 4);
  }
}

TEST(ImageCodec, DamagedTruncatedAndOversizedAreRefused) {
  std::string png = patterned(20, 20, true)->encodePng();
  std::string jpeg = makeJpeg(64, 64, 0xFF0000, 0x00FF00);
  // Both files must decode untouched; otherwise the refusals below would prove nothing about the
  // damage done to them.
  ASSERT_TRUE(decodeImage(png));
  ASSERT_TRUE(decodeImage(jpeg));

  // The cuts follow the PNG layout: the signature is 8 bytes, and the closing chunk is 12, made of
  // length, name and checksum with no data.
  std::vector<std::pair<const char*, std::string>> refused = {
      {"empty", ""},
      {"text", "hello, this is not a picture"},
      {"gif", "GIF89a\x01\x00\x01\x00\x00\x00\x00;"},
      {"png signature only", png.substr(0, 8)},
      {"png cut in the header", png.substr(0, 20)},
      {"png cut in the pixels", png.substr(0, png.size() / 2)},
      {"png without its end", png.substr(0, png.size() - 12)},
      {"jpeg marker only", "\xFF\xD8\xFF"},
      {"jpeg cut in the header", jpeg.substr(0, 40)},
      {"jpeg cut in the pixels", jpeg.substr(0, jpeg.size() / 2)},
  };
  // A flipped byte in the compressed pixels breaks the chunk's checksum.
  std::string badPng = png;
  size_t idat = badPng.find("IDAT");
  ASSERT_NE(idat, std::string::npos);
  // Four bytes past the start of the name is where the data begins, so + 8 hits its fifth byte.
  // The checksum stored after the data is left as it was.
  badPng[idat + 8] ^= 0x5A;
  refused.push_back({"png with damaged pixels", badPng});
  // The frame header of the JPEG overwritten with garbage.
  std::string badJpeg = jpeg;
  size_t sof = badJpeg.find("\xFF\xC0");
  ASSERT_NE(sof, std::string::npos);
  // The ten bytes after the marker hold the header's length, the sample precision, height, width,
  // the component count and the start of the first component.
  for (size_t i = sof + 2; i < sof + 12; ++i) badJpeg[i] = '\x7F';
  refused.push_back({"jpeg with damaged frame header", badJpeg});

  // Sizes beyond 4096 a side or 32 MB of pixels, with headers that are
  // otherwise valid: 4096 by 4096 has the sides but 64 MB of pixels.
  const size_t beforeOversized = refused.size();
  // 4096 by 2049 is one row too many: at four bytes a pixel, 4096 by 2048 is exactly 32 MB. A
  // width of 0 must be refused in the same way.
  for (auto [w, h] : {std::pair<uint32_t, uint32_t>{30000, 30000},
                      {8191, 8191},
                      {4097, 1},
                      {1, 4097},
                      {4096, 4096},
                      {4096, 2049},
                      {0, 10}}) {
    std::string big = png;
    // Width sits at byte 16, after the 8-byte signature and the chunk's length and name; height
    // follows at 20 and the checksum at 29, after 13 bytes of data.
    putBigEndian32(big, 16, w);
    putBigEndian32(big, 20, h);
    // The checksum covers the name and the data, 4 + 13 = 17 bytes from byte 12. Left stale, it
    // would get the file refused as damaged, and the size check would go untested.
    putBigEndian32(big, 29, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(big.data() + 12), 17)));
    refused.push_back({"oversized png", big});
  }
  std::string bigJpeg = jpeg;
  // Height is at + 5, after the marker, the length and the precision byte, and width at + 7, both
  // high byte first: 8191 is written as 0x1F, 0xFF.
  bigJpeg[sof + 5] = char(8191 >> 8);
  bigJpeg[sof + 6] = char(8191 & 0xff);
  bigJpeg[sof + 7] = char(8191 >> 8);
  bigJpeg[sof + 8] = char(8191 & 0xff);
  refused.push_back({"oversized jpeg", bigJpeg});

  for (const auto& [what, bytes] : refused) EXPECT_EQ(decodeImage(bytes), nullptr) << what;

  // Each oversized picture is refused from its header with one log line,
  // before anything is decoded.
  Log::setEnabled("all");
  std::vector<std::string> lines;
  Log::setSink([&](Log::Level, const std::string&, const std::string& m) { lines.push_back(m); });
  // Starts at the first oversized entry, since the cut and damaged files before it may fail at
  // another stage and with other log lines.
  for (size_t i = beforeOversized; i < refused.size(); ++i) {
    lines.clear();
    EXPECT_EQ(decodeImage(refused[i].second), nullptr);
    ASSERT_EQ(lines.size(), 1u) << refused[i].first;
    EXPECT_NE(lines[0].find("refused before decoding"), std::string::npos) << lines[0];
  }
  // The sink refers to the local list of lines, so it is taken out before that list goes out of
  // scope.
  Log::setSink({});
  Log::setEnabled("");
  // A caller may ask for less; the limits themselves, at their edges.
  EXPECT_EQ(decodeImage(png, 1), nullptr);
  EXPECT_TRUE(imageSizeAllowed(4096, 2048));
  EXPECT_TRUE(imageSizeAllowed(2048, 4096));
  EXPECT_FALSE(imageSizeAllowed(4096, 2049));
  // The last argument lowers the limit on a side: 64 is over 63, though the picture is far below
  // the default limits.
  EXPECT_FALSE(imageSizeAllowed(64, 64, 63));
  // A picture too large to make is refused as well, without allocating it.
  auto tooBig = BitmapData::create(100000, 5);
  // The result is a picture 1 wide rather than null, so callers still get an object they can use.
  EXPECT_EQ(tooBig->width(), 1);
}

namespace {

// The file with its last scan (from its marker to the end of the picture)
// repeated, as a hostile server would send it: a few bytes a scan, each a
// pass over the whole picture.
std::string withLastScanRepeated(const std::string& jpeg, size_t times) {
  // In compressed JPEG data a 0xFF byte is followed by a zero or a restart marker, so the last FF
  // DA is the start of the last scan. The copies go in before the two closing bytes, which must
  // therefore end the string.
  const size_t last = jpeg.rfind("\xFF\xDA");
  const size_t end = jpeg.size() - 2;  // the end-of-picture marker
  std::string scans;
  for (size_t i = 0; i < times; ++i) scans.append(jpeg, last, end - last);
  return jpeg.substr(0, end) + scans + jpeg.substr(end);
}

}  // namespace

// A progressive JPEG decodes in its ten scans; one whose last scan is
// repeated twenty thousand times is refused at the first repeat, whose
// progression is out of order, and one whose scans are in order but more
// than any encoder writes at the first scan past the bound. Each refusal is
// one log line naming the scan where decoding stopped.
TEST(ImageCodec, AJpegOfScansOutOfOrderOrOfTooManyScansIsRefusedWhereItGoesWrong) {
  const auto progressive = [](jpeg_compress_struct& c) { jpeg_simple_progression(&c); };
  // Grey, the DC coefficient and then each of the 63 others in a scan of its own.
  static jpeg_scan_info single[64];
  // The fields are the number of components, their indexes, the first and last coefficient, and
  // two bit positions for refinement. First and last are both i, so a scan carries one coefficient
  // at full precision. The array is static, so the lambda below can use it without a capture.
  for (int i = 0; i < 64; ++i) single[i] = jpeg_scan_info{1, {0, 0, 0, 0}, i, i, 0, 0};
  const auto oneCoefficientAScan = [](jpeg_compress_struct& c) {
    c.scan_info = single;
    c.num_scans = 64;
  };
  const std::string good = makeJpeg(256, 256, 0xE01010, 0x1020E0, false, progressive);
  struct Case {
    const char* what;
    std::string bytes;
    const char* logged;  // empty: decodes
  };
  // The good file has ten scans, so the first repeat is the eleventh. In the file of 64 the stop
  // comes at scan 33, which means that 32 are still accepted.
  const Case cases[] = {
      {"ten scans", good, ""},
      {"the last scan repeated", withLastScanRepeated(good, 20000), "scan 11: Inconsistent progression"},
      {"64 scans in order", makeJpeg(256, 256, 0xE0E0E0, 0x101010, true, oneCoefficientAScan),
       "scan 33: more scans than any encoder writes"},
  };
  Log::setEnabled("all");
  std::vector<std::string> lines;
  Log::setSink([&](Log::Level, const std::string&, const std::string& m) { lines.push_back(m); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lines.clear();
    auto picture = decodeImage(c.bytes);
    // An empty expected message marks the file that must decode, and it must do so without writing
    // to the log.
    if (!*c.logged) {
      ASSERT_TRUE(picture);
      EXPECT_EQ(picture->width(), 256);
      EXPECT_TRUE(lines.empty());
      continue;
    }
    EXPECT_EQ(picture, nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
  }
  Log::setSink({});
  Log::setEnabled("");
}

TEST(BitmapData, JpegRoundTripKeepsTheSizeAndTheColoursWithinTheCodecsLoss) {
  // Left half red, right half blue; a half-transparent green square reads
  // as over black.
  auto picture = BitmapData::create(64, 32, true, 0xFFFF0000);
  picture->fillRect({32, 0, 32, 32}, 0xFF0000FF);
  // fillRect replaces the red instead of blending with it, so what is encoded here is green at
  // alpha 0x80, which over black gives 0x008000.
  picture->fillRect({0, 0, 8, 8}, 0x8000FF00);
  // 250 lies above JPEG's scale of 1 to 100 and must still give a usable file, close enough to
  // pass the colour checks.
  struct Case {
    int quality;
  } cases[] = {{85}, {1}, {100}, {250}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quality);
    const std::string bytes = picture->encodeJpeg(c.quality);
    ASSERT_GT(bytes.size(), 4u);
    EXPECT_EQ(bytes.substr(0, 3), std::string("\xFF\xD8\xFF"));
    auto back = BitmapData::decode(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width(), 64);
    EXPECT_EQ(back->height(), 32);
    // At quality 1 the colours drift too far to compare, so the size alone is checked.
    if (c.quality < 50) continue;
    // Compares red, green and blue and leaves alpha out, as the wanted colours are given without
    // it. A difference of up to 24 in a channel passes.
    auto near = [](uint32_t px, uint32_t want) {
      for (int shift : {16, 8, 0})
        if (std::abs(int((px >> shift) & 0xff) - int((want >> shift) & 0xff)) > 24) return false;
      return true;
    };
    // The samples lie well inside the red half, the blue half and the green square, away from
    // edges that the compression blurs.
    EXPECT_TRUE(near(back->getPixel(16, 20), 0xFF0000)) << std::hex << back->getPixel(16, 20);
    EXPECT_TRUE(near(back->getPixel(48, 20), 0x0000FF)) << std::hex << back->getPixel(48, 20);
    EXPECT_TRUE(near(back->getPixel(3, 3), 0x008000)) << std::hex << back->getPixel(3, 3);
  }
  auto gone = BitmapData::create(4, 4);
  gone->dispose();
  EXPECT_TRUE(gone->encodeJpeg().empty()) << "a disposed picture has nothing to write";
}
