/*
 * Paints the icons for coins, gems, tickets, notes, channel logos and goods packs as vector
 * shapes, placed by fractions of the width and height in the spec. Drawing follows one rhythm:
 * build a path, set a colour, gradient or metal paint, then fill or stroke. Passing true to fill
 * or stroke keeps the path for the next call, which is how a shape gets its outline. Later shapes
 * cover earlier ones, so the order of calls is the stacking order. The channel logos and goods
 * packs share one numbered set of signs, and nothing is remembered between calls.
 */
#include <algorithm>
#include <cmath>

#include "card/res/pictures/ArtKit.h"
#include "card/res/pictures/PictureArt.h"

namespace card::res::art {

using platform::Painter;
using platform::Point;

namespace {

// Plain 0xRRGGBB, as the symbol helpers take it. Colours given straight to the painter carry an
// alpha byte on top, so an RGB value has to pass through alpha() first.
constexpr uint32_t kCoinGold = 0xE8B030;

// An emblem on packs and logos, in a box around (cx, cy) of radius r.
void emblem(Painter& p, int kind, double cx, double cy, double r, uint32_t rgb) {
  switch (kind) {
    case 0:
      starSymbol(p, cx, cy + r * 0.08, r, lighten(rgb, 0.3), darken(rgb, 0.3));
      break;
    case 1: {
      // A crown seen from the front. With r = 10, h is 8: the base lies 4.8 below cy, the outer
      // tips 4 above it and the middle tip 7.2 above it.
      const double w = r, h = r * 0.8;
      p.polygon({{cx - w, cy + h * 0.6},
                 {cx - w, cy - h * 0.5},
                 {cx - w * 0.45, cy},
                 {cx, cy - h * 0.9},
                 {cx + w * 0.45, cy},
                 {cx + w, cy - h * 0.5},
                 {cx + w, cy + h * 0.6}});
      metal(p, cx - w, cy - h, 2 * w, 2 * h, kGold);
      p.fill(true);
      p.color(alpha(kDarkGold, 1));
      p.stroke(std::max(0.8, r * 0.06));
      break;
    }
    case 2: {
      // A leaf.
      p.moveTo(cx - r * 0.8, cy + r * 0.8)
          .curveTo(cx - r * 0.9, cy - r * 0.3, cx, cy - r, cx + r * 0.85, cy - r * 0.85);
      // Runs back to the starting point at the lower left, so the two curves enclose one area that
      // can be filled.
      p.curveTo(cx + r * 0.9, cy, cx + r * 0.2, cy + r * 0.9, cx - r * 0.8, cy + r * 0.8).closePath();
      p.linear(cx - r, cy + r, cx + r, cy - r, {{0, 0xFF2C7A2C}, {1, 0xFF9CE070}});
      p.fill(true);
      p.color(0xFF184A18);
      p.stroke(std::max(0.8, r * 0.06));
      // The midrib, drawn as a new path after the outline stroke has used up the old one.
      p.moveTo(cx - r * 0.8, cy + r * 0.8).quadTo(cx + r * 0.05, cy + r * 0.05, cx + r * 0.7, cy - r * 0.7);
      p.stroke(std::max(0.8, r * 0.06));
      break;
    }
    case 3: {
      // Three claw marks.
      for (int i = -1; i <= 1; ++i) {
        const double x = cx + i * r * 0.45;
        p.moveTo(x - r * 0.25, cy - r * 0.85).quadTo(x + r * 0.2, cy, x - r * 0.1, cy + r * 0.85);
      }
      p.color(0xFF4A2408);
      // The wide dark stroke keeps the path so that the narrower light one runs along the same
      // curves. At r = 20 they are 6 and 3.2 wide, which leaves a dark rim of 1.4 on each side.
      p.stroke(std::max(2.0, r * 0.3), true);
      p.color(0xFFFFD8A0);
      p.stroke(std::max(1.2, r * 0.16));
      break;
    }
    case 4:
      flameSymbol(p, cx, cy, r, 0xFF4A20, 0xFFD040);
      break;
    case 5:
      p.roundRect(cx - r, cy - r * 0.55, 2 * r, r * 1.1, r * 0.2);
      p.linear(cx, cy - r, cx, cy + r, {{0, 0xFFFFC060}, {1, 0xFFD07010}});
      p.fill(true);
      p.color(0xFF7A3A00);
      p.stroke(std::max(0.8, r * 0.06));
      p.star(cx, cy, r * 0.4, r * 0.18);
      p.color(0xFF7A3A00);
      p.fill();
      break;
    case 6:
      gemSymbol(p, cx, cy, r, 0x40C0FF);
      break;
    case 7:
      boltSymbol(p, cx, cy, r, 0xFFE040);
      break;
    case 8:
      shieldSymbol(p, cx, cy, r, 0xC0CCE0);
      break;
    case 9:
      swirlSymbol(p, cx, cy, r, 0xE0FFF0);
      break;
    case 10:
      heartSymbol(p, cx, cy, r, 0xFF5070);
      break;
    case 11:
      dropSymbol(p, cx, cy, r, 0x60B8FF);
      break;
    case 12:
      mountainSymbol(p, cx, cy, r, 0xC89858);
      break;
    case 13:
      p.circle(cx, cy, r * 0.8);
      p.circle(cx, cy, r * 0.45);
      // Under the even-odd rule the inner circle becomes a hole, giving a ring. The rule stays set
      // on the painter, so it is switched back after the fill.
      p.setEvenOdd(true);
      p.color(0xFFFFFFFF);
      p.fill();
      p.setEvenOdd(false);
      break;
    // A white diamond for any other number; channelLogo reaches it with sign 14.
    default:
      p.polygon({{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}});
      p.color(0xFFFFFFFF);
      p.fill();
      break;
  }
}

}  // namespace

void coin(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  if (s.variant == 1) {
    // A heap: two coins behind the front one.
    const double r = std::min(w, h) * 0.3;
    coinSymbol(p, w * 0.34, h * 0.4, r, kCoinGold, 0);
    coinSymbol(p, w * 0.66, h * 0.36, r, kCoinGold, 0);
    coinSymbol(p, w * 0.5, h * 0.62, r * 1.12, kCoinGold, 1);
    return;
  }
  // One pixel is left free all round: a 32 by 32 picture gives a radius of 15.
  const double r = std::min(w, h) / 2.0 - 1;
  coinSymbol(p, w / 2.0, h / 2.0, r, kCoinGold, 1);
}

void magicCoin(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height, r = std::min(w, h) / 2.0 - 1;
  p.circle(w / 2, h / 2, r);
  // The glow fades from half opaque at 0.6 of the radius to nothing at the rim. The coin drawn
  // next reaches 0.82, so just the outer part of the fade stays visible.
  p.radial(w / 2, h / 2, r, {{0.6, 0x80B080FF}, {1, 0x00B080FF}});
  p.fill();
  coinSymbol(p, w / 2, h / 2, r * 0.82, 0x9060E0, 2);
}

void gemIcon(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height, r = std::min(w, h) / 2.0 - 1;
  gemSymbol(p, w / 2, h / 2 + r * 0.05, r * 0.95, 0x30B0F8);
  // Sparkles need a shorter side of at least 42 pixels, since 42 / 2 - 1 = 20.
  if (r >= 20) {
    sparkle(p, w * 0.18, h * 0.3, r * 0.14);
    sparkle(p, w * 0.84, h * 0.72, r * 0.1);
  }
}

void experience(Painter& p, const PictureSpec& s) {
  // A glowing blue orb with a rising arrow.
  const double w = s.width, h = s.height, r = std::min(w, h) / 2.0 - 1;
  p.circle(w / 2, h / 2, r);
  // The small inner circle sits up and to the left of the orb's centre, which moves the highlight
  // there and makes the disc look round.
  p.radial(w / 2 - r * 0.3, h / 2 - r * 0.35, r * 0.05, w / 2, h / 2, r,
           {{0, 0xFFE0FAFF}, {0.45, 0xFF40C8F8}, {1, 0xFF105A9A}});
  p.fill(true);
  p.color(0xFF0A3A6A);
  p.stroke(std::max(0.8, r * 0.08));
  arrowUpSymbol(p, w / 2, h / 2 + r * 0.05, r * 0.55, 0xFFFFFF);
}

void energy(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height, r = std::min(w, h) / 2.0 - 1;
  roundBadge(p, w / 2, h / 2, r, 0x2A9A3A, 0xE8ECF0);
  boltSymbol(p, w / 2, h / 2, r * 0.66, 0xFFE840);
}

void point(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height, r = std::min(w, h) / 2.0 - 1;
  roundBadge(p, w / 2, h / 2, r, 0x7A3AD0, kGold);
  starSymbol(p, w / 2, h / 2 + r * 0.06, r * 0.58, 0xFFFFFF, 0xC0A0F0);
}

void honour(Painter& p, const PictureSpec& s) {
  // A laurel wreath around a small shield.
  const double w = s.width, h = s.height, r = std::min(w, h) / 2.0 - 1;
  const double cx = w / 2, cy = h / 2;
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 5; ++i) {
      // With y growing downwards, a quarter turn points at the foot of the wreath. Leaves start
      // 0.5 radians to either side of it and end at 0.5 + 4 * 0.42 = 2.18, short of half a turn,
      // so the wreath stays open at the top.
      const double a = M_PI / 2 + side * (0.5 + i * 0.42);
      const double lx = cx + std::cos(a) * r * 0.78, ly = cy + std::sin(a) * r * 0.78;
      p.save();
      p.translate(lx, ly);
      p.rotate(a + side * M_PI / 2.6);
      p.ellipse(0, 0, r * 0.26, r * 0.11);
      // Restoring the transform leaves the ellipse in the path. All ten leaves gather there and
      // are filled together, so one sweep of gold runs across the whole wreath.
      p.restore();
    }
  }
  metal(p, cx - r, cy - r, 2 * r, 2 * r, kGold);
  p.fill(true);
  p.color(alpha(kDarkGold, 1));
  p.stroke(std::max(0.5, r * 0.04));
  shieldSymbol(p, cx, cy - r * 0.02, r * 0.5, 0xC83A3A);
}

void rage(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height, r = std::min(w, h) / 2.0 - 1;
  roundBadge(p, w / 2, h / 2, r, 0xA01818, kGold);
  flameSymbol(p, w / 2, h / 2, r * 0.66, 0xFF7020, 0xFFE060);
}

void ticket(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  p.save();
  // With the origin at the centre, the ticket turns about its middle and the shapes below can use
  // symmetric coordinates until restore.
  p.translate(w / 2, h / 2);
  p.rotate(-0.35);
  const double tw = w * 0.46, th = h * 0.28, notch = th * 0.34;
  p.setEvenOdd(true);
  p.roundRect(-tw, -th, 2 * tw, 2 * th, th * 0.25);
  p.circle(-tw, 0, notch);
  p.circle(tw, 0, notch);
  p.linear(0, -th, 0, th, {{0, 0xFFFFC860}, {0.5, 0xFFF09020}, {1, 0xFFC05A08}});
  p.fill(true);
  p.setEvenOdd(false);
  p.color(0xFF6A2A00);
  p.stroke(std::max(0.8, th * 0.08));
  if (w >= 24) {
    // The dashes of the tear line. At a height of 100, th is 28 and the step 7, giving seven
    // dashes from -22.4 to 19.6. The minimum step of 2 also makes sure the loop ends.
    for (double y = -th * 0.8; y < th * 0.8; y += std::max(2.0, th * 0.25))
      p.rect(tw * 0.42, y, std::max(1.0, th * 0.08), std::max(1.0, th * 0.12));
    p.color(0xC06A2A00);
    p.fill();
  }
  p.star(-tw * 0.2, 0, th * 0.62, th * 0.27);
  p.color(0xFFFFF4D0);
  p.fill(true);
  p.color(0xFF8A3A00);
  p.stroke(std::max(0.6, th * 0.05));
  p.restore();
}

void banknote(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  p.save();
  p.translate(w / 2, h / 2);
  p.rotate(-0.25);
  const double nw = w * 0.45, nh = h * 0.28;
  p.roundRect(-nw, -nh, 2 * nw, 2 * nh, nh * 0.2);
  p.linear(0, -nh, 0, nh, {{0, 0xFF8AE0A0}, {1, 0xFF2A8A48}});
  p.fill(true);
  p.color(0xFF125A28);
  p.stroke(std::max(0.8, nh * 0.1));
  // The oval reaches 0.42 of the half width, and the discs beside it are centred at 0.72, so they
  // stay apart on a note of ordinary proportions.
  p.ellipse(0, 0, nw * 0.42, nh * 0.62);
  p.color(0xFFD8F8E0);
  p.fill(true);
  p.color(0xFF2A7A40);
  p.stroke(std::max(0.6, nh * 0.06));
  p.circle(-nw * 0.72, 0, nh * 0.22);
  p.circle(nw * 0.72, 0, nh * 0.22);
  p.color(0xFF2A7A40);
  p.fill();
  p.restore();
}

void dollar(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  coinSymbol(p, w / 2.0, h / 2.0, std::min(w, h) / 2.0 - 1, 0x48B060, 3);
}

void prepaidCard(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  const double cw = w * 0.86, ch = h * 0.78, x = (w - cw) / 2, y = (h - ch) / 2;
  p.roundRect(x, y, cw, ch, ch * 0.1);
  p.linear(x, y, x + cw, y + ch, {{0, 0xFFFF9A40}, {0.55, 0xFFE04A20}, {1, 0xFF9A1A20}});
  p.fill(true);
  p.color(0xFF5A1010);
  p.stroke(1.5);
  // A gold contact chip, a wave and the lines of a card number.
  p.roundRect(x + cw * 0.1, y + ch * 0.3, cw * 0.2, ch * 0.28, ch * 0.05);
  // The gold is laid over a box larger than the chip, so the chip shows just a part of the sweep.
  metal(p, x, y, cw * 0.4, ch, kGold);
  p.fill();
  p.moveTo(x, y + ch * 0.8).curveTo(x + cw * 0.3, y + ch * 0.6, x + cw * 0.6, y + ch * 1.0, x + cw, y + ch * 0.7);
  p.color(0x50FFFFFF);
  p.stroke(ch * 0.08);
  // The last block starts at 0.42 + 3 * 0.13 = 0.81 of the card width and ends at 0.91, inside the
  // right edge.
  for (int i = 0; i < 4; ++i) p.roundRect(x + cw * (0.42 + i * 0.13), y + ch * 0.4, cw * 0.1, ch * 0.08, ch * 0.03);
  p.color(0xD0FFFFFF);
  p.fill();
}

void channelLogo(Painter& p, const PictureSpec& s) {
  static constexpr uint32_t kPalette[] = {0x2C7ACC, 0xD03030, 0x2A9A4A, 0xE0A020, 0x7A3AC0,
                                          0x20A0B0, 0xC05A20, 0x3A4A9A, 0xB02A7A, 0x5A8A20,
                                          0x906030, 0x2A6A8A, 0xC0303A, 0x4A3A7A, 0xA0A4B4};
  // Signs by palette index; each of 0 to 14 occurs once. This table, kPalette and the 15 in the
  // index below must keep the same length.
  static constexpr int kSigns[] = {13, 0, 6, 7, 8, 1, 2, 3, 4, 5, 9, 10, 11, 12, 14};
  // The remainder of a negative number is negative in C++, so 15 is added and the remainder taken
  // again: -1 gives 14, and 16 gives 1.
  const int i = ((s.variant % 15) + 15) % 15;
  const uint32_t rgb = kPalette[i];
  const double w = s.width, h = s.height;
  bevelPlate(p, 1, 1, w - 2, h - 2, h * 0.16, lighten(rgb, 0.25), darken(rgb, 0.35), lighten(rgb, 0.6), 2);
  const double r = h * 0.3;
  // A translucent dark disc, slightly wider than the sign, sets it off from a plate of similar
  // colour.
  p.circle(w * 0.3, h / 2, r * 1.15);
  p.color(0x40000000);
  p.fill();
  emblem(p, kSigns[i], w * 0.3, h / 2, r, rgb);
  // Ruled lines: a card of that channel.
  for (int k = 0; k < 3; ++k)
    p.roundRect(w * 0.56, h * (0.3 + k * 0.16), w * (k == 2 ? 0.2 : 0.32), h * 0.07, h * 0.03);
  p.color(0xC0FFFFFF);
  p.fill();
}

void goodsPack(Painter& p, const PictureSpec& s) {
  struct Look {
    uint32_t rgb;
    int emblem;
    int stars;
  };
  // Maps the variant to colour, sign and number of stars. Numbers without an entry get a grey pack
  // with the ring and no stars.
  auto lookOf = [](int kind) -> Look {
    switch (kind) {
      case 1:
        return {0x2A9A9A, 0, 1};  // the primary pack: teal, one star
      case 2:
        return {0x6A50D0, 0, 3};  // the expert pack: violet, three stars
      case 3:
        return {0xD0407A, 5, 0};  // the ticket pack: rose, a ticket
      case 4:
        return {0x20B0D0, 6, 0};
      case 5:
        return {0x404858, 8, 0};
      case 6:
        return {0x80B020, 9, 0};
      case 7:
        return {0xD060A0, 10, 0};
      case 8:
        return {0xD0A020, 7, 0};
      case 9:
        return {0x5A2A8A, 0, 5};
      // The race packs: the race's colour and sign.
      case 101:
        return {raceColour(1), 1, 0};
      case 102:
        return {raceColour(2), 2, 0};
      case 103:
        return {raceColour(3), 3, 0};
      case 104:
        return {raceColour(4), 4, 0};
      default:
        return {0x707888, 13, 0};
    }
  };
  const Look look = lookOf(s.variant);
  const double w = s.width, h = s.height;
  // Two cards fanned out behind the pack.
  for (double turn : {-0.28, 0.22}) {
    // Each card gets its own save and restore; otherwise the second turn would add to the first
    // and end at -0.06.
    p.save();
    p.translate(w / 2, h * 0.55);
    p.rotate(turn);
    p.roundRect(-w * 0.2, -h * 0.36, w * 0.4, h * 0.62, w * 0.03);
    p.linear(0, -h * 0.36, 0, h * 0.26, {{0, 0xFF3A3A5A}, {1, 0xFF1A1A2A}});
    p.fill(true);
    p.color(alpha(kGold, 1));
    p.stroke(1.5);
    p.restore();
  }
  // The pack, crimped at both ends.
  const double pw = w * 0.5, ph = h * 0.78, x = (w - pw) / 2, y = (h - ph) / 2;
  std::vector<Point> outline;
  const int teeth = 8;
  // Odd points are pulled inwards by 0.02 of the height. The top runs left to right and the bottom
  // right to left, so the outline never crosses itself, and the even tooth count keeps the four
  // corners at full height.
  for (int i = 0; i <= teeth; ++i) outline.push_back({x + pw * i / teeth, y + (i % 2 ? h * 0.02 : 0)});
  for (int i = teeth; i >= 0; --i) outline.push_back({x + pw * i / teeth, y + ph - (i % 2 ? h * 0.02 : 0)});
  p.polygon(outline);
  p.linear(x, 0, x + pw, 0,
           {{0, alpha(darken(look.rgb, 0.35), 1)},
            {0.3, alpha(lighten(look.rgb, 0.35), 1)},
            {0.55, alpha(look.rgb, 1)},
            {1, alpha(darken(look.rgb, 0.45), 1)}});
  p.fill(true);
  p.color(alpha(darken(look.rgb, 0.6), 1));
  p.stroke(1.5);
  // Bands at the crimped ends.
  p.rect(x, y + ph * 0.08, pw, ph * 0.05);
  p.rect(x, y + ph * 0.87, pw, ph * 0.05);
  // One gold sweep over the whole pack, so both bands look lit by the same light.
  metal(p, x, y, pw, ph, kGold);
  p.fill();
  // The medallion with the pack's sign.
  const double r = pw * 0.36;
  roundBadge(p, w / 2, h * 0.47, r, darken(look.rgb, 0.45), kGold);
  emblem(p, look.emblem, w / 2, h * 0.47, r * 0.62, look.rgb);
  for (int i = 0; i < look.stars; ++i) {
    // Centres the row: three stars sit at -1, 0 and 1 steps, five at -2 to 2. Five reach 2 * 0.19
    // + 0.09 = 0.47 of the pack width from the middle, just inside its edge at 0.5; six would
    // stick out.
    const double sx = w / 2 + (i - (look.stars - 1) / 2.0) * pw * 0.19;
    starSymbol(p, sx, y + ph * 0.76, pw * 0.09, 0xFFE060, 0xC06010);
  }
}

}  // namespace card::res::art
