/*
 * Draws shaded symbols, plates and badges with a vector painter, scaled from a centre and radius
 * or from a box. The usual course is to lay a path, choose a colour or gradient, fill with true to
 * keep the path, and stroke the same path as an outline. Colour helpers work on plain RGB, and
 * alpha adds the opacity byte the painter's colours carry. Many line widths have a floor so that
 * small icons keep visible edges, and several symbols leave out finer details below a size limit.
 * Path, colour and transform are painter state, so steps within a symbol cannot be reordered
 * freely.
 */
#include "card/res/pictures/ArtKit.h"

#include <algorithm>
#include <cmath>

namespace card::res::art {

using platform::Painter;
using platform::Point;

// Blends each 8-bit channel on its own, so nothing carries into the next. t is clamped: 0 and
// below give a, 1 and above give b. Example: 0xE04A20 towards black at 0.5 turns 224, 74, 32 into
// 112, 37, 16, which is 0x702510. Any opacity byte in a or b is dropped.
uint32_t mix(uint32_t a, uint32_t b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    const double ca = (a >> shift) & 0xff, cb = (b >> shift) & 0xff;
    out |= static_cast<uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
  }
  return out;
}

uint32_t lighten(uint32_t rgb, double t) { return mix(rgb, 0xFFFFFF, t); }
uint32_t darken(uint32_t rgb, double t) { return mix(rgb, 0x000000, t); }

// Puts the opacity in the top byte, replacing what was there: 0x2C80E0 at 0.6 gives 153, so
// 0x992C80E0. The value is made unsigned before the shift so that bytes from 128 up do not touch a
// sign bit.
uint32_t alpha(uint32_t rgb, double opacity) {
  return (static_cast<uint32_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255)) << 24) | (rgb & 0xFFFFFF);
}

uint32_t raceColour(int race) {
  switch (race) {
    case 1:
      return 0x3C74D8;  // kingdom: royal blue
    case 2:
      return 0x3C9E48;  // nature: leaf green
    case 3:
      return 0xD0802C;  // wild: amber
    case 4:
      return 0xB8283C;  // hell: crimson
    case 97:
      return 0xE0B040;  // evolved item cards: gold
    case 98:
    case 99:
      return 0x8C50D0;  // item cards: violet
    case 100:
      return 0x505A6C;  // bosses: dark steel
    default:
      return 0x687080;
  }
}

uint32_t elementColour(int element) {
  switch (element) {
    case 1:
      return 0xA87038;  // ground
    case 2:
      return 0x2C80E0;  // water
    case 3:
      return 0x30B890;  // wind
    case 4:
      return 0xE04A20;  // fire
    default:
      return 0x808890;
  }
}

// Sets the paint and no more; the caller lays its path and does the fill. The gradient runs
// slantwise, and the second light band at 0.62, after the dark one at 0.5, gives the look of
// polished metal. The stops must stay in rising order.
void metal(Painter& p, double x, double y, double w, double h, uint32_t rgb) {
  p.linear(x, y, x + w * 0.6, y + h,
           {{0, alpha(lighten(rgb, 0.55), 1)},
            {0.22, alpha(rgb, 1)},
            {0.5, alpha(darken(rgb, 0.3), 1)},
            {0.62, alpha(lighten(rgb, 0.25), 1)},
            {1, alpha(darken(rgb, 0.45), 1)}});
}

void gem(Painter& p, double cx, double cy, double r, uint32_t rgb) {
  p.circle(cx, cy, r);
  // The highlight circle sits up and left of the centre, so light seems to come from the upper
  // left.
  p.radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r,
           {{0, alpha(lighten(rgb, 0.75), 1)}, {0.45, alpha(rgb, 1)}, {1, alpha(darken(rgb, 0.55), 1)}});
  p.fill(true);
  p.color(alpha(darken(rgb, 0.6), 0.9));
  p.stroke(std::max(0.6, r * 0.12));
  if (r >= 4) {
    p.ellipse(cx - r * 0.32, cy - r * 0.38, r * 0.28, r * 0.18);
    p.color(0xC0FFFFFF);
    p.fill();
  }
}

void bevelPlate(Painter& p, double x, double y, double w, double h, double r, uint32_t top, uint32_t bottom,
                uint32_t rim, double rimWidth) {
  // A stroke lies half on either side of its path, so the path is drawn in by half the rim. With w
  // = 100 and a rim of 4 it runs from 2 to 98, and the stroke reaches 0 and 100 without leaving
  // the box.
  const double half = rimWidth / 2;
  p.roundRect(x + half, y + half, w - rimWidth, h - rimWidth, r);
  p.linear(x, y, x, y + h, {{0, alpha(top, 1)}, {1, alpha(bottom, 1)}});
  p.fill(true);
  p.color(alpha(rim, 1));
  p.stroke(rimWidth);
  // The lit upper edge and the shaded lower one give the bevel.
  const double in = rimWidth + std::max(1.0, h * 0.04);
  // Too small a plate gets no gloss: with h = 50 and a rim of 2, in is 4 and both sides must
  // exceed 12. This also keeps the inset width and height positive.
  if (h > 3 * in && w > 3 * in) {
    // The clip holds the gloss inside the rounded inset; save and restore keep it from cutting off
    // whatever is drawn next.
    p.save();
    p.roundRect(x + in, y + in, w - 2 * in, h - 2 * in, std::max(0.0, r - in / 2));
    p.clip();
    p.rect(x, y, w, (h - 2 * in) * 0.45 + in);
    p.linear(x, y + in, x, y + h * 0.5, {{0, 0x48FFFFFF}, {1, 0x00FFFFFF}});
    p.fill();
    p.restore();
  }
}

void roundBadge(Painter& p, double cx, double cy, double r, uint32_t face, uint32_t rim) {
  const double ring = std::max(1.0, r * 0.14);
  p.circle(cx, cy, r);
  metal(p, cx - r, cy - r, 2 * r, 2 * r, rim);
  p.fill();
  // The face covers the middle of the metal disc, so what shows of the first circle is a ring, 2.8
  // wide at r = 20.
  p.circle(cx, cy, r - ring);
  p.radial(cx - r * 0.3, cy - r * 0.35, 0, cx, cy, r,
           {{0, alpha(lighten(face, 0.35), 1)}, {0.7, alpha(face, 1)}, {1, alpha(darken(face, 0.5), 1)}});
  p.fill();
}

// Four points joined by inward curves whose control points sit 0.22 r out from the centre on both
// axes. Takes a full ARGB value, unlike the rgb parameters elsewhere, so a colour without an
// opacity byte would have zero opacity.
void sparkle(Painter& p, double cx, double cy, double r, uint32_t argb) {
  const double t = r * 0.22;
  p.moveTo(cx, cy - r).quadTo(cx + t, cy - t, cx + r, cy).quadTo(cx + t, cy + t, cx, cy + r);
  p.quadTo(cx - t, cy + t, cx - r, cy).quadTo(cx - t, cy - t, cx, cy - r).closePath();
  p.color(argb);
  p.fill();
}

void padlockSymbol(Painter& p, double x, double y, double w, double h) {
  const double bodyTop = y + h * 0.42;
  const double bodyH = h - (bodyTop - y);
  const double shackleW = w * 0.62;
  const double sx = x + (w - shackleW) / 2;
  const double thick = std::max(1.5, w * 0.14);
  // The shackle: a steel arch standing in the body.
  p.moveTo(sx + thick / 2, bodyTop + 1);
  p.lineTo(sx + thick / 2, y + shackleW / 2);
  p.arc(x + w / 2, y + shackleW / 2 + thick / 2, shackleW / 2 - thick / 2, M_PI, 2 * M_PI);
  // The ends reach 1 into the body, which is drawn afterwards and hides them.
  p.lineTo(sx + shackleW - thick / 2, bodyTop + 1);
  p.color(0xFF3A3E48);
  // Stroked twice on one path: the dark pass is wider, and the steel pass over it leaves a dark
  // edge on both sides. At w = 20 the widths are 3.8 and 2.8, so 0.5 shows on each side.
  p.stroke(thick + std::max(1.0, w * 0.05), true);
  p.linear(x, y, x + w, y, {{0, 0xFFE8ECF4}, {0.5, 0xFF9098A8}, {1, 0xFFD0D6E0}});
  p.stroke(thick);
  // The body: brass with a bevel and a keyhole.
  const double r = std::max(1.0, w * 0.14);
  p.roundRect(x, bodyTop, w, bodyH, r);
  metal(p, x, bodyTop, w, bodyH, 0xD8A030);
  p.fill(true);
  p.color(0xFF5A3A0C);
  p.stroke(std::max(0.8, w * 0.05));
  if (w >= 14) {
    const double kx = x + w / 2, ky = bodyTop + bodyH * 0.42;
    p.circle(kx, ky, w * 0.09);
    p.moveTo(kx - w * 0.05, ky).lineTo(kx - w * 0.07, ky + bodyH * 0.35).lineTo(kx + w * 0.07, ky + bodyH * 0.35);
    p.lineTo(kx + w * 0.05, ky).closePath();
    p.color(0xFF2A1A06);
    p.fill();
  }
}

void plusSymbol(Painter& p, double cx, double cy, double r, uint32_t rgb) {
  const double t = std::max(1.5, r * 0.34);
  // Both bars go into one path and are filled at once. With the nonzero rule the crossing stays
  // solid, which is one reason coinSymbol must put its even-odd switch back.
  p.roundRect(cx - t / 2, cy - r, t, 2 * r, t / 3);
  p.roundRect(cx - r, cy - t / 2, 2 * r, t, t / 3);
  p.color(alpha(rgb, 1));
  p.fill();
}

// weight is the line width as given, not scaled by r, so a larger tick needs a larger weight to
// look the same.
void tickSymbol(Painter& p, double cx, double cy, double r, uint32_t rgb, double weight) {
  p.moveTo(cx - r * 0.62, cy + r * 0.02).lineTo(cx - r * 0.18, cy + r * 0.5).lineTo(cx + r * 0.68, cy - r * 0.48);
  p.color(alpha(rgb, 1));
  p.stroke(weight);
}

void swordSymbol(Painter& p, double cx, double cy, double len, double angle, uint32_t blade) {
  p.save();
  // Moving first and rotating second turns the sword about (cx, cy). At angle 0 the tip is len / 2
  // above the centre; the drawing uses local coordinates until restore.
  p.translate(cx, cy);
  p.rotate(angle);
  const double w = std::max(1.5, len * 0.12);
  // Blade along -y, the grip along +y.
  p.moveTo(-w / 2, len * 0.18).lineTo(-w / 2, -len * 0.38).lineTo(0, -len * 0.5).lineTo(w / 2, -len * 0.38);
  p.lineTo(w / 2, len * 0.18).closePath();
  p.linear(-w / 2, 0, w / 2, 0,
           {{0, alpha(lighten(blade, 0.7), 1)}, {0.5, alpha(blade, 1)}, {1, alpha(darken(blade, 0.4), 1)}});
  p.fill(true);
  p.color(0xC0202028);
  p.stroke(std::max(0.5, w * 0.18));
  p.roundRect(-len * 0.2, len * 0.16, len * 0.4, std::max(1.5, len * 0.08), len * 0.03);
  p.color(alpha(kGold, 1));
  p.fill();
  p.rect(-w * 0.35, len * 0.22, w * 0.7, len * 0.2);
  p.color(0xFF6A3A1A);
  p.fill();
  p.circle(0, len * 0.45, std::max(1.0, w * 0.55));
  p.color(alpha(kGold, 1));
  p.fill();
  p.restore();
}

void heartSymbol(Painter& p, double cx, double cy, double r, uint32_t rgb) {
  const double top = cy - r * 0.45;
  // Runs from the bottom point up the left side, over both lobes and down the right. The right
  // half mirrors the left control points, so change them in pairs.
  p.moveTo(cx, cy + r * 0.85);
  p.curveTo(cx - r * 0.25, cy + r * 0.55, cx - r, cy + r * 0.15, cx - r, top + r * 0.05);
  p.curveTo(cx - r, top - r * 0.5, cx - r * 0.1, top - r * 0.55, cx, top + r * 0.05);
  p.curveTo(cx + r * 0.1, top - r * 0.55, cx + r, top - r * 0.5, cx + r, top + r * 0.05);
  p.curveTo(cx + r, cy + r * 0.15, cx + r * 0.25, cy + r * 0.55, cx, cy + r * 0.85).closePath();
  p.radial(cx - r * 0.35, top, r * 0.05, cx, cy, r * 1.2,
           {{0, alpha(lighten(rgb, 0.6), 1)}, {0.5, alpha(rgb, 1)}, {1, alpha(darken(rgb, 0.45), 1)}});
  p.fill(true);
  p.color(alpha(darken(rgb, 0.6), 0.9));
  p.stroke(std::max(0.6, r * 0.1));
}

void shieldSymbol(Painter& p, double cx, double cy, double r, uint32_t rgb) {
  p.moveTo(cx, cy - r).curveTo(cx + r * 0.45, cy - r * 0.78, cx + r * 0.75, cy - r * 0.8, cx + r * 0.85, cy - r * 0.75);
  p.curveTo(cx + r * 0.9, cy + r * 0.1, cx + r * 0.5, cy + r * 0.7, cx, cy + r);
  p.curveTo(cx - r * 0.5, cy + r * 0.7, cx - r * 0.9, cy + r * 0.1, cx - r * 0.85, cy - r * 0.75);
  p.curveTo(cx - r * 0.75, cy - r * 0.8, cx - r * 0.45, cy - r * 0.78, cx, cy - r).closePath();
  metal(p, cx - r, cy - r, 2 * r, 2 * r, rgb);
  p.fill(true);
  p.color(alpha(darken(rgb, 0.6), 1));
  p.stroke(std::max(0.7, r * 0.1));
  if (r >= 8) {
    p.moveTo(cx, cy - r * 0.7).lineTo(cx, cy + r * 0.7);
    p.moveTo(cx - r * 0.6, cy - r * 0.2).lineTo(cx + r * 0.6, cy - r * 0.2);
    p.color(alpha(lighten(rgb, 0.6), 0.8));
    p.stroke(std::max(1.0, r * 0.12));
  }
}

void boltSymbol(Painter& p, double cx, double cy, double r, uint32_t rgb) {
  // Seven corners in order round the outline; the two pairs at equal height, 0.12 r below and 0.2
  // r above the centre, form the kinks of the zigzag.
  p.polygon({{cx + r * 0.25, cy - r},
             {cx - r * 0.55, cy + r * 0.12},
             {cx - r * 0.02, cy + r * 0.12},
             {cx - r * 0.28, cy + r},
             {cx + r * 0.6, cy - r * 0.2},
             {cx + r * 0.05, cy - r * 0.2},
             {cx + r * 0.4, cy - r}});
  p.linear(cx, cy - r, cx, cy + r, {{0, alpha(lighten(rgb, 0.7), 1)}, {1, alpha(rgb, 1)}});
  p.fill(true);
  p.color(alpha(darken(rgb, 0.55), 1));
  p.stroke(std::max(0.6, r * 0.08));
}

void flameSymbol(Painter& p, double cx, double cy, double r, uint32_t outer, uint32_t inner) {
  // One tongue scaled by s about the centre and then moved down by dy. With r = 20 the outer spans
  // 20 above to 17 below cy; the inner, with s = 0.55 and dy = 6, spans 5 above to 15.35 below, so
  // its base and tip stay within the outer's height.
  auto tongue = [&](double s, uint32_t rgb, double dy) {
    const double by = cy + r * 0.85 * s + dy;
    p.moveTo(cx, by);
    p.curveTo(cx - r * 0.75 * s, by, cx - r * 0.8 * s, cy - r * 0.05 * s + dy, cx - r * 0.35 * s,
              cy - r * 0.45 * s + dy);
    p.curveTo(cx - r * 0.3 * s, cy - r * 0.1 * s + dy, cx - r * 0.1 * s, cy - r * 0.2 * s + dy, cx - r * 0.05 * s,
              cy - r * 0.5 * s + dy);
    p.curveTo(cx, cy - r * 0.8 * s + dy, cx + r * 0.15 * s, cy - r * 0.95 * s + dy, cx + r * 0.1 * s, cy - r * s + dy);
    p.curveTo(cx + r * 0.55 * s, cy - r * 0.6 * s + dy, cx + r * 0.8 * s, cy - r * 0.1 * s + dy, cx + r * 0.7 * s,
              cy + r * 0.35 * s + dy);
    p.curveTo(cx + r * 0.6 * s, by, cx + r * 0.3 * s, by, cx, by).closePath();
    p.linear(cx, cy - r * s + dy, cx, by, {{0, alpha(lighten(rgb, 0.3), 1)}, {1, alpha(rgb, 1)}});
    p.fill();
  };
  tongue(1, outer, 0);
  if (r >= 6) tongue(0.55, inner, r * 0.3);
}

void dropSymbol(Painter& p, double cx, double cy, double r, uint32_t rgb) {
  p.moveTo(cx, cy - r);
  p.curveTo(cx + r * 0.3, cy - r * 0.45, cx + r * 0.75, cy - r * 0.05, cx + r * 0.75, cy + r * 0.3);
  p.curveTo(cx + r * 0.75, cy + r * 0.75, cx + r * 0.38, cy + r, cx, cy + r);
  p.curveTo(cx - r * 0.38, cy + r, cx - r * 0.75, cy + r * 0.75, cx - r * 0.75, cy + r * 0.3);
  p.curveTo(cx - r * 0.75, cy - r * 0.05, cx - r * 0.3, cy - r * 0.45, cx, cy - r).closePath();
  p.radial(cx - r * 0.25, cy + r * 0.05, r * 0.05, cx, cy + r * 0.2, r,
           {{0, alpha(lighten(rgb, 0.75), 1)}, {0.6, alpha(rgb, 1)}, {1, alpha(darken(rgb, 0.4), 1)}});
  p.fill(true);
  p.color(alpha(darken(rgb, 0.5), 1));
  p.stroke(std::max(0.6, r * 0.08));
  if (r >= 8) {
    p.ellipse(cx - r * 0.3, cy + r * 0.25, r * 0.12, r * 0.25);
    p.color(0xC0FFFFFF);
    p.fill();
  }
}

void mountainSymbol(Painter& p, double cx, double cy, double r, uint32_t rgb) {
  p.polygon({{cx - r, cy + r * 0.7},
             {cx - r * 0.3, cy - r * 0.55},
             {cx - r * 0.05, cy - r * 0.1},
             {cx + r * 0.3, cy - r * 0.8},
             {cx + r, cy + r * 0.7}});
  p.linear(cx - r, cy - r, cx + r, cy + r, {{0, alpha(lighten(rgb, 0.4), 1)}, {1, alpha(darken(rgb, 0.35), 1)}});
  p.fill(true);
  p.color(alpha(darken(rgb, 0.6), 1));
  p.stroke(std::max(0.6, r * 0.08));
  // The caps' top points repeat the two peaks, (0.3, -0.8) and (-0.3, -0.55) in units of r, so the
  // outline above cannot move without them.
  if (r >= 8) {
    // Snow caps.
    p.polygon({{cx + r * 0.3, cy - r * 0.8},
               {cx + r * 0.52, cy - r * 0.38},
               {cx + r * 0.3, cy - r * 0.46},
               {cx + r * 0.1, cy - r * 0.36}});
    p.polygon({{cx - r * 0.3, cy - r * 0.55},
               {cx - r * 0.14, cy - r * 0.24},
               {cx - r * 0.32, cy - r * 0.3},
               {cx - r * 0.47, cy - r * 0.2}});
    p.color(0xF0FFFFFF);
    p.fill();
  }
}

void swirlSymbol(Painter& p, double cx, double cy, double r, uint32_t rgb) {
  // The colour is set once for the three gusts. Each ends in its own stroke, which uses up the
  // path, so the next moveTo starts afresh.
  p.color(alpha(rgb, 1));
  const double w = std::max(1.2, r * 0.17);
  p.moveTo(cx - r * 0.9, cy - r * 0.35)
      .curveTo(cx - r * 0.2, cy - r * 0.35, cx + r * 0.5, cy - r * 0.5, cx + r * 0.45, cy - r * 0.85);
  p.curveTo(cx + r * 0.4, cy - r * 1.05, cx + r * 0.05, cy - r * 0.95, cx + r * 0.12, cy - r * 0.7);
  p.stroke(w);
  p.moveTo(cx - r * 0.95, cy + r * 0.08).lineTo(cx + r * 0.55, cy + r * 0.08);
  p.curveTo(cx + r * 1.0, cy + r * 0.08, cx + r * 1.0, cy - r * 0.42, cx + r * 0.72, cy - r * 0.42);
  p.stroke(w);
  p.moveTo(cx - r * 0.7, cy + r * 0.5)
      .curveTo(cx - r * 0.1, cy + r * 0.5, cx + r * 0.35, cy + r * 0.55, cx + r * 0.3, cy + r * 0.85);
  p.curveTo(cx + r * 0.25, cy + r * 1.05, cx - r * 0.05, cy + r * 0.95, cx + r * 0.0, cy + r * 0.75);
  p.stroke(w);
}

void arrowUpSymbol(Painter& p, double cx, double cy, double r, uint32_t rgb) {
  // Adds to the path without drawing, so the two strokes below treat both chevrons together: at r
  // = 10 a dark 3.6 line, then a 2.2 one over it, leaving a 0.7 border.
  auto chevron = [&](double dy) {
    p.moveTo(cx - r * 0.75, cy + dy + r * 0.3).lineTo(cx, cy + dy - r * 0.42).lineTo(cx + r * 0.75, cy + dy + r * 0.3);
  };
  chevron(-r * 0.3);
  chevron(r * 0.42);
  p.color(alpha(darken(rgb, 0.5), 1));
  p.stroke(std::max(2.0, r * 0.36), true);
  p.color(alpha(rgb, 1));
  p.stroke(std::max(1.2, r * 0.22));
}

void starSymbol(Painter& p, double cx, double cy, double r, uint32_t light, uint32_t deep) {
  const double inner = r * 0.45;
  p.star(cx, cy, r, inner);
  p.radial(cx - r * 0.2, cy - r * 0.35, r * 0.05, cx, cy, r * 1.05,
           {{0, alpha(lighten(light, 0.7), 1)}, {0.45, alpha(light, 1)}, {1, alpha(deep, 1)}});
  p.fill(true);
  p.color(alpha(darken(deep, 0.45), 1));
  p.stroke(std::max(0.7, r * 0.09));
  if (r >= 10) {
    // Facets: each tip lit on one side and shaded on the other.
    for (int i = 0; i < 5; ++i) {
      // a is the tip, starting straight up at -90 degrees and stepping by 72; b is the notch 36
      // degrees further on. The triangle from centre to tip to notch darkens one half of the tip,
      // and it relies on p.star placing its points at the same angles.
      const double a = -M_PI / 2 + i * 2 * M_PI / 5;
      const double b = a + M_PI / 5;
      p.moveTo(cx, cy)
          .lineTo(cx + r * std::cos(a), cy + r * std::sin(a))
          .lineTo(cx + inner * std::cos(b), cy + inner * std::sin(b));
      p.closePath();
    }
    p.color(alpha(darken(deep, 0.1), 0.35));
    p.fill();
    // The light edge along the upper rim.
    p.star(cx, cy, r * 0.82, inner * 0.82);
    p.color(alpha(lighten(light, 0.8), 0.55));
    p.stroke(std::max(0.6, r * 0.06));
  }
  if (r >= 14) sparkle(p, cx - r * 0.3, cy - r * 0.3, r * 0.3, 0xE0FFFFFF);
}

void hourglassSymbol(Painter& p, double cx, double cy, double r) {
  // With the wooden caps the figure reaches past r: from r = 7.5 up, h plus cap is 0.88 r + 0.16 r
  // = 1.04 r above and below the centre.
  const double w = r * 0.62, h = r * 0.88;
  // Glass.
  p.moveTo(cx - w, cy - h)
      .lineTo(cx + w, cy - h)
      .curveTo(cx + w, cy - h * 0.4, cx + w * 0.15, cy - h * 0.2, cx + w * 0.15, cy);
  p.curveTo(cx + w * 0.15, cy + h * 0.2, cx + w, cy + h * 0.4, cx + w, cy + h).lineTo(cx - w, cy + h);
  p.curveTo(cx - w, cy + h * 0.4, cx - w * 0.15, cy + h * 0.2, cx - w * 0.15, cy);
  p.curveTo(cx - w * 0.15, cy - h * 0.2, cx - w, cy - h * 0.4, cx - w, cy - h).closePath();
  p.color(0xD0DCEEFF);
  p.fill(true);
  p.color(0xFF405070);
  p.stroke(std::max(0.6, r * 0.07));
  // Sand: a heap below, a little left above, a thread between.
  p.moveTo(cx - w * 0.85, cy + h * 0.92)
      .curveTo(cx - w * 0.5, cy + h * 0.45, cx + w * 0.5, cy + h * 0.45, cx + w * 0.85, cy + h * 0.92);
  p.closePath();
  p.moveTo(cx - w * 0.55, cy - h * 0.45).lineTo(cx + w * 0.55, cy - h * 0.45).lineTo(cx, cy - h * 0.05).closePath();
  p.color(0xFFF0A830);
  p.fill();
  if (r >= 8) {
    p.moveTo(cx, cy - h * 0.1).lineTo(cx, cy + h * 0.6);
    p.color(0xFFF0A830);
    p.stroke(std::max(0.6, r * 0.05));
  }
  // Wooden caps.
  const double cap = std::max(1.2, r * 0.16);
  p.roundRect(cx - w * 1.25, cy - h - cap, w * 2.5, cap, cap / 2);
  p.roundRect(cx - w * 1.25, cy + h, w * 2.5, cap, cap / 2);
  p.linear(cx, cy - h - cap, cx, cy - h, {{0, 0xFFE0A860}, {1, 0xFF7A4A1A}});
  p.fill();
}

void gemSymbol(Painter& p, double cx, double cy, double r, uint32_t rgb) {
  // A brilliant cut seen from the side: a table, a crown and a pavilion.
  const double top = cy - r * 0.62, girdle = cy - r * 0.18, tip = cy + r * 0.9;
  // The corners are named because the facets below reuse them. The facets also meet on the girdle
  // at 0.25 r either side of the centre, so one cannot be moved alone.
  const Point tl{cx - r * 0.5, top}, tr{cx + r * 0.5, top}, gl{cx - r, girdle}, gr{cx + r, girdle}, bt{cx, tip};
  p.polygon({tl, tr, gr, bt, gl});
  p.linear(cx, top, cx, tip,
           {{0, alpha(lighten(rgb, 0.6), 1)}, {0.5, alpha(rgb, 1)}, {1, alpha(darken(rgb, 0.45), 1)}});
  p.fill(true);
  p.color(alpha(darken(rgb, 0.6), 1));
  p.stroke(std::max(0.6, r * 0.07));
  if (r >= 7) {
    p.polygon({tl, tr, {cx + r * 0.25, girdle}, {cx - r * 0.25, girdle}});
    p.color(alpha(lighten(rgb, 0.75), 0.75));
    p.fill();
    p.polygon({{cx - r * 0.25, girdle}, {cx + r * 0.25, girdle}, bt});
    p.color(alpha(lighten(rgb, 0.35), 0.6));
    p.fill();
    p.polygon({gl, {cx - r * 0.25, girdle}, bt});
    p.color(alpha(darken(rgb, 0.25), 0.5));
    p.fill();
  }
  if (r >= 10) sparkle(p, cx + r * 0.35, cy - r * 0.55, r * 0.28);
}

void coinSymbol(Painter& p, double cx, double cy, double r, uint32_t rgb, int emblem) {
  p.circle(cx, cy, r);
  metal(p, cx - r, cy - r, 2 * r, 2 * r, rgb);
  p.fill(true);
  p.color(alpha(darken(rgb, 0.55), 1));
  p.stroke(std::max(0.7, r * 0.08));
  const double face = r * 0.74;
  p.circle(cx, cy, face);
  p.radial(cx - face * 0.3, cy - face * 0.3, 0, cx, cy, face,
           {{0, alpha(lighten(rgb, 0.45), 1)}, {1, alpha(darken(rgb, 0.12), 1)}});
  p.fill(true);
  p.color(alpha(darken(rgb, 0.4), 0.8));
  p.stroke(std::max(0.5, r * 0.05));
  // A coin this small stays a plain disc: neither the emblem nor the sparkle is drawn.
  if (r < 6) return;
  const uint32_t deep = darken(rgb, 0.45);
  switch (emblem) {
    case 1: {
      // A crown.
      const double w = face * 0.62, h = face * 0.5;
      p.polygon({{cx - w, cy + h * 0.6},
                 {cx - w, cy - h * 0.5},
                 {cx - w * 0.45, cy},
                 {cx, cy - h * 0.8},
                 {cx + w * 0.45, cy},
                 {cx + w, cy - h * 0.5},
                 {cx + w, cy + h * 0.6}});
      p.color(alpha(deep, 0.85));
      p.fill();
      break;
    }
    case 2: {
      // A crescent and a star, for magic coins.
      p.circle(cx - face * 0.1, cy, face * 0.55);
      p.circle(cx + face * 0.12, cy - face * 0.1, face * 0.48);
      // Even-odd leaves out the area the two circles share, which shapes the crescent. It is
      // painter state and is put back before the star, or later paths that overlap themselves,
      // like plusSymbol's bars, would get holes.
      p.setEvenOdd(true);
      p.color(alpha(lighten(rgb, 0.85), 0.95));
      p.fill();
      p.setEvenOdd(false);
      p.star(cx + face * 0.3, cy - face * 0.05, face * 0.22, face * 0.1);
      p.fill();
      break;
    }
    case 3: {
      // A dollar sign drawn as strokes.
      const double s = face * 0.5;
      p.moveTo(cx + s * 0.7, cy - s * 0.6)
          .curveTo(cx + s * 0.4, cy - s * 0.95, cx - s * 0.8, cy - s * 0.9, cx - s * 0.7, cy - s * 0.3);
      p.curveTo(cx - s * 0.6, cy + s * 0.1, cx + s * 0.7, cy - s * 0.05, cx + s * 0.7, cy + s * 0.4);
      p.curveTo(cx + s * 0.75, cy + s * 0.95, cx - s * 0.5, cy + s * 0.95, cx - s * 0.75, cy + s * 0.6);
      p.moveTo(cx, cy - s * 1.2).lineTo(cx, cy + s * 1.2);
      p.color(alpha(deep, 1));
      p.stroke(std::max(1.2, s * 0.28));
      break;
    }
    // Numbers other than 1 to 3 get a star, so an unknown emblem still gives a finished coin.
    default: {
      p.star(cx, cy, face * 0.55, face * 0.24);
      p.color(alpha(deep, 0.8));
      p.fill();
      break;
    }
  }
  if (r >= 12) sparkle(p, cx - r * 0.45, cy - r * 0.45, r * 0.25);
}

void bustSymbol(Painter& p, double x, double y, double w, double h, uint32_t argb) {
  const double cx = x + w / 2;
  // Taking the smaller side keeps the head in proportion in a narrow box. Its lowest point is at
  // most 0.36 h + 0.2 h = 0.56 h, above the shoulders' top at 0.6 h, so the two stay apart.
  const double headR = std::min(w * 0.2, h * 0.2);
  const double headY = y + h * 0.36;
  p.circle(cx, headY, headR);
  p.moveTo(x + w * 0.12, y + h);
  p.curveTo(x + w * 0.12, y + h * 0.7, x + w * 0.28, y + h * 0.6, cx, y + h * 0.6);
  p.curveTo(x + w * 0.72, y + h * 0.6, x + w * 0.88, y + h * 0.7, x + w * 0.88, y + h);
  p.closePath();
  p.color(argb);
  p.fill();
}

}  // namespace card::res::art
