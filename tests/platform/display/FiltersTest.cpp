#include <cairo.h>
#include <gtest/gtest.h>

#include "platform/display/BitmapData.h"
#include "platform/display/Filters.h"
#include "platform/display/Sprite.h"

using namespace platform;

namespace {

const std::array<double, 20> kGrey = {0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0,
                                      0.3, 0.59, 0.11, 0, 0, 0,   0,    0,    1, 0};
const std::array<double, 20> kLightGrey = {0.3086, 0.694, 0.082, 0, 0, 0.3086, 0.694, 0.082, 0, 0,
                                           0.3086, 0.694, 0.082, 0, 0, 0,      0,     0,     1, 0};

// A transparent picture with an opaque square of the colour at (x, y), of side s.
std::shared_ptr<BitmapData> square(int size, int x, int y, int s, uint32_t argb = 0xFF0000FF) {
  auto bd = BitmapData::create(size, size, true, 0);
  bd->fillRect({double(x), double(y), double(s), double(s)}, argb);
  return bd;
}

void run(const BitmapFilter& f, BitmapData& bd, double scale = 1) {
  f.apply(bd.surface(), scale);
  bd.markChanged();
}

uint32_t alphaAt(const BitmapData& bd, int x, int y) { return bd.getPixel32(x, y) >> 24; }

uint64_t totalAlpha(const BitmapData& bd) {
  uint64_t sum = 0;
  for (uint32_t p : bd.getPixels(bd.rect())) sum += p >> 24;
  return sum;
}

// The blur by its definition: each pass convolves with a box of width
// blur * scale (whole taps, plus a tap at each end weighted by what is left
// over), nothing beyond the edges.
std::vector<double> referenceBlur(std::vector<double> v, int w, int h, double bx, double by, int passes, double scale) {
  auto pass = [&](double blur, bool horizontal) {
    double width = blur * scale;
    if (blur <= 1 || width <= 1) return;
    int r = int((width - 1) / 2);
    double edge = (width - 1) / 2 - r;
    std::vector<double> out(v.size());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        double sum = 0;
        for (int d = -r - 1; d <= r + 1; ++d) {
          int sx = horizontal ? x + d : x, sy = horizontal ? y : y + d;
          if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
          sum += v[size_t(sy) * w + sx] * (std::abs(d) == r + 1 ? edge : 1);
        }
        out[size_t(y) * w + x] = sum / width;
      }
    v = out;
  };
  for (int i = 0; i < passes; ++i) pass(bx, true);
  for (int i = 0; i < passes; ++i) pass(by, false);
  return v;
}

// Shapes of varied alpha, grey premultiplied (every channel equals alpha).
std::shared_ptr<BitmapData> shapes(int w, int h) {
  auto bd = BitmapData::create(w, h, true, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t a = 0;
      if (x > 5 && x < 14 && y > 3 && y < 20) a = 255;
      if ((x - 25) * (x - 25) + (y - 12) * (y - 12) < 30) a = 160;
      if (x == 33 && y > 1) a = 90;
      if (a) bd->setPixel32(x, y, a << 24 | 0xFFFFFF);
    }
  return bd;
}

std::vector<double> alphas(const BitmapData& bd) {
  std::vector<double> v;
  for (uint32_t p : bd.getPixels(bd.rect())) v.push_back(p >> 24);
  return v;
}

}  // namespace

TEST(ColorMatrixFilter, GreyMatricesOnColours) {
  struct Case {
    const std::array<double, 20>* matrix;
    uint32_t in, out;
  };
  const Case cases[] = {
      {&kGrey, 0xFFFF0000, 0xFF4C4C4C},  // 0.3 * 255 = 76.5, truncated to 76
      {&kGrey, 0xFF00FF00, 0xFF969696},  // 150.45
      {&kGrey, 0xFF808080, 0xFF808080},  // the weights sum to 1: greys stay
      {&kGrey, 0xFFFFFFFF, 0xFFFFFFFF},      {&kLightGrey, 0xFFFF0000, 0xFF4E4E4E},  // 78.7
      {&kLightGrey, 0xFF808080, 0xFF8A8A8A},                                         // the weights sum above 1: lighter
      {&kLightGrey, 0xFFFFFFFF, 0xFFFFFFFF},                                         // clamped
  };
  for (const auto& c : cases) {
    auto bd = BitmapData::create(1, 1, true, c.in);
    run(ColorMatrixFilter(*c.matrix), *bd);
    EXPECT_EQ(bd->getPixel32(0, 0), c.out) << std::hex << c.in;
  }
  // On unpremultiplied colour: a half-transparent red greys the same way.
  auto half = BitmapData::create(2, 1, true, 0x80FF0000);
  half->setPixel32(1, 0, 0);
  run(ColorMatrixFilter(kGrey), *half);
  EXPECT_EQ(half->getPixel32(0, 0) >> 24, 0x80u);
  EXPECT_LE(std::abs(int((half->getPixel32(0, 0) >> 16) & 0xff) - 76), 1);
  EXPECT_EQ(half->getPixel32(1, 0), 0u);
  // Alpha rows and offsets.
  auto bd = BitmapData::create(1, 1, true, 0xFF102030);
  run(ColorMatrixFilter({1, 0, 0, 0, 100, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0.5, 0}), *bd);
  EXPECT_LE(std::abs(int(bd->getPixel32(0, 0) >> 24) - 0x7F), 1);
  EXPECT_LE(std::abs(int((bd->getPixel32(0, 0) >> 16) & 0xff) - 0x74), 1);
}

TEST(ColorMatrixFilter, IdentityKeepsPixels) {
  auto bd = BitmapData::create(16, 16, true, 0);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) bd->setPixel32(x, y, uint32_t(y * 17) << 24 | uint32_t(x * 17) << 16 | 0x3355);
  auto before = bd->clone();
  run(ColorMatrixFilter(), *bd);
  cairo_surface_flush(bd->surface());
  for (int y = 0; y < 16; ++y) {
    const uint32_t* now = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(bd->surface()) +
                                                            y * cairo_image_surface_get_stride(bd->surface()));
    const uint32_t* was = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(before->surface()) +
                                                            y * cairo_image_surface_get_stride(before->surface()));
    for (int x = 0; x < 16; ++x) EXPECT_EQ(now[x], was[x]) << x << "," << y << std::hex << " " << was[x];
  }
}

TEST(BlurFilter, SpreadsAndKeepsTheTotal) {
  auto bd = square(40, 15, 15, 10);
  uint64_t total = totalAlpha(*bd);
  BlurFilter blur(8, 8, 3);
  run(blur, *bd);
  // 8 wide, 3 passes: about 12 pixels each side.
  EXPECT_GT(alphaAt(*bd, 15 - 8, 20), 0u);
  EXPECT_EQ(alphaAt(*bd, 15 - 14, 20), 0u);
  EXPECT_LT(alphaAt(*bd, 15, 20), 255u);
  // Symmetric: the square covers 15..24.
  for (int d = 1; d < 14; ++d) {
    EXPECT_EQ(alphaAt(*bd, 20, 15 - d), alphaAt(*bd, 20, 24 + d)) << d;
    EXPECT_EQ(alphaAt(*bd, 15 - d, 20), alphaAt(*bd, 24 + d, 20)) << d;
  }
  uint64_t after = totalAlpha(*bd);
  EXPECT_NEAR(double(after), double(total), total * 0.02);
  // Colour stays premultiplied under its alpha: still pure blue where seen.
  uint32_t edge = bd->getPixel32(12, 20);
  EXPECT_EQ(edge & 0xFFFF00, 0u);
  EXPECT_GE(edge & 0xFF, 0xFEu);
  EXPECT_LE(blur.margin(), 15);
  EXPECT_GE(blur.margin(), 12);
}

TEST(BlurFilter, MatchesTheBoxDefinition) {
  struct Case {
    double bx, by;
    int quality;
    double scale;
  };
  const Case cases[] = {{2, 2, 1, 1},   {3, 3, 1, 1}, {4, 4, 2, 1}, {4.5, 7, 3, 1}, {12.25, 3, 3, 1},
                        {5, 5, 1, 1.5}, {4, 0, 2, 2}, {0, 6, 3, 1}, {60, 60, 1, 1}, {3, 3, 2, 0.5}};
  const int w = 37, h = 29;
  auto base = shapes(w, h);
  for (const auto& c : cases) {
    auto bd = base->clone();
    run(BlurFilter(c.bx, c.by, c.quality), *bd, c.scale);
    std::vector<double> want = referenceBlur(alphas(*base), w, h, c.bx, c.by, c.quality, c.scale);
    int worst = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint32_t p = bd->getPixel32(x, y);
        int a = int(p >> 24), expected = int(std::lround(want[size_t(y) * w + x]));
        worst = std::max(worst, std::abs(a - expected));
        // Grey stays grey: the colour channels blur with the alpha.
        if (a > 0) {
          EXPECT_GE(p & 0xFF, 0xFEu) << x << "," << y;
        }
      }
    EXPECT_LE(worst, c.quality) << c.bx << "x" << c.by << " q" << c.quality << " at " << c.scale;
  }
}

TEST(GlowFilter, OuterGlowIsTheBlurredAlphaTimesStrength) {
  const int w = 37, h = 29;
  auto base = shapes(w, h);
  for (auto [strength, quality] : {std::pair{1.0, 1}, {2.0, 2}, {0.5, 3}}) {
    auto bd = base->clone();
    run(GlowFilter(0x00FF00, 0.75, 5, 3, strength, quality, false, true), *bd);
    std::vector<double> blurred = referenceBlur(alphas(*base), w, h, 5, 3, quality, 1);
    std::vector<double> source = alphas(*base);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        size_t i = size_t(y) * w + x;
        // Knocked out: the glow shows only where the source does not.
        double glow = std::min(255.0, blurred[i] * strength) * 0.75 * (255 - source[i]) / 255;
        EXPECT_NEAR(double(alphaAt(*bd, x, y)), glow, 1 + quality * strength) << x << "," << y;
      }
  }
}

TEST(BlurFilter, SmallBlursDoNothingAndScaleGrowsTheBlur) {
  auto base = square(40, 15, 15, 10);
  for (auto [bx, by] : {std::pair{0.0, 0.0}, {1.0, 1.0}, {1.0, 0.0}}) {
    auto bd = base->clone();
    BlurFilter blur(bx, by, 3);
    run(blur, *bd);
    EXPECT_EQ(bd->encodePng(), base->encodePng()) << bx << "," << by;
    EXPECT_EQ(blur.margin(), 0);
  }
  // Horizontal only.
  auto flat = base->clone();
  run(BlurFilter(6, 0, 1), *flat);
  EXPECT_GT(alphaAt(*flat, 13, 20), 0u);
  EXPECT_EQ(alphaAt(*flat, 20, 13), 0u);
  // The same blur at two device pixels per unit reaches twice as far.
  auto one = base->clone(), two = base->clone();
  run(BlurFilter(4, 4, 1), *one, 1);
  run(BlurFilter(4, 4, 1), *two, 2);
  EXPECT_EQ(alphaAt(*one, 11, 20), 0u);
  EXPECT_GT(alphaAt(*two, 11, 20), 0u);
}

TEST(GlowFilter, OuterGlowReachesAboutTheBlurBeyondTheSource) {
  auto bd = square(60, 20, 20, 20);
  GlowFilter glow(0xFF0000, 1, 8, 8, 2, 1);
  run(glow, *bd);
  // The source is untouched.
  EXPECT_EQ(bd->getPixel32(30, 30), 0xFF0000FFu);
  EXPECT_EQ(bd->getPixel32(20, 20), 0xFF0000FFu);
  // Red glow just outside, fading with the distance, gone past the blur.
  uint32_t near = bd->getPixel32(18, 30), far = bd->getPixel32(16, 30);
  EXPECT_EQ(near & 0xFFFFFF, 0xFF0000u);
  EXPECT_GT(near >> 24, far >> 24);
  EXPECT_GT(far >> 24, 0u);
  EXPECT_EQ(alphaAt(*bd, 14, 30), 0u);
  EXPECT_EQ(alphaAt(*bd, 30, 45), 0u);
  EXPECT_GT(alphaAt(*bd, 30, 42), 0u);
  EXPECT_DOUBLE_EQ(glow.margin(), 5);
  // Strength 1 against strength 2: the doubled glow is stronger, clamped at full.
  auto weak = square(60, 20, 20, 20);
  run(GlowFilter(0xFF0000, 1, 8, 8, 1, 1), *weak);
  EXPECT_LT(alphaAt(*weak, 18, 30), near >> 24);
  auto half = square(60, 20, 20, 20);
  run(GlowFilter(0xFF0000, 0.5, 8, 8, 2, 1), *half);
  EXPECT_NEAR(double(alphaAt(*half, 18, 30)), (near >> 24) / 2.0, 1);
}

TEST(GlowFilter, InnerGlowStaysInside) {
  auto bd = square(60, 20, 20, 20);
  GlowFilter glow(0xFF0000, 1, 8, 8, 2, 1, true);
  run(glow, *bd);
  for (auto [x, y] : {std::pair{19, 30}, {30, 19}, {40, 30}, {30, 40}, {5, 5}}) EXPECT_EQ(alphaAt(*bd, x, y), 0u);
  // Red creeps in from the edges; the middle stays blue; alpha stays the source's.
  uint32_t edge = bd->getPixel32(20, 30), middle = bd->getPixel32(30, 30);
  EXPECT_EQ(edge >> 24, 0xFFu);
  EXPECT_GT((edge >> 16) & 0xff, 0x80u);
  EXPECT_LT(edge & 0xff, 0x80u);
  EXPECT_EQ(middle, 0xFF0000FFu);
  EXPECT_GT(glow.margin(), 0);
  // At the edge of the surface the source ends too.
  auto full = BitmapData::create(20, 20, true, 0xFF0000FF);
  run(glow, *full);
  EXPECT_GT((full->getPixel32(0, 10) >> 16) & 0xff, 0x80u);
  EXPECT_EQ(full->getPixel32(10, 10), 0xFF0000FFu);
  // Knockout: the inner glow alone.
  auto ko = square(60, 20, 20, 20);
  run(GlowFilter(0xFF0000, 1, 8, 8, 2, 1, true, true), *ko);
  EXPECT_EQ(ko->getPixel32(20, 30) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(alphaAt(*ko, 30, 30), 0u);
  EXPECT_EQ(alphaAt(*ko, 19, 30), 0u);
}

TEST(GlowFilter, KnockoutLeavesTheSourceAreaTransparent) {
  auto bd = square(60, 20, 20, 20);
  run(GlowFilter(0x00FF00, 1, 8, 8, 2, 1, false, true), *bd);
  for (int y = 20; y < 40; ++y)
    for (int x = 20; x < 40; ++x) ASSERT_EQ(bd->getPixel32(x, y), 0u) << x << "," << y;
  EXPECT_EQ(bd->getPixel32(18, 30) & 0xFFFFFF, 0x00FF00u);
  EXPECT_GT(alphaAt(*bd, 18, 30), 0u);
}

TEST(DropShadowFilter, OffsetFollowsTheAngle) {
  struct Case {
    double angle;
    int dx, dy;
  };
  // Screen angles: y grows downwards.
  for (const auto& c : {Case{45, 1, 1}, Case{90, 0, 1}, Case{0, 1, 0}, Case{180, -1, 0}, Case{-90, 0, -1}}) {
    auto bd = square(60, 20, 20, 20);
    // No blur: the shadow is the square moved by 8 along the angle.
    DropShadowFilter shadow(8, c.angle, 0x000000, 1, 0, 0, 1, 1);
    run(shadow, *bd);
    EXPECT_EQ(bd->getPixel32(30, 30), 0xFF0000FFu);
    // 4 pixels outside the square in each direction: shadow only where it went.
    for (int sx = -1; sx <= 1; ++sx)
      for (int sy = -1; sy <= 1; ++sy) {
        if (sx == 0 && sy == 0) continue;
        int x = 30 + sx * 14, y = 30 + sy * 14;
        bool expected =
            (sx == 0 || sx == c.dx) && (sy == 0 || sy == c.dy) && !(c.dx == 0 && sx != 0) && !(c.dy == 0 && sy != 0);
        EXPECT_EQ(bd->getPixel32(x, y), expected ? 0xFF000000u : 0u) << "angle " << c.angle << " at " << x << "," << y;
      }
    EXPECT_DOUBLE_EQ(shadow.margin(), 8);
  }
}

TEST(DropShadowFilter, KnockoutHideObjectAndInner) {
  // Blurred shadow down-right, strength and alpha applied.
  auto blurred = square(60, 20, 20, 20);
  DropShadowFilter soft(4, 45, 0x000000, 0.5, 6, 6, 1, 2);
  run(soft, *blurred);
  EXPECT_GT(alphaAt(*blurred, 42, 42), 0u);
  EXPECT_LE(alphaAt(*blurred, 42, 42), 0x80u);
  EXPECT_EQ(alphaAt(*blurred, 17, 17), 0u);

  auto ko = square(60, 20, 20, 20);
  run(DropShadowFilter(6, 45, 0x000000, 1, 0, 0, 1, 1, false, true), *ko);
  EXPECT_EQ(ko->getPixel32(30, 30), 0u);
  EXPECT_EQ(ko->getPixel32(43, 43), 0xFF000000u);

  // hideObject: the shadow alone, also where the source was.
  auto hidden = square(60, 20, 20, 20);
  run(DropShadowFilter(6, 45, 0x000000, 1, 0, 0, 1, 1, false, false, true), *hidden);
  EXPECT_EQ(hidden->getPixel32(30, 30), 0xFF000000u);
  EXPECT_EQ(hidden->getPixel32(21, 21), 0u);
  EXPECT_EQ(hidden->getPixel32(43, 43), 0xFF000000u);

  // Inner: dark along the top and left edges (light from the top left), inside only.
  auto inner = square(60, 20, 20, 20);
  run(DropShadowFilter(4, 45, 0x000000, 1, 0, 0, 1, 1, true), *inner);
  EXPECT_EQ(inner->getPixel32(21, 30), 0xFF000000u);
  EXPECT_EQ(inner->getPixel32(30, 21), 0xFF000000u);
  EXPECT_EQ(inner->getPixel32(38, 30), 0xFF0000FFu);
  EXPECT_EQ(inner->getPixel32(30, 38), 0xFF0000FFu);
  EXPECT_EQ(alphaAt(*inner, 41, 41), 0u);
}

TEST(Filters, SpriteWithGlowDrawsBeyondItsShape) {
  Sprite s;
  s.graphics().beginFill(0x0000FF);
  s.graphics().drawRect(0, 0, 20, 20);
  s.graphics().endFill();
  s.setFilters({std::make_shared<GlowFilter>(0xFFFF00, 1, 8, 8, 2, 2)});
  auto bd = BitmapData::create(60, 60, true, 0);
  Matrix m = Matrix::translation(20, 20);
  bd->draw(s, &m);
  EXPECT_EQ(bd->getPixel32(30, 30), 0xFF0000FFu);
  EXPECT_EQ(bd->getPixel32(17, 30) & 0xFFFFFF, 0xFFFF00u);
  EXPECT_GT(alphaAt(*bd, 17, 30), 0x40u);
  EXPECT_EQ(alphaAt(*bd, 5, 30), 0u);
  // Twice the size: the glow grows with it.
  auto big = BitmapData::create(100, 100, true, 0);
  Matrix twice = Matrix::scaling(2, 2).then(Matrix::translation(30, 30));
  big->draw(s, &twice);
  EXPECT_GT(alphaAt(*big, 30 - 10, 50), 0u);
  EXPECT_EQ(alphaAt(*bd, 20 - 10, 30), 0u);
}

TEST(Filters, IgnoreOddInput) {
  // Not ARGB32, or broken: left alone.
  cairo_surface_t* rgb = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 4);
  GlowFilter(0xFF0000, 1, 4, 4).apply(rgb, 1);
  BlurFilter(4, 4).apply(rgb, 1);
  cairo_surface_destroy(rgb);
  GlowFilter().apply(nullptr, 1);
  // Silly numbers do not crash or reach for ever.
  auto bd = square(20, 5, 5, 10);
  double nan = std::nan("");
  run(GlowFilter(0xFF0000, nan, nan, 1e9, nan, 99), *bd, nan);
  run(DropShadowFilter(1e12, nan, 0, 1, 4, 4, 1e9, -3), *bd, 1e9);
  run(BlurFilter(-5, 1e300, 0), *bd, 1);
  EXPECT_LT(DropShadowFilter(1e12, 0, 0, 1, 1e9, 1e9).margin(), 5000);
  EXPECT_EQ(BlurFilter(nan, nan).margin(), 0);
}
