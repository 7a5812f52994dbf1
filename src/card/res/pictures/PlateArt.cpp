/*
 * Paints surfaces and figures: card backs, masks, rows, buttons, panels, backdrops, title plates
 * and a robed sage. Measures come from the width and height, many as fractions, so one painter can
 * serve several sizes. Shapes are laid from back to front, later ones covering earlier ones. The
 * usual step is to lay a path, set a paint, then fill or stroke; fill(true) keeps the path for the
 * stroke that follows it. Nothing is kept between calls.
 */
#include <algorithm>
#include <cmath>

#include "card/res/pictures/ArtKit.h"
#include "card/res/pictures/PictureArt.h"
#include "platform/display/BitmapData.h"

namespace card::res::art {

using platform::Painter;
using platform::Point;

namespace {

// Thin diagonal lines in both directions: the pattern of card backs and
// backgrounds.
void lattice(Painter& p, double w, double h, double step, uint32_t argb) {
  // Set once, the colour holds for every stroke of the loop.
  p.color(argb);
  // Line by line: one path of crossing lines costs the rasteriser far more.
  for (double x = -h; x < w + h; x += step) {
    // Each line goes h across while it goes h down. Starting at x = -h brings in the lines that
    // enter through the left edge, and what runs past the picture is clipped. The step must be
    // above 0, or the loop would not end.
    p.moveTo(x, 0).lineTo(x + h, h);
    p.stroke(1);
    p.moveTo(x, h).lineTo(x + h, 0);
    p.stroke(1);
  }
}

}  // namespace

void cardBack(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  // The soft ground painted small and drawn larger (cheaper, the same look).
  auto ground = platform::BitmapData::create(std::max(1, s.width / 4), std::max(1, s.height / 4), false, 0xFF000000);
  {
    // A quarter of each side means about a sixteenth of the pixels: 370 by 570 becomes 92 by 142.
    // The lower limit of 1 is for sides under 4, which integer division would turn into 0.
    Painter q(*ground);
    const double gw = ground->width(), gh = ground->height();
    q.rect(0, 0, gw, gh);
    q.radial(gw / 2, gh / 2, std::max(gw, gh) * 0.7, {{0, 0xFF36307A}, {0.6, 0xFF1E1A4A}, {1, 0xFF0C0A20}});
    q.fill();
  }
  p.image(*ground, 0, 0, w, h);
  // The lines stand a ninth of the width apart but no closer than 8: about 41 at width 370, and 8
  // at width 44, where a ninth would be under 5.
  lattice(p, w, h, std::max(8.0, w / 9), 0x22E8C060);
  // A gilded ring with a star: the back of every card.
  const double r = std::min(w, h) * 0.26;
  // The circle is laid twice, because the plain fill uses up the path and the gold ring needs it
  // again.
  p.circle(w / 2, h / 2, r);
  p.color(0x80000000);
  p.fill();
  p.circle(w / 2, h / 2, r);
  metal(p, w / 2 - r, h / 2 - r, 2 * r, 2 * r, kGold);
  p.stroke(std::max(1.5, r * 0.1));
  starSymbol(p, w / 2, h / 2 + r * 0.06, r * 0.62, 0xF0D070, 0xA06818);
}

void lockedAvatar(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  const uint32_t race = raceColour(s.variant);
  p.rect(0, 0, w, h);
  // The race colour has no alpha of its own, so alpha(..., 1) makes each stop opaque.
  p.radial(w / 2, h * 0.4, std::max(w, h) * 0.7,
           {{0, alpha(darken(race, 0.45), 1)}, {1, alpha(darken(race, 0.85), 1)}});
  p.fill();
  bustSymbol(p, w * 0.1, h * 0.12, w * 0.8, h * 0.88, 0xF0080810);
}

void cardMask(Painter& p, const PictureSpec& s) {
  // Shown in a photo widget, so only the top square is seen.
  const double w = s.width, h = std::min<double>(s.width, s.height);
  const uint32_t race = raceColour(s.variant);
  // The ground, the lattice and the bust's box all end at h, which is 110 for a row of 110 by 170.
  p.rect(0, 0, w, h);
  p.radial(w / 2, h * 0.45, w * 0.7, {{0, alpha(darken(race, 0.4), 1)}, {1, 0xFF08080C}});
  p.fill();
  lattice(p, w, h, 12, alpha(race, 0.12));
  bustSymbol(p, w * 0.14, h * 0.16, w * 0.72, h * 0.84, 0xF0040406);
  // A rim of the race's light around the silhouette.
  p.circle(w / 2, h * 0.16 + h * 0.84 * 0.36, std::min(w * 0.72 * 0.2, h * 0.84 * 0.2) + 1.5);
  p.color(alpha(lighten(race, 0.3), 0.5));
  p.stroke(1.5);
}

void runeMask(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height, r = std::min(w, h) * 0.42;
  const uint32_t rgb = elementColour(s.variant);
  p.rect(0, 0, w, h);
  p.color(0xFF0A0C12);
  p.fill();
  p.circle(w / 2, h / 2, r);
  // The gradient starts from a point 0.3 r above the centre, so the disc looks lit from above.
  p.radial(w / 2, h / 2 - r * 0.3, 0, w / 2, h / 2, r, {{0, 0xFF2A303C}, {1, 0xFF12161E}});
  p.fill(true);
  p.color(alpha(rgb, 0.5));
  p.stroke(2);
  // The element's sign, dark, as if not yet lit.
  switch (s.variant) {
    case 1:
      mountainSymbol(p, w / 2, h / 2, r * 0.55, darken(rgb, 0.55));
      break;
    case 2:
      dropSymbol(p, w / 2, h / 2, r * 0.55, darken(rgb, 0.55));
      break;
    case 3:
      swirlSymbol(p, w / 2, h / 2, r * 0.55, darken(rgb, 0.45));
      break;
    // Fire, variant 4, has no case of its own: it lands here with every number other than 1 to 3.
    default:
      flameSymbol(p, w / 2, h / 2, r * 0.55, darken(rgb, 0.5), darken(rgb, 0.3));
      break;
  }
}

void bar(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  // A radius of half the height rounds the ends fully: 5 on a bar 10 high.
  p.roundRect(0, 0, w, h, h / 2);
  p.linear(0, 0, 0, h, {{0, 0xFFFFF0B0}, {0.5, 0xFFE0A830}, {1, 0xFF8A5A10}});
  p.fill();
}

void row(Painter& p, const PictureSpec& s) {
  struct Palette {
    // Colours without alpha. An accent of 0 means no stripe, so pure black cannot serve as one.
    uint32_t top, bottom, rim, accent;
  };
  static constexpr Palette kPalettes[] = {
      {0x2A3242, 0x141A24, 0x4A566A, 0},         // a plain row
      {0x2E6CBC, 0x143870, 0x8CC4FF, 0},         // a selected row
      {0x2C5A3A, 0x142E1C, 0xD8B050, 0x50D070},  // a battle won
      {0x4A2A2E, 0x221214, 0x8A5A5A, 0xD04040},  // a battle lost
      {0x2C2838, 0x15131C, 0x5A5070, 0},         // an achievement to reach
      {0x2C4A7A, 0x142848, 0xE0C060, 0xF0C850},  // an achievement reached
      {0x36302A, 0x1A1612, 0x8A7448, 0},         // a shop row
      {0x3A5C9C, 0x1C2E58, 0xA8CCFF, 0},         // a shop row chosen
  };
  // The variant is the index, so the palettes must keep the order of the Row variants. clamp holds
  // the index inside the table: 9 becomes 7 and -1 becomes 0.
  const Palette& c = kPalettes[std::clamp(s.variant, 0, 7)];
  const double w = s.width, h = s.height;
  // At height 90 the fraction gives 12.6 and the cap makes it 12; only rows less than about 86
  // high get a smaller corner.
  const double r = std::min(12.0, h * 0.14);
  bevelPlate(p, 0, 0, w, h, r, c.top, c.bottom, c.rim, 2);
  if (c.accent) {
    p.save();
    // The clip, 2 in from the edge, makes the stripe follow the rounded corners. At width 600 the
    // stripe is 7.2 wide, of which 5.2 shows. restore lifts the clip again.
    p.roundRect(2, 2, w - 4, h - 4, r);
    p.clip();
    p.rect(0, 0, std::max(6.0, w * 0.012), h);
    p.linear(0, 0, 0, h, {{0, alpha(lighten(c.accent, 0.3), 1)}, {1, alpha(darken(c.accent, 0.3), 1)}});
    p.fill();
    p.restore();
  }
}

void button(Painter& p, const PictureSpec& s) {
  bevelPlate(p, 0, 0, s.width, s.height, std::min(10.0, s.height * 0.3), 0x4C6EA0, 0x22324E, 0xC8A050, 2);
}

void panel(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  bevelPlate(p, 0, 0, w, h, 18, 0x2A3040, 0x101218, 0xC8A050, 3);
  // The thin inner line lies 10 in from each edge, so both sides must be longer than 20.
  p.roundRect(10, 10, w - 20, h - 20, 12);
  p.color(0x50E8C060);
  p.stroke(1);
  for (double cx : {14.0, w - 14})
    for (double cy : {14.0, h - 14}) {
      // A diamond reaches 8 each way from a point 14 in from the edges, spanning 6 to 22, and sits
      // on the bend of the thin line.
      p.polygon({{cx, cy - 8}, {cx + 8, cy}, {cx, cy + 8}, {cx - 8, cy}});
      metal(p, cx - 8, cy - 8, 16, 16, kGold);
      p.fill();
    }
}

void backdrop(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  // The soft light is painted at a quarter of the size and drawn larger:
  // a gradient over the whole screen costs more than a frame otherwise.
  auto ground = platform::BitmapData::create(std::max(1, s.width / 4), std::max(1, s.height / 4), false, 0xFF000000);
  {
    Painter q(*ground);
    const double gw = ground->width(), gh = ground->height();
    q.rect(0, 0, gw, gh);
    q.radial(gw / 2, gh * 0.45, std::max(gw, gh) * 0.65, {{0, 0xFF2C3458}, {0.6, 0xFF161A30}, {1, 0xFF080A14}});
    q.fill();
    // Light from above, a darker floor.
    q.rect(0, 0, gw, gh * 0.3);
    // Both stops are white and only the alpha falls, so the light fades out without turning grey.
    q.linear(0, 0, 0, gh * 0.3, {{0, 0x30FFFFFF}, {1, 0x00FFFFFF}});
    q.fill();
    q.rect(0, gh * 0.75, gw, gh * 0.25);
    q.linear(0, gh * 0.75, 0, gh, {{0, 0x00000000}, {1, 0x80000000}});
    q.fill();
  }
  p.image(*ground, 0, 0, w, h);
  lattice(p, w, h, 48, 0x10A0B0FF);
}

void titlePlate(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  // Ribbon tails behind the plate.
  for (int side = 0; side < 2; ++side) {
    const double x0 = side ? w : 0, dir = side ? -1 : 1;
    // dir mirrors the shape for the right side, and the last point cuts the notch. At width 300
    // the left tail reaches to 48 while the plate starts at 30, so the plate, painted later, hides
    // the tail's inner end.
    p.polygon({{x0, h * 0.2},
               {x0 + dir * w * 0.16, h * 0.2},
               {x0 + dir * w * 0.16, h * 0.9},
               {x0, h * 0.9},
               {x0 + dir * w * 0.05, h * 0.55}});
    p.color(0xFF5A1420);
    p.fill(true);
    p.color(alpha(kGold, 1));
    p.stroke(1.2);
  }
  p.roundRect(w * 0.1, h * 0.06, w * 0.8, h * 0.78, h * 0.2);
  p.linear(0, 0, 0, h, {{0, 0xFF9A3040}, {0.5, 0xFF6A1A28}, {1, 0xFF3A0A14}});
  p.fill(true);
  metal(p, 0, 0, w, h, kGold);
  p.stroke(2.5);
  // Flourishes either side of the sign.
  for (int side = -1; side <= 1; side += 2) {
    const double cx = w / 2 + side * w * 0.1;
    // Both curves join one path and share one stroke. At width 300 the right one runs from 180 to
    // 264, just inside the plate's edge at 270.
    p.moveTo(cx, h * 0.45)
        .curveTo(cx + side * w * 0.08, h * 0.18, cx + side * w * 0.2, h * 0.7, cx + side * w * 0.28, h * 0.45);
  }
  p.color(alpha(kGold, 0.9));
  p.stroke(2);
  const double cx = w / 2, cy = h * 0.45, r = h * 0.3;
  if (s.variant == 1) {
    // A rune stone.
    std::vector<Point> pts;
    // Six corners, 60 degrees apart, the first one to the right of the centre; at height 60 the
    // radius is 18.
    for (int i = 0; i < 6; ++i) pts.push_back({cx + r * std::cos(i * M_PI / 3), cy + r * std::sin(i * M_PI / 3)});
    p.polygon(pts);
    p.radial(cx, cy - r * 0.3, 0, cx, cy, r, {{0, 0xFF6A7A90}, {1, 0xFF2A3444}});
    p.fill(true);
    p.color(0xFF9CC8F0);
    p.stroke(1.5);
    p.moveTo(cx, cy - r * 0.6).lineTo(cx, cy + r * 0.6).moveTo(cx, cy - r * 0.1).lineTo(cx + r * 0.4, cy - r * 0.45);
    p.moveTo(cx, cy + r * 0.15).lineTo(cx - r * 0.4, cy - r * 0.2);
    p.color(0xFFB8E0FF);
    p.stroke(std::max(1.5, r * 0.14));
    return;
  }
  // A fan of three cards.
  for (double turn : {-0.35, 0.0, 0.35}) {
    p.save();
    // The cards turn about a point 0.9 r below the centre and lie above it, which spreads them
    // like a hand of cards. Without save and restore the shifts and turns would add up from card
    // to card.
    p.translate(cx, cy + r * 0.9);
    p.rotate(turn);
    p.roundRect(-r * 0.42, -r * 1.55, r * 0.84, r * 1.25, r * 0.1);
    p.linear(0, -r * 1.55, 0, -r * 0.3, {{0, 0xFF4A70D0}, {1, 0xFF1A2A6A}});
    p.fill(true);
    p.color(alpha(kGold, 1));
    p.stroke(1.2);
    p.restore();
  }
}

void figure(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  // Every x below is measured from this line, 240 at width 437, so changing it moves the whole
  // figure.
  const double cx = w * 0.55;
  // A robed sage standing, seen to the knees: cloak, arms, head and hood.
  p.moveTo(cx - w * 0.38, h).curveTo(cx - w * 0.36, h * 0.62, cx - w * 0.26, h * 0.36, cx, h * 0.34);
  p.curveTo(cx + w * 0.26, h * 0.36, cx + w * 0.36, h * 0.62, cx + w * 0.38, h).closePath();
  p.linear(cx - w * 0.4, 0, cx + w * 0.4, 0, {{0, 0xFF1E3A6A}, {0.45, 0xFF3C6AB0}, {1, 0xFF14284A}});
  p.fill();
  // The robe's edge and belt.
  p.moveTo(cx, h * 0.4).lineTo(cx - w * 0.02, h);
  p.color(0xFFE8C060);
  p.stroke(w * 0.018);
  p.roundRect(cx - w * 0.2, h * 0.6, w * 0.4, h * 0.035, h * 0.01);
  metal(p, cx - w * 0.2, h * 0.6, w * 0.4, h * 0.04, kGold);
  p.fill();
  // Hands holding a staff.
  p.moveTo(cx + w * 0.3, h * 0.2).lineTo(cx + w * 0.27, h);
  p.color(0xFF6A4020);
  p.stroke(w * 0.03);
  gem(p, cx + w * 0.3, h * 0.19, w * 0.05, 0x60C0FF);
  // Painted after the staff, so that the hand closes over it.
  p.circle(cx + w * 0.285, h * 0.55, w * 0.045);
  p.color(0xFFE0B090);
  p.fill();
  // Head and hood.
  p.ellipse(cx, h * 0.25, w * 0.11, h * 0.085);
  p.radial(cx - w * 0.03, h * 0.23, 0, cx, h * 0.25, w * 0.12, {{0, 0xFFF4D0B0}, {1, 0xFFC08A68}});
  p.fill();
  // Two curves go up and over the head and the third comes back as an arch, which leaves the head
  // open below it.
  p.moveTo(cx - w * 0.16, h * 0.36).curveTo(cx - w * 0.2, h * 0.15, cx - w * 0.05, h * 0.1, cx, h * 0.1);
  p.curveTo(cx + w * 0.05, h * 0.1, cx + w * 0.2, h * 0.15, cx + w * 0.16, h * 0.36);
  p.curveTo(cx + w * 0.12, h * 0.22, cx - w * 0.12, h * 0.22, cx - w * 0.16, h * 0.36).closePath();
  p.color(0xFF24467E);
  p.fill();
  // A white beard.
  p.moveTo(cx - w * 0.08, h * 0.27).curveTo(cx - w * 0.06, h * 0.38, cx, h * 0.42, cx, h * 0.42);
  p.curveTo(cx, h * 0.42, cx + w * 0.06, h * 0.38, cx + w * 0.08, h * 0.27).closePath();
  p.color(0xFFF0F0F4);
  p.fill();
  // Both eyes go into one path and come last, so neither hood nor beard covers them.
  p.circle(cx - w * 0.04, h * 0.24, w * 0.01);
  p.circle(cx + w * 0.04, h * 0.24, w * 0.01);
  p.color(0xFF202020);
  p.fill();
}

void plain(Painter& p, double w, double h) {
  // The corner grows with the shorter side up to 6, reached at 24. At 30 by 30 the rim is 1.2
  // wide; the half-pixel inset keeps a rim of 1 wholly inside the picture.
  const double r = std::min({w, h, 24.0}) * 0.25;
  p.roundRect(0.5, 0.5, w - 1, h - 1, r);
  p.linear(0, 0, 0, h, {{0, 0xFF4A505C}, {1, 0xFF2A2E36}});
  p.fill(true);
  p.color(0xFF7A808C);
  p.stroke(std::max(1.0, std::min(w, h) * 0.04));
}

}  // namespace card::res::art
