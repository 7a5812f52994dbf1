#include <algorithm>
#include <cmath>

#include "card/res/pictures/ArtKit.h"
#include "card/res/pictures/PictureArt.h"

namespace card::res::art {

using platform::Painter;

namespace {

struct Box {
  double x, y, w, h;
};

// Where the card widgets put their texts and figures over a frame of each
// size: the frame carries a band or plate under each of them.
struct CardLayout {
  double border;
  double radius;
  Box nameBand;
  bool costMedal;
  double costX, costY, costR;
  bool levelMedal;
  double levelX, levelY, levelR;
  Box atkPlate, hpPlate;
  bool plateIcons;
  bool footPlate;  // the small card's one plate for name, figures and level
  Box foot;
  bool cornerGems;
};

CardLayout layoutFor(double w, double h) {
  CardLayout l{};
  if (w >= 300) {
    // Large card: name at (60, 22), cost digits at (300..350, 18), level
    // digits at (16..66, 512), attack at x 90 and health at x 220 on y 508.
    l = {14,
         22,
         {42, 12, 252, 52},
         true,
         325,
         34,
         30,
         true,
         41,
         528,
         30,
         {78, 500, 130, 50},
         {212, 500, 142, 50},
         true,
         false,
         {},
         true};
  } else if (w >= 200) {
    // Middle card: name at (14, 10), cost at (172..204, 10), level at
    // (10..42, 240), attack and health on y 276 with their labels at 284.
    l = {9,
         14,
         {8, 6, 158, 40},
         true,
         188,
         20,
         19,
         true,
         26,
         248,
         17,
         {6, 272, 106, 41},
         {114, 272, 105, 41},
         false,
         false,
         {},
         true};
  } else {
    // Small card: one plate across the foot from y 112 (name, AT/HP, level).
    l = {5, 8, {}, false, 0, 0, 0, false, 0, 0, 0, {}, {}, false, true, {3, 109, w - 6, 58}, false};
  }
  // Other sizes keep the proportions of the nearest one.
  const double sx = w / (w >= 300 ? 370 : w >= 200 ? 225 : 110);
  const double sy = h / (w >= 300 ? 570 : w >= 200 ? 322 : 170);
  if (std::abs(sx - 1) > 1e-6 || std::abs(sy - 1) > 1e-6) {
    auto scaleBox = [&](Box& b) { b = {b.x * sx, b.y * sy, b.w * sx, b.h * sy}; };
    scaleBox(l.nameBand);
    scaleBox(l.atkPlate);
    scaleBox(l.hpPlate);
    scaleBox(l.foot);
    l.costX *= sx;
    l.costY *= sy;
    l.levelX *= sx;
    l.levelY *= sy;
    l.costR *= std::min(sx, sy);
    l.levelR *= std::min(sx, sy);
    l.border *= std::min(sx, sy);
  }
  return l;
}

// A ring between two rounded rectangles filled with polished metal, with
// gold trims on both edges and a shadow cast inwards.
void border(Painter& p, double w, double h, double b, double r, uint32_t band, uint32_t trim) {
  p.setEvenOdd(true);
  p.roundRect(0, 0, w, h, r);
  p.roundRect(b, b, w - 2 * b, h - 2 * b, std::max(1.0, r - b * 0.7));
  metal(p, 0, 0, w, h, band);
  p.fill();
  p.setEvenOdd(false);
  const double t = std::max(1.0, b * 0.2);
  p.roundRect(t / 2, t / 2, w - t, h - t, r);
  metal(p, 0, 0, w, h, trim);
  p.stroke(t);
  p.roundRect(b - t / 2, b - t / 2, w - 2 * b + t, h - 2 * b + t, std::max(1.0, r - b * 0.7));
  p.stroke(t);
  // The shadow the border casts on the picture.
  p.roundRect(b + 1, b + 1, w - 2 * b - 2, h - 2 * b - 2, std::max(1.0, r - b * 0.7));
  p.color(0x70000000);
  p.stroke(2);
  if (b >= 8) {
    // An engraved line along the middle of the band.
    p.roundRect(b / 2, b / 2, w - b, h - b, r - b / 2);
    p.color(alpha(darken(band, 0.55), 0.55));
    p.stroke(1);
  }
}

// A corner piece: a gilded diamond with a gem, and for evolved cards two
// curled leaves along the edges.
void cornerPiece(Painter& p, double cx, double cy, double size, uint32_t gemColour, bool leaves, double dirX,
                 double dirY, uint32_t metalColour = kGold) {
  if (leaves) {
    for (int side = 0; side < 2; ++side) {
      const double ex = side == 0 ? dirX : 0, ey = side == 0 ? 0 : dirY;
      const double tipX = cx + ex * size * 2.4, tipY = cy + ey * size * 2.4;
      const double nx = side == 0 ? 0 : dirX, ny = side == 0 ? dirY : 0;
      p.moveTo(cx, cy);
      p.curveTo(cx + ex * size * 0.9 + nx * size * 0.9, cy + ey * size * 0.9 + ny * size * 0.9, tipX + nx * size * 0.5,
                tipY + ny * size * 0.5, tipX, tipY);
      p.curveTo(tipX - ex * size * 0.8, tipY - ey * size * 0.8, cx + ex * size * 0.6, cy + ey * size * 0.6, cx, cy);
      p.closePath();
    }
    metal(p, cx - size * 2.4, cy - size * 2.4, size * 4.8, size * 4.8, metalColour);
    p.fill(true);
    p.color(alpha(kDarkGold, 1));
    p.stroke(std::max(0.6, size * 0.08));
  }
  p.polygon({{cx, cy - size}, {cx + size, cy}, {cx, cy + size}, {cx - size, cy}});
  metal(p, cx - size, cy - size, 2 * size, 2 * size, metalColour);
  p.fill(true);
  p.color(alpha(kDarkGold, 1));
  p.stroke(std::max(0.7, size * 0.1));
  if (size >= 6) gem(p, cx, cy, size * 0.48, gemColour);
}

void medallion(Painter& p, double cx, double cy, double r, uint32_t face) {
  p.circle(cx, cy, r);
  p.color(0x60000000);
  p.fill();
  p.circle(cx, cy, r - 1);
  metal(p, cx - r, cy - r, 2 * r, 2 * r, kGold);
  p.fill();
  const double ring = std::max(2.0, r * 0.18);
  p.circle(cx, cy, r - ring);
  p.radial(cx - r * 0.3, cy - r * 0.35, 0, cx, cy, r,
           {{0, alpha(lighten(face, 0.3), 1)}, {0.75, alpha(face, 1)}, {1, alpha(darken(face, 0.6), 1)}});
  p.fill(true);
  p.color(alpha(kDarkGold, 1));
  p.stroke(1);
}

void valuePlate(Painter& p, const Box& b, uint32_t accent) {
  const double r = std::min(b.h / 2, 10.0);
  p.roundRect(b.x, b.y, b.w, b.h, r);
  p.linear(b.x, b.y, b.x, b.y + b.h, {{0, 0xF0343240}, {0.5, 0xF01C1A24}, {1, 0xF00C0B10}});
  p.fill(true);
  p.color(alpha(kGold, 1));
  p.stroke(1.5);
  // A coloured sheen along the bottom tells the two figures apart.
  p.save();
  p.roundRect(b.x + 2, b.y + 2, b.w - 4, b.h - 4, std::max(0.0, r - 2));
  p.clip();
  p.rect(b.x, b.y + b.h * 0.62, b.w, b.h * 0.38);
  p.linear(0, b.y + b.h * 0.62, 0, b.y + b.h, {{0, alpha(accent, 0)}, {1, alpha(accent, 0.55)}});
  p.fill();
  p.rect(b.x, b.y + 2, b.w, 1);
  p.color(0x30FFFFFF);
  p.fill();
  p.restore();
}

void nameBand(Painter& p, const Box& b, uint32_t race, bool evolved) {
  const double r = std::min(b.h * 0.3, 12.0);
  p.roundRect(b.x, b.y, b.w, b.h, r);
  p.linear(b.x, b.y, b.x, b.y + b.h,
           {{0, alpha(darken(race, 0.15), 0.95)},
            {0.5, alpha(darken(race, 0.5), 0.95)},
            {1, alpha(darken(race, 0.7), 0.95)}});
  p.fill(true);
  metal(p, b.x, b.y, b.w, b.h, evolved ? lighten(kGold, 0.2) : kGold);
  p.stroke(b.h >= 30 ? 2.5 : 1.8);
  p.save();
  p.roundRect(b.x + 2, b.y + 2, b.w - 4, b.h - 4, std::max(0.0, r - 2));
  p.clip();
  p.rect(b.x, b.y, b.w, b.h * 0.45);
  p.linear(0, b.y, 0, b.y + b.h * 0.45, {{0, 0x50FFFFFF}, {1, 0x08FFFFFF}});
  p.fill();
  p.restore();
}

}  // namespace

void cardFrame(Painter& p, const PictureSpec& s, bool evolved) {
  const double w = s.width, h = s.height;
  const CardLayout l = layoutFor(w, h);
  const bool boss = s.variant == 100;
  uint32_t band = raceColour(s.variant);
  // Bosses wear iron, evolved cards gold: both stand apart from the races.
  uint32_t trim = boss ? 0xA8B0C0 : kGold;
  if (evolved) {
    band = mix(band, kGold, 0.6);
    trim = lighten(kGold, 0.35);
  }
  border(p, w, h, l.border, l.radius, band, trim);

  const uint32_t gemColour = evolved ? 0xE8F4FF : boss ? 0xE02020 : lighten(raceColour(s.variant), 0.2);
  const double piece = std::max(3.0, l.border * 1.25);
  const double at = l.border * 0.55;
  // Corners the widgets keep free: the small card's stars sit top left, the
  // medallions take the top right of the larger ones.
  struct Corner {
    double x, y, dx, dy;
    bool used;
  } corners[] = {{at, at, 1, 1, w < 200},
                 {w - at, at, -1, 1, l.costMedal},
                 {at, h - at, 1, -1, l.levelMedal},
                 {w - at, h - at, -1, -1, false}};
  for (const Corner& c : corners) {
    if (c.used) continue;
    cornerPiece(p, c.x, c.y, piece, gemColour, evolved && l.cornerGems, c.dx, c.dy, trim);
  }
  if (l.cornerGems) {
    // Studs halfway down each side.
    for (double sx : {at, w - at}) {
      p.polygon({{sx, h / 2 - piece * 0.8},
                 {sx + piece * 0.45, h / 2},
                 {sx, h / 2 + piece * 0.8},
                 {sx - piece * 0.45, h / 2}});
      metal(p, sx - piece, h / 2 - piece, 2 * piece, 2 * piece, trim);
      p.fill();
    }
  }

  if (l.nameBand.w > 0) nameBand(p, l.nameBand, raceColour(s.variant), evolved);
  if (evolved && l.nameBand.w > 0 && l.nameBand.h >= 30) {
    // A small crest above the middle of the band.
    const double cx = l.nameBand.x + l.nameBand.w / 2;
    p.star(cx, l.nameBand.y + 1, l.border * 0.9, l.border * 0.4);
    metal(p, cx - l.border, 0, 2 * l.border, 2 * l.border, kGold);
    p.fill();
  }
  if (l.costMedal) medallion(p, l.costX, l.costY, l.costR, 0x1C3C9C);
  if (l.levelMedal) medallion(p, l.levelX, l.levelY, l.levelR, darken(raceColour(s.variant), 0.35));
  if (l.atkPlate.w > 0) {
    valuePlate(p, l.atkPlate, 0xE04030);
    valuePlate(p, l.hpPlate, 0x30C050);
    if (l.plateIcons) {
      const double iy = l.atkPlate.y + l.atkPlate.h / 2;
      swordSymbol(p, l.atkPlate.x + l.atkPlate.w - 20, iy, l.atkPlate.h * 0.72, M_PI / 4, 0xD8DCE4);
      heartSymbol(p, l.hpPlate.x + l.hpPlate.w - 20, iy, l.hpPlate.h * 0.26, 0xE03040);
    }
  }
  if (l.footPlate) {
    const Box& f = l.foot;
    p.roundRect(f.x, f.y, f.w, f.h, 6);
    p.linear(f.x, f.y, f.x, f.y + f.h, {{0, alpha(darken(raceColour(s.variant), 0.45), 0.92)}, {1, 0xF00A0A10}});
    p.fill(true);
    metal(p, f.x, f.y, f.w, f.h, trim);
    p.stroke(1.6);
    // Thin rules between the name, the figures and the level.
    p.rect(f.x + 6, f.y + 20, f.w - 12, 1);
    p.rect(f.x + 6, f.y + 37, f.w - 12, 1);
    p.color(alpha(kGold, 0.45));
    p.fill();
  }
}

void photoFrame(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  const bool evolved = s.variant == 1;
  const double b = std::max(3.0, std::min(w, h) * 0.05);
  border(p, w, h, b, b * 1.6, evolved ? 0xD8A838 : 0xB08848, evolved ? 0xFFF0B0 : kGold);
  const double piece = b * 1.3;
  for (double cx : {b * 0.55, w - b * 0.55})
    for (double cy : {b * 0.55, h - b * 0.55})
      cornerPiece(p, cx, cy, piece, evolved ? 0xB0E8FF : 0xD04040, false, 0, 0);
  if (evolved) {
    // A violet inner trim marks an evolved card.
    p.roundRect(b + 1.5, b + 1.5, w - 2 * b - 3, h - 2 * b - 3, b);
    p.color(0xC0B070FF);
    p.stroke(1.5);
  }
}

void goodsFrame(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  const double b = std::max(3.0, std::min(w, h) * 0.06);
  border(p, w, h, b, b * 2, 0x8CA0BC, 0xDCE6F4);
  // Rivets in the corners.
  for (double cx : {b * 0.6, w - b * 0.6})
    for (double cy : {b * 0.6, h - b * 0.6}) gem(p, cx, cy, b * 0.55, 0xC8D4E4);
}

void portraitFrame(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  const double b = std::max(4.0, std::min(w, h) * 0.07);
  border(p, w, h, b, b * 2.2, 0xC89438, lighten(kGold, 0.2));
  for (double cx : {b * 0.6, w - b * 0.6})
    for (double cy : {b * 0.6, h - b * 0.6}) cornerPiece(p, cx, cy, b * 1.2, 0x3C78E0, false, 0, 0);
  // The middle of each side carries a small gem.
  gem(p, w / 2, b * 0.5, b * 0.45, 0x3C78E0);
  gem(p, w / 2, h - b * 0.5, b * 0.45, 0x3C78E0);
}

void runeFrame(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  const double b = std::clamp(std::min(w, h) * 0.04, 4.0, 14.0);
  const uint32_t stone = 0x6A7C98;
  border(p, w, h, b, b * 1.8, stone, 0xB8D4F0);
  // The name band right of the property icon, as the rune widgets place
  // their names (from x 50 on a middle rune).
  const Box band{w * 0.21, h * 0.018, w * 0.76, std::max(12.0, h * 0.115)};
  nameBand(p, band, 0x4A78B0, false);
  // Carved notches in the corners glow faintly blue.
  for (double cx : {b * 0.55, w - b * 0.55})
    for (double cy : {h - b * 0.55}) {
      p.polygon({{cx, cy - b}, {cx + b, cy}, {cx, cy + b}, {cx - b, cy}});
      p.color(0xFF9CC8F0);
      p.fill();
    }
  // The level medallion in the lower left (its digit at (14, 284) of a
  // middle rune).
  const double r = std::max(6.0, w * 0.075);
  medallion(p, w * 0.088 + r * 0.4, h * 0.905, r, 0x24406C);
}

void runeStone(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  p.roundRect(0, 0, w, h, std::min(w, h) * 0.05);
  p.linear(0, 0, w * 0.3, h, {{0, 0xFF3A4658}, {0.5, 0xFF242C3A}, {1, 0xFF151A24}});
  p.fill();
  // Strata in the stone.
  for (int i = 1; i < 9; ++i) {
    const double y = h * i / 9.0;
    p.moveTo(0, y).curveTo(w * 0.3, y - h * 0.02, w * 0.6, y + h * 0.025, w, y - h * 0.01);
  }
  p.color(0x18FFFFFF);
  p.stroke(1);
  // The niche a rune picture is set into: where the picture supply draws it
  // (a 110 picture at (57.85, 106.85) on the middle slab, 220 at (87, 164)
  // on the large one).
  const bool large = w >= 300;
  const double cx = large ? 197 : w / 2 + 0.35, cy = large ? 274 : h * 0.5027;
  const double r = large ? 124 : std::min(w, h) * 0.28;
  p.circle(cx, cy, r + r * 0.1);
  p.linear(cx, cy - r, cx, cy + r, {{0, 0xFF141820}, {1, 0xFF5A6A80}});
  p.fill();
  p.circle(cx, cy, r);
  p.radial(cx, cy - r * 0.2, 0, cx, cy, r, {{0, 0xFF2C3C54}, {0.8, 0xFF161E2C}, {1, 0xFF0A0E16}});
  p.fill();
  // Carved marks around the niche.
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    const double r0 = r * 1.16, r1 = r * 1.26;
    p.moveTo(cx + r0 * std::cos(a), cy + r0 * std::sin(a)).lineTo(cx + r1 * std::cos(a), cy + r1 * std::sin(a));
  }
  p.color(0xA09CC8F0);
  p.stroke(std::max(1.0, r * 0.03));
  // A carved inner border.
  const double b = std::min(w, h) * 0.04;
  p.roundRect(b, b, w - 2 * b, h - 2 * b, b);
  p.color(0x40A8C8F0);
  p.stroke(1.5);
}

void waitBadge(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  const double r = h / 2;
  p.roundRect(0.5, 0.5, w - 1, h - 1, r);
  p.linear(0, 0, 0, h, {{0, 0xF0304468}, {1, 0xF0101828}});
  p.fill(true);
  metal(p, 0, 0, w, h, kGold);
  p.stroke(std::max(1.0, h * 0.06));
  // The figure's side is a little lighter than the icon's.
  p.save();
  p.roundRect(2, 2, w - 4, h - 4, r - 2);
  p.clip();
  p.rect(w * 0.58, 0, w, h);
  p.color(0x20FFFFFF);
  p.fill();
  p.restore();
}

void skillPanel(Painter& p, const PictureSpec& s) {
  // Translucent, so the card shows through.
  p.roundRect(1, 1, s.width - 2, s.height - 2, 12);
  p.linear(0, 0, 0, s.height, {{0, 0xC0222634}, {1, 0xD80C0E14}});
  p.fill(true);
  p.color(0xFF5A6478);
  p.stroke(2);
}

namespace {

// The outline of a slot: a card-shaped recess, a rune slot with a round
// socket, or a round socket alone.
void slotPath(Painter& p, double w, double h, int shape, double inset) {
  if (shape == 2)
    p.circle(w / 2, h / 2, std::min(w, h) / 2 - inset);
  else
    p.roundRect(inset, inset, w - 2 * inset, h - 2 * inset, std::min(w, h) * (shape == 1 ? 0.16 : 0.08));
}

}  // namespace

void emptySlot(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  const int shape = s.variant;
  slotPath(p, w, h, shape, 1);
  p.linear(0, 0, 0, h, {{0, 0xB0101822}, {1, 0xC0202A3A}});
  p.fill(true);
  p.color(0xFFB89850);
  p.stroke(2);
  slotPath(p, w, h, shape, 5);
  p.color(0x60E8D090);
  p.stroke(1);
  // Corner brackets on the card and rune slots.
  if (shape != 2) {
    const double a = std::min(w, h) * 0.16, in = 7;
    for (int cx = 0; cx < 2; ++cx)
      for (int cy = 0; cy < 2; ++cy) {
        const double x = cx ? w - in : in, y = cy ? h - in : in;
        const double dx = cx ? -a : a, dy = cy ? -a : a;
        p.moveTo(x + dx, y).lineTo(x, y).lineTo(x, y + dy);
      }
    p.color(0xFFE8C870);
    p.stroke(2.5);
  }
  // A plus in a ring: a card can go here.
  const double r = std::min(w, h) * 0.22;
  p.circle(w / 2, h / 2, r);
  p.radial(w / 2, h / 2, r, {{0, 0x40F0D890}, {1, 0x10F0D890}});
  p.fill(true);
  p.color(0xC0E8C870);
  p.stroke(2);
  plusSymbol(p, w / 2, h / 2, r * 0.6, 0xF0D890);
}

void lockedSlot(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  const int shape = s.variant;
  slotPath(p, w, h, shape, 1);
  p.linear(0, 0, 0, h, {{0, 0xD0181818}, {1, 0xD02A2A2E}});
  p.fill(true);
  p.color(0xFF5A5A60);
  p.stroke(2);
  // Hatching across the closed slot.
  p.save();
  slotPath(p, w, h, shape, 3);
  p.clip();
  for (double x = -h; x < w; x += 12) p.moveTo(x, h).lineTo(x + h, 0);
  p.color(0x14FFFFFF);
  p.stroke(3);
  p.restore();
  // A dimmed padlock in the middle.
  const double lw = std::min(w, h) * 0.36;
  p.save();
  padlockSymbol(p, w / 2 - lw / 2, h / 2 - lw * 0.62, lw, lw * 1.2);
  p.restore();
  slotPath(p, w, h, shape, 1);
  p.color(0x50000000);
  p.fill();
}

}  // namespace card::res::art
