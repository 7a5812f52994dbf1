/*
 * Paints the client's small icons and badges as vector shapes, scaled from the size in the
 * PictureSpec; several painters also use its variant to choose a colour, a symbol or a direction.
 * Round icons take their circle from centre(), lay a badge or setting down first and put the
 * symbol on top, so the order of calls is the stacking order. A path is built on the Painter, a
 * colour or gradient is set, and fill or stroke then uses it up unless the call is told to keep
 * it. No state passes from one picture to the next except through the Painter, so a painter that
 * moves or turns it must restore it.
 */
#include <algorithm>
#include <cmath>

#include "card/res/pictures/ArtKit.h"
#include "card/res/pictures/PictureArt.h"

namespace card::res::art {

using platform::Painter;
using platform::Point;

namespace {

// A middle point and radius in picture pixels; the round icons express their parts as fractions of
// r.
struct Centre {
  double x, y, r;
};

// The largest circle the picture holds, a pixel in from its edges.
Centre centre(const PictureSpec& s) {
  // A 32 by 24 picture gives (16, 12) with radius 11. The floor of 1 keeps the radius positive for
  // pictures under 4 pixels, where half the side less one would drop below it.
  return {s.width / 2.0, s.height / 2.0, std::max(1.0, std::min(s.width, s.height) / 2.0 - 1)};
}

// Only builds the path, so that the caller can set its own paint before filling. The corners start
// straight up at -90 degrees and follow every 60, which puts a point at top and bottom and makes
// the shape only about 0.87 as wide as it is high.
void hexagon(Painter& p, double cx, double cy, double r) {
  std::vector<Point> pts;
  for (int i = 0; i < 6; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 3;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  p.polygon(pts);
}

// Built from the back forwards: the white, its outline, the iris, the pupil and a glint up to the
// left. The control points sit 0.75 r off the axis, but a curve with both controls there rises to
// three quarters of that, about 0.56 r, which still clears the iris of 0.36 r.
void eyeSymbol(Painter& p, double cx, double cy, double r) {
  p.moveTo(cx - r, cy).curveTo(cx - r * 0.5, cy - r * 0.75, cx + r * 0.5, cy - r * 0.75, cx + r, cy);
  p.curveTo(cx + r * 0.5, cy + r * 0.75, cx - r * 0.5, cy + r * 0.75, cx - r, cy).closePath();
  p.color(0xFFF4F4F8);
  // The path is kept here so that the outline below follows the same lids.
  p.fill(true);
  p.color(0xFF302040);
  p.stroke(std::max(0.8, r * 0.1));
  p.circle(cx, cy, r * 0.36);
  p.radial(cx, cy, r * 0.36, {{0, 0xFF60E0FF}, {1, 0xFF2060A0}});
  p.fill();
  p.circle(cx, cy, r * 0.14);
  p.color(0xFF101018);
  p.fill();
  p.circle(cx - r * 0.12, cy - r * 0.12, r * 0.07);
  p.color(0xFFFFFFFF);
  p.fill();
}

// A broken piece of a card: a jagged shard, lit along its edge.
void shard(Painter& p, double x, double y, double w, double h, uint32_t rgb) {
  // The corners are fractions of the box and stay inside it (0.1 to 0.9 across, 0.04 to 0.95
  // down), which leaves room for the edge stroke.
  p.polygon({{x + w * 0.22, y + h * 0.04},
             {x + w * 0.8, y + h * 0.1},
             {x + w * 0.9, y + h * 0.44},
             {x + w * 0.68, y + h * 0.55},
             {x + w * 0.82, y + h * 0.95},
             {x + w * 0.16, y + h * 0.9},
             {x + w * 0.3, y + h * 0.58},
             {x + w * 0.1, y + h * 0.46}});
  // The colour parameter is plain RGB, while the painter reads opacity from the top byte;
  // alpha(..., 1) makes it opaque, and without it the shard would be invisible.
  p.linear(x, y, x + w, y + h,
           {{0, alpha(lighten(rgb, 0.6), 1)}, {0.5, alpha(rgb, 1)}, {1, alpha(darken(rgb, 0.45), 1)}});
  p.fill(true);
  p.color(0xF0FFFFFF);
  p.stroke(std::max(1.0, w * 0.06));
  // The inner crack is left out below 20 pixels of width, where it would only muddy the shape.
  if (w >= 20) {
    p.moveTo(x + w * 0.5, y + h * 0.12).lineTo(x + w * 0.45, y + h * 0.4).lineTo(x + w * 0.58, y + h * 0.6);
    p.color(alpha(darken(rgb, 0.5), 0.8));
    p.stroke(std::max(0.8, w * 0.03));
  }
}

}  // namespace

void star(Painter& p, const PictureSpec& s) {
  // The star's tips reach 0.95 r sideways and 0.81 r below the centre.
  const double r = std::min((s.width - 1) / 1.902, (s.height - 1) / 1.809);
  // The star reaches r up but only 0.81 r down, so its middle is lowered by half the difference to
  // centre it by eye. At 20 by 20 the width decides: r is 9.99, cy 10.95, and the star spans about
  // 0.96 to 19.03.
  const double cy = s.height / 2.0 + r * 0.095;
  starSymbol(p, s.width / 2.0, cy, r, 0xFFD848, 0xC86410);
}

void padlock(Painter& p, const PictureSpec& s) {
  const double in = std::max(1.0, std::min(s.width, s.height) * 0.06);
  padlockSymbol(p, in, in, s.width - 2 * in, s.height - 2 * in);
}

void tick(Painter& p, const PictureSpec& s) {
  const Centre c = centre(s);
  roundBadge(p, c.x, c.y, c.r, 0x2CA848, 0xE8ECF0);
  // The dark, wider tick goes first and slightly lower; the white one over it leaves a rim that
  // reads as a shadow. Swapping the two would bury the white tick.
  tickSymbol(p, c.x, c.y + c.r * 0.04, c.r * 0.62, 0x0C3A18, std::max(2.0, c.r * 0.34));
  tickSymbol(p, c.x, c.y, c.r * 0.62, 0xFFFFFF, std::max(1.5, c.r * 0.22));
}

void hourglass(Painter& p, const PictureSpec& s) {
  const Centre c = centre(s);
  roundBadge(p, c.x, c.y, c.r, 0x22407C, kGold);
  hourglassSymbol(p, c.x, c.y, c.r * 0.66);
}

void chip(Painter& p, const PictureSpec& s) {
  const double in = std::max(1.0, s.width * 0.05);
  shard(p, in, in, s.width - 2 * in, s.height - 2 * in, 0x9A50E0);
}

void chipVeil(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  // A violet veil over the picture, cracked from one point as a broken card.
  p.rect(0, 0, w, h);
  // Both stops are translucent, thinner at the point of impact and denser outwards, so whatever
  // lies beneath still shows.
  p.radial(w * 0.4, h * 0.42, 0, w * 0.4, h * 0.42, std::max(w, h) * 0.8, {{0, 0x307030C0}, {1, 0x70401870}});
  p.fill();
  const double ox = w * 0.42, oy = h * 0.4;
  // Directions from the impact point in fractions of the full width and height. Each has a part
  // large enough to end outside the picture, so no crack stops short of the edge. They are listed
  // in order around the point, which the ring below relies on.
  const double rays[][2] = {{-0.95, -0.6}, {0.1, -1}, {0.9, -0.7}, {1, 0.15}, {0.7, 0.95}, {-0.2, 1}, {-1, 0.35}};
  for (const auto& r : rays) {
    const double ex = ox + r[0] * w, ey = oy + r[1] * h;
    // The bend sits 40% along the ray and is pushed sideways by up to about 4 pixels, whatever the
    // picture's size. For the ray (1, 0.15) on 100 by 100, the straight point (82, 46) becomes
    // (82.6, 42).
    p.moveTo(ox, oy).lineTo(ox + (ex - ox) * 0.4 + r[1] * 4, oy + (ey - oy) * 0.4 - r[0] * 4).lineTo(ex, ey);
  }
  // One ring of cracks joins the rays.
  for (size_t i = 0; i < 7; ++i) {
    const auto& a = rays[i];
    // The modulo joins the last ray back to the first and closes the ring; the 7 here and in the
    // loop must match the number of rays.
    const auto& b = rays[(i + 1) % 7];
    p.moveTo(ox + a[0] * w * 0.3, oy + a[1] * h * 0.3).lineTo(ox + b[0] * w * 0.3, oy + b[1] * h * 0.3);
  }
  p.color(0x70200838);
  // Rays and ring form one path, stroked wide and dark, then kept and stroked again thin and
  // light, so that the cracks show on bright and dark pictures alike.
  p.stroke(2, true);
  p.color(0xB0F0E0FF);
  p.stroke(0.8);
  // The fragment mark in the lower right corner.
  const double m = std::min(w, h) * 0.3;
  shard(p, w - m - 3, h - m - 3, m, m, 0x9A50E0);
}

void magicChip(Painter& p, const PictureSpec& s) {
  const Centre c = centre(s);
  p.circle(c.x, c.y, c.r);
  // The glow fades to zero opacity exactly at the circle's edge, so no rim is visible.
  p.radial(c.x, c.y, c.r, {{0, 0xA080E0FF}, {0.55, 0x4040A0FF}, {1, 0x002040FF}});
  p.fill();
  shard(p, c.x - c.r * 0.55, c.y - c.r * 0.7, c.r * 1.1, c.r * 1.4, 0x38A8F0);
  // On smaller icons the sparkles, 0.12 r and 0.18 r in size, would shrink to a pixel or two.
  if (c.r >= 12) {
    sparkle(p, c.x + c.r * 0.5, c.y - c.r * 0.5, c.r * 0.18);
    sparkle(p, c.x - c.r * 0.6, c.y + c.r * 0.45, c.r * 0.12);
  }
}

void item(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  // Variant 1 is the crystal cluster; any other value falls through to the pouch.
  if (s.variant == 1) {
    // A cluster of crystals.
    const double base = h * 0.9;
    const struct {
      double x, top, half;
      uint32_t rgb;
    } shards[] = {{0.3, 0.3, 0.13, 0x7050D8}, {0.7, 0.36, 0.12, 0x5060E0}, {0.5, 0.08, 0.16, 0x9C60F0}};
    for (const auto& c : shards) {
      const double cx = w * c.x, hw = w * c.half;
      p.polygon({{cx, h * c.top},
                 {cx + hw, h * (c.top + 0.18)},
                 {cx + hw * 0.8, base},
                 {cx - hw * 0.8, base},
                 {cx - hw, h * (c.top + 0.18)}});
      p.linear(cx - hw, 0, cx + hw, 0,
               {{0, alpha(lighten(c.rgb, 0.55), 1)}, {0.5, alpha(c.rgb, 1)}, {1, alpha(darken(c.rgb, 0.4), 1)}});
      p.fill(true);
      p.color(0xE0F0E8FF);
      p.stroke(std::max(0.8, w * 0.02));
    }
    sparkle(p, w * 0.62, h * 0.2, w * 0.08);
    return;
  }
  // A treasure pouch tied with a gold cord.
  const double cx = w / 2;
  p.moveTo(cx - w * 0.16, h * 0.3).curveTo(cx - w * 0.5, h * 0.45, cx - w * 0.48, h * 0.95, cx, h * 0.94);
  p.curveTo(cx + w * 0.48, h * 0.95, cx + w * 0.5, h * 0.45, cx + w * 0.16, h * 0.3).closePath();
  p.linear(0, h * 0.3, w, h, {{0, 0xFFC08850}, {0.6, 0xFF8A5426}, {1, 0xFF5A3414}});
  p.fill(true);
  p.color(0xFF3A2008);
  p.stroke(std::max(0.8, w * 0.025));
  p.moveTo(cx - w * 0.14, h * 0.3).lineTo(cx - w * 0.26, h * 0.1).lineTo(cx, h * 0.2).lineTo(cx + w * 0.26, h * 0.1);
  p.lineTo(cx + w * 0.14, h * 0.3).closePath();
  p.color(0xFF9A6430);
  p.fill();
  // The cord runs from 0.26 to 0.33 of the height and so hides the seam at 0.3 where body and neck
  // meet; it has to follow both.
  p.roundRect(cx - w * 0.2, h * 0.26, w * 0.4, h * 0.07, h * 0.03);
  metal(p, cx - w * 0.2, h * 0.26, w * 0.4, h * 0.07, kGold);
  p.fill();
  coinSymbol(p, cx, h * 0.64, w * 0.15, 0xE8B838, 0);
}

// Variants 1 to 4 each have their own face colour and symbol; any other number gets the upward
// arrow.
void skillIcon(Painter& p, const PictureSpec& s) {
  const Centre c = centre(s);
  const double r = c.r * 0.62;
  switch (s.variant) {
    case 1:
      roundBadge(p, c.x, c.y, c.r, 0xB02828, kGold);
      swordSymbol(p, c.x, c.y, r * 2, -M_PI / 4, 0xE0E4EC);
      swordSymbol(p, c.x, c.y, r * 2, M_PI / 4, 0xE0E4EC);
      break;
    case 2:
      roundBadge(p, c.x, c.y, c.r, 0x6428B0, kGold);
      boltSymbol(p, c.x, c.y, r * 1.05, 0xFFE040);
      break;
    case 3:
      roundBadge(p, c.x, c.y, c.r, 0x24508C, kGold);
      shieldSymbol(p, c.x, c.y, r, 0xB8C8E0);
      break;
    case 4:
      roundBadge(p, c.x, c.y, c.r, 0x228844, kGold);
      heartSymbol(p, c.x, c.y, r * 0.95, 0xF05A78);
      plusSymbol(p, c.x, c.y - r * 0.05, r * 0.38, 0xFFFFFF);
      break;
    default:
      roundBadge(p, c.x, c.y, c.r, 0xC07018, kGold);
      arrowUpSymbol(p, c.x, c.y, r, 0xFFF0A0);
      break;
  }
}

void elementIcon(Painter& p, const PictureSpec& s) {
  const Centre c = centre(s);
  // The colour comes from elementColour and the symbol from the switch below, so a new variant
  // needs both; values other than 1 to 3 show the flame.
  const uint32_t rgb = elementColour(s.variant);
  // A hexagonal gem setting tells a property from a (round) skill kind.
  hexagon(p, c.x, c.y, c.r);
  metal(p, c.x - c.r, c.y - c.r, 2 * c.r, 2 * c.r, lighten(rgb, 0.25));
  p.fill();
  // The smaller hexagon covers the metal up to 0.82 of the radius, and what stays visible is the
  // rim.
  hexagon(p, c.x, c.y, c.r * 0.82);
  p.radial(c.x, c.y - c.r * 0.3, 0, c.x, c.y, c.r, {{0, alpha(darken(rgb, 0.2), 1)}, {1, alpha(darken(rgb, 0.7), 1)}});
  p.fill();
  const double r = c.r * 0.58;
  switch (s.variant) {
    case 1:
      mountainSymbol(p, c.x, c.y + r * 0.05, r, 0xD8A868);
      break;
    case 2:
      dropSymbol(p, c.x, c.y, r, 0x60B8FF);
      break;
    case 3:
      swirlSymbol(p, c.x, c.y, r, 0xC8FFE8);
      break;
    default:
      flameSymbol(p, c.x, c.y, r, 0xFF7020, 0xFFE060);
      break;
  }
}

void hiddenMedal(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  // Ribbon tails, then the medal, locked until the achievement is known.
  p.polygon({{w * 0.3, 0}, {w * 0.48, 0}, {w * 0.44, h * 0.45}, {w * 0.22, h * 0.38}});
  p.polygon({{w * 0.52, 0}, {w * 0.7, 0}, {w * 0.78, h * 0.38}, {w * 0.56, h * 0.45}});
  p.color(0xFF4A3A6A);
  p.fill();
  const double r = std::min(w, h) * 0.34;
  // The medal has to follow the ribbon: on a square picture its top edge is at 0.26 of the height
  // and covers the tail ends, which reach down to 0.45.
  roundBadge(p, w / 2, h * 0.6, r, 0x3A3448, 0x8A7A5A);
  padlockSymbol(p, w / 2 - r * 0.42, h * 0.6 - r * 0.55, r * 0.84, r);
}

void attackLabel(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  bevelPlate(p, 0, 0, w, h, h / 2, 0xC03A2A, 0x6A140E, 0xF0C060, std::max(1.0, h * 0.08));
  swordSymbol(p, w / 2, h / 2, w * 0.72, M_PI / 2, 0xE8ECF4);
}

void healthLabel(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  bevelPlate(p, 0, 0, w, h, h / 2, 0x2E9C48, 0x105024, 0xF0C060, std::max(1.0, h * 0.08));
  heartSymbol(p, w / 2, h / 2, h * 0.32, 0xF04060);
}

void newBadge(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  // Plate rounding, rim and sparkle sizes follow the height; a wider badge only spreads the
  // sparkles apart.
  bevelPlate(p, 0, 0, w, h, h / 2, 0xF03A3A, 0xA01418, 0xFFE080, std::max(1.0, h * 0.07));
  sparkle(p, w / 2, h / 2, h * 0.36);
  sparkle(p, w * 0.24, h * 0.42, h * 0.16);
  sparkle(p, w * 0.76, h * 0.58, h * 0.16);
}

void arrow(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  p.save();
  p.translate(w / 2, h / 2);
  // Drawn pointing up, then turned.
  const double turn[] = {-M_PI / 2, 0, M_PI, M_PI / 2};
  // The clamp keeps the index inside the table of four: a variant below 0 acts as 0, one above 3
  // as 3.
  const int v = std::clamp(s.variant, 0, 3);
  p.rotate(turn[v]);
  const bool sideways = v == 0 || v == 3;
  // A quarter turn swaps the axes, so the half sizes are swapped beforehand. For variant 3 at 40
  // by 20, rw is 9 and rh 19, and after the turn the long axis lies along the width.
  const double rw = (sideways ? h : w) / 2 - 1, rh = (sideways ? w : h) / 2 - 1;
  p.polygon({{0, -rh}, {rw, rh * 0.75}, {0, rh * 0.35}, {-rw, rh * 0.75}});
  p.linear(0, -rh, 0, rh, {{0, 0xFFFFF0A0}, {0.6, 0xFFE0A830}, {1, 0xFF9A6010}});
  p.fill(true);
  p.color(0xFF5A3A08);
  p.stroke(std::max(0.8, rw * 0.1));
  p.restore();
}

void selectedMark(Painter& p, const PictureSpec& s) {
  const Centre c = centre(s);
  if (s.variant == 1) {
    // A golden halo with a tick below right: this one is chosen.
    p.circle(c.x, c.y, c.r);
    p.radial(c.x, c.y, c.r, {{0, 0x00FFE080}, {0.7, 0x60FFE080}, {0.85, 0xFFFFD050}, {1, 0x00FFD050}});
    p.fill();
    const double tr = c.r * 0.36;
    // The small badge is placed so that its edge ends one pixel inside the halo's box. At 64 by
    // 64, c.r is 31 and tr 11.16, so its middle is at 50.84 and its edge at 62.
    roundBadge(p, c.x + c.r - tr - 1, c.y + c.r - tr - 1, tr, 0x2CA848, 0xF0F0F0);
    tickSymbol(p, c.x + c.r - tr - 1, c.y + c.r - tr - 1, tr * 0.62, 0xFFFFFF, std::max(1.5, tr * 0.24));
    return;
  }
  roundBadge(p, c.x, c.y, c.r, 0x2CA848, 0xF0F0F0);
  tickSymbol(p, c.x, c.y, c.r * 0.6, 0xFFFFFF, std::max(1.5, c.r * 0.24));
}

// The steel rim is common to the set; face colour and symbol tell the tools apart. Numbers other
// than 1 to 6 get the hourglass.
void factionTool(Painter& p, const PictureSpec& s) {
  const Centre c = centre(s);
  const double r = c.r * 0.6;
  switch (s.variant) {
    case 1:
      roundBadge(p, c.x, c.y, c.r, 0xA02424, 0xC8CCD8);
      swordSymbol(p, c.x, c.y, r * 2.1, M_PI / 4, 0xE4E8F0);
      break;
    case 2:
      roundBadge(p, c.x, c.y, c.r, 0x204C88, 0xC8CCD8);
      shieldSymbol(p, c.x, c.y, r, 0xC0CCE0);
      break;
    case 3:
      roundBadge(p, c.x, c.y, c.r, 0x287A3C, 0xC8CCD8);
      arrowUpSymbol(p, c.x, c.y, r, 0xD8FFB0);
      break;
    case 4:
      roundBadge(p, c.x, c.y, c.r, 0x5A2C8C, 0xC8CCD8);
      eyeSymbol(p, c.x, c.y, r * 1.1);
      break;
    case 5:
      roundBadge(p, c.x, c.y, c.r, 0x2C2C6A, 0xC8CCD8);
      boltSymbol(p, c.x, c.y, r, 0xFFE040);
      break;
    case 6:
      roundBadge(p, c.x, c.y, c.r, 0x7A1E4A, 0xC8CCD8);
      heartSymbol(p, c.x, c.y, r, 0xFF6A8A);
      break;
    default:
      roundBadge(p, c.x, c.y, c.r, 0x6A4A1E, 0xC8CCD8);
      hourglassSymbol(p, c.x, c.y, r);
      break;
  }
}

void legionBadge(Painter& p, const PictureSpec& s) {
  // A heraldic shield: its field's colour from the badge's number, its
  // charge from the tens, so that the fifty badges all differ.
  static const uint32_t kFields[] = {0xA02424, 0x204C88, 0x287A3C, 0x5A2C8C, 0x8A5A14,
                                     0x1E6A6A, 0x7A1E4A, 0x2C2C6A, 0x4A4A4A, 0xB06A1E};
  // Variants below 1 are drawn as badge 1, which keeps the index below from going negative.
  const int n = std::max(1, s.variant);
  // Badge 23 has index 22: field 2, the green one, and tens 2, the flame without a band. Badge 37
  // gets field 6, the mountain and the band. The modulo must match the number of fields.
  const uint32_t field = kFields[(n - 1) % 10];
  const double w = s.width, h = s.height;
  const double cx = w / 2, top = h * 0.08, bottom = h * 0.94, half = w * 0.4;
  // Leaves a path for the caller to fill. The inset draws in the top, sides and foot, so the
  // second, smaller shield leaves a gold rim around the field.
  auto shield = [&](double inset) {
    p.moveTo(cx - half + inset, top + inset);
    p.lineTo(cx + half - inset, top + inset);
    p.lineTo(cx + half - inset, h * 0.5);
    p.curveTo(cx + half - inset, h * 0.75, cx + half * 0.3, h * 0.86, cx, bottom - inset);
    p.curveTo(cx - half * 0.3, h * 0.86, cx - half + inset, h * 0.75, cx - half + inset, h * 0.5);
    p.closePath();
  };
  shield(0);
  p.color(alpha(kGold, 1));
  p.fill();
  shield(w * 0.06);
  p.linear(0, top, 0, bottom, {{0, alpha(lighten(field, 0.25), 1)}, {1, alpha(darken(field, 0.35), 1)}});
  p.fill();
  // A band across the field marks the badges of the second and fourth
  // tens apart from their neighbours.
  const int tens = (n - 1) / 10;
  if (tens % 2 == 1) {
    // The band reaches 0.32 of the width either side of the middle and the field 0.34, so it stays
    // clear of the gold rim.
    p.rect(cx - half * 0.8, h * 0.2, half * 1.6, h * 0.08);
    p.color(alpha(kGold, 0.8));
    p.fill();
  }
  const double r = std::min(w, h) * 0.2;
  const double cy = h * 0.5;
  switch (tens) {
    case 0:
      swordSymbol(p, cx, cy, r * 2.4, M_PI / 4, 0xE4E8F0);
      break;
    case 1:
      starSymbol(p, cx, cy, r, 0xFFF0A0, 0xE0A020);
      break;
    case 2:
      flameSymbol(p, cx, cy, r, 0xFF8A20, 0xFFE060);
      break;
    case 3:
      mountainSymbol(p, cx, cy, r, 0xE8ECF0);
      break;
    // Numbers from 41 up carry the bolt. Badge 51 still differs from 41 by its band, but 61 looks
    // the same as 41, so more than sixty badges need further charges.
    default:
      boltSymbol(p, cx, cy, r, 0xFFE040);
      break;
  }
}

}  // namespace card::res::art
